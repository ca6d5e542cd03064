// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control of both pages that a view builds or a script names, with the handler it calls:
// the window and vanthir-sheet are both built from these tables, and neither keeps a list of
// names of its own. Where the controls stand is the window's business; what they are is here.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "catalogue/item.h"
#include "engine/stat_calc.h"
#include "rules/sheet_fields.h"

namespace vsc {

// The fields are the field table's (rules/sheet_fields.h); the characters are the character
// table's (rules/characters.h); the skill captions are the chart's (chart/skills.h).

// Controls that take a click.
enum class ControlKind {
    Button,      // Button1..8 and the reset picture Image2: the handler runs
    RingButton,  // RadioButton1..12: becomes checked, its handler runs if it was not
    Booster,     // CheckBox1..4: toggles, then its handler runs
    SkillButton, // RadioButton13..16 of the chart page: as a ring button
};

struct ClickControl {
    std::string_view name;    // the control's object name
    std::string_view caption; // its text on the page
    ControlKind kind;
    int number;                  // RadioButton / CheckBox number
    void (StatCalc::*handler)(); // for ControlKind::Button
};

// clang-format off
inline constexpr std::array<ClickControl, 29> kClickControls{{
    {"Button1", "+", ControlKind::Button, 1, &StatCalc::Button1Click},
    {"Button2", "-", ControlKind::Button, 2, &StatCalc::Button2Click},
    {"Button3", "+", ControlKind::Button, 3, &StatCalc::Button3Click},
    {"Button4", "-", ControlKind::Button, 4, &StatCalc::Button4Click},
    {"Button5", "+", ControlKind::Button, 5, &StatCalc::Button5Click},
    {"Button6", "-", ControlKind::Button, 6, &StatCalc::Button6Click},
    {"Button7", "+", ControlKind::Button, 7, &StatCalc::Button7Click},
    {"Button8", "-", ControlKind::Button, 8, &StatCalc::Button8Click},
    {"Image2", "", ControlKind::Button, 0, &StatCalc::Image2Click},
    {"RadioButton1", "", ControlKind::RingButton, 1, nullptr},
    {"RadioButton2", "", ControlKind::RingButton, 2, nullptr},
    {"RadioButton3", "", ControlKind::RingButton, 3, nullptr},
    {"RadioButton4", "", ControlKind::RingButton, 4, nullptr},
    {"RadioButton5", "", ControlKind::RingButton, 5, nullptr},
    {"RadioButton6", "", ControlKind::RingButton, 6, nullptr},
    {"RadioButton7", "", ControlKind::RingButton, 7, nullptr},
    {"RadioButton8", "", ControlKind::RingButton, 8, nullptr},
    {"RadioButton9", "", ControlKind::RingButton, 9, nullptr},
    {"RadioButton10", "", ControlKind::RingButton, 10, nullptr},
    {"RadioButton11", "", ControlKind::RingButton, 11, nullptr},
    {"RadioButton12", "", ControlKind::RingButton, 12, nullptr},
    {"RadioButton13", "", ControlKind::SkillButton, 13, nullptr},
    {"RadioButton14", "", ControlKind::SkillButton, 14, nullptr},
    {"RadioButton15", "", ControlKind::SkillButton, 15, nullptr},
    {"RadioButton16", "", ControlKind::SkillButton, 16, nullptr},
    {"CheckBox1", "Mora", ControlKind::Booster, 1, nullptr},
    {"CheckBox2", "Coura", ControlKind::Booster, 2, nullptr},
    {"CheckBox3", "Dex", ControlKind::Booster, 3, nullptr},
    {"CheckBox4", "Adren", ControlKind::Booster, 4, nullptr},
}};
// clang-format on

inline constexpr const ClickControl& kResetPicture = kClickControls[8];

// The paper doll: Image1MouseUp and Image1MouseMove.
inline constexpr std::string_view kPaperDollName = "Image1";

// The click a control stands for.
void click(StatCalc& calc, const ClickControl& control);
const ClickControl* findClickControl(std::string_view name);
// The control of a kind with that number (RadioButton7 is the ring button 7). A number that no
// control of that kind has is a mistake in the caller, never another control: it throws
// std::out_of_range, and does not compile where the number is a constant.
constexpr const ClickControl& clickControl(ControlKind kind, int number) {
    for (const ClickControl& c : kClickControls)
        if (c.kind == kind && c.number == number)
            return c;
    throw std::out_of_range("no such control");
}
// The booster box 1..4 (Mora, Coura, Dex, Adren).
constexpr const ClickControl& boosterControl(int box) { return clickControl(ControlKind::Booster, box); }

// Leaving a base field turns the typed base into an allocation.
struct FieldExit {
    FieldId field;
    void (StatCalc::*handler)();
};
inline constexpr std::array<FieldExit, 4> kFieldExits{{
    {FieldId::BaseStr, &StatCalc::Edit5Exit},
    {FieldId::BaseSpr, &StatCalc::Edit6Exit},
    {FieldId::BaseDex, &StatCalc::Edit7Exit},
    {FieldId::BasePow, &StatCalc::Edit8Exit},
}};
// The exit handler of a field, or nullptr for a field that has none.
void (StatCalc::*exitHandler(FieldId field))();

// The twelve pop-up menus of the paper doll.
struct MenuControl {
    std::string_view name;
    Worn position;                         // the position whose hint attaches it
    std::array<std::string_view, 5> items; // captions of Tags 0..4, the first the default; none for
                                           // the weapon menu, which the hints rebuild
    void (StatCalc::*handler)(int32_t tag);
};

inline constexpr std::array<std::string_view, 5> kNecklaceItems{
    "Venus Necklace", "Spirit Necklace", "Eternity Necklace", "Individuality Necklace", "Regen Necklace"};
inline constexpr std::array<std::string_view, 5> kRingItems{"Venus Ring", "Spirit Ring", "Eternity Ring",
                                                            "Individuality Ring", "Regen Ring"};
// "Sigrium " ends in a blank: the menu's own caption.
inline constexpr std::array<std::string_view, 5> kBodyItems{"Normal", "A-Vend", "C-Vend", "E-Vend",
                                                            "Sigrium "};

// In the order of the option menus, PopupWeapon last.
inline constexpr std::array<MenuControl, 12> kMenus{{
    {"PopupNecks", Worn::Necklace, kNecklaceItems, &StatCalc::NecklaceClick},
    {"PopupRing1", Worn::Ring1, kRingItems, &StatCalc::Ring1Click},
    {"PopupRing2", Worn::Ring2, kRingItems, &StatCalc::Ring2Click},
    {"PopupRing3", Worn::Ring3, kRingItems, &StatCalc::Ring3Click},
    {"PopupHelm", Worn::Helm, kBodyItems, &StatCalc::HelmClick},
    {"PopupPants", Worn::Pants, kBodyItems, &StatCalc::PantsClick},
    {"PopupArmor", Worn::Armor, kBodyItems, &StatCalc::ArmorClick},
    {"PopupBoots", Worn::Boots, kBodyItems, &StatCalc::BootsClick},
    {"PopupShield", Worn::Shield, kBodyItems, &StatCalc::ShieldClick},
    {"PopupGloves", Worn::Gloves, kBodyItems, &StatCalc::GlovesClick},
    {"PopupBelt", Worn::Belt, kBodyItems, &StatCalc::BeltClick},
    {"PopupWeapon", Worn::Weapon, {}, &StatCalc::WeaponsClick},
}};
inline constexpr size_t kWeaponMenu = 11;

const MenuControl* findMenu(std::string_view name);
// The menu a position's hint attaches.
const MenuControl& menuFor(Worn position);

} // namespace vsc
