// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wiring.h"

namespace vsc {

// Looks up controls, exit handlers and menus in the header's tables, and turns a control into a
// call on the sheet. Plain buttons call their stored handler directly; the numbered kinds store
// none and pass their number to a StatCalc click method instead. Failed lookups give null, except
// in menuFor.
void click(StatCalc& calc, const ClickControl& control) {
    switch (control.kind) {
    case ControlKind::Button: (calc.*control.handler)(); break;
    case ControlKind::RingButton: calc.clickRingButton(control.number); break;
    case ControlKind::Booster: calc.clickBooster(control.number); break;
    case ControlKind::SkillButton: calc.clickSkillButton(control.number); break;
    }
}

const ClickControl* findClickControl(std::string_view name) {
    for (const ClickControl& c : kClickControls)
        if (c.name == name)
            return &c;
    return nullptr;
}

void (StatCalc::*exitHandler(FieldId field))() {
    for (const FieldExit& e : kFieldExits)
        if (e.field == field)
            return e.handler;
    return nullptr;
}

const MenuControl* findMenu(std::string_view name) {
    for (const MenuControl& m : kMenus)
        if (m.name == name)
            return &m;
    return nullptr;
}

const MenuControl& menuFor(Worn position) {
    for (const MenuControl& m : kMenus)
        if (m.position == position)
            return m;
    // A position without a row gets the weapon menu, so the reference is always valid.
    return kMenus[kWeaponMenu];
}

} // namespace vsc
