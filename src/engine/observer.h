// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the core tells the view that drives it. A view repaints what changed and never computes.
#include "rules/sheet_fields.h"

namespace vsc {

enum class Change {
    PaperDoll,      // the picture was reloaded or drawn on
    BonusPointsRed, // Edit31's red mark turned on or off
    RingPanels,     // a ring panel was enabled or disabled
    RingChoices,    // a ring attribute button became checked
    Boosters,       // a booster box was checked or unchecked
    WornFlags,      // a position was taken off or put on
    Options,        // an option field, WeaponOption, WeaponType or CharacterId changed
    Hint,           // the paper doll's hint, cursor, menu or status panels
    WeaponMenu,     // the weapon menu's items were rebuilt
    Chart,          // the chart page's captions, checked button, bars or status
};

class CoreObserver {
public:
    virtual ~CoreObserver() = default;
    // A field's text changed (by a handler, a pass or the user's own typing).
    virtual void fieldChanged(FieldId) {}
    virtual void changed(Change) {}
};

} // namespace vsc
