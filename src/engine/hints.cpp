// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <optional>
#include <string_view>

#include "engine/doll_clicks.h"
#include "engine/stat_calc.h"
#include "engine/weapon_menu.h"
#include "engine/wiring.h"
#include "rules/characters.h"
#include "rules/field_text.h"

namespace vsc {

namespace {

// The record a body position shows, indexed by Worn (rings and the weapon are handled apart).
constexpr std::array<SlotId, kWornCount> kPositionRecords{
    SlotId::Armor,  SlotId::Pants, SlotId::Boots,  SlotId::Helm, SlotId::Necklace, SlotId::Belt,
    SlotId::Gloves, SlotId::Ring,  SlotId::Shield, SlotId::Ring, SlotId::Ring,     SlotId::Weapon};

// "Str = 12"
std::string figure(const sItem& item, int32_t Figures::*member) {
    return std::string(figureInfo(member).shortName) + " = " + formatNumber(item.*member);
}

// Name in panel 0 and the six figures of a body position or the weapon.
void showItem(HintState& hint, const sItem& item) {
    hint.text = item.Name;
    hint.handCursor = true;
    hint.panels = {item.Name,
                   figure(item, &Figures::Str),
                   figure(item, &Figures::Spr),
                   figure(item, &Figures::Dex),
                   figure(item, &Figures::Pow),
                   figure(item, &Figures::Attack),
                   figure(item, &Figures::Defence)};
}

// A ring shows its name and, by its option: the one attribute chosen for it (option 0), all four
// attributes (1 or 2, and any value below 0), or its magic attack as "Att" (3 and up).
void showRing(HintState& hint, const sItem& ring, int32_t ringOptionValue, int32_t stat) {
    hint.text = ring.Name;
    hint.handCursor = true;
    hint.panels.fill(std::string());
    hint.panels[0] = ring.Name;
    if (ringOptionValue == 0) {
        switch (stat) {
        case 1: hint.panels[1] = figure(ring, &Figures::Str); break;
        case 2: hint.panels[2] = figure(ring, &Figures::Spr); break;
        case 3: hint.panels[3] = figure(ring, &Figures::Dex); break;
        case 4: hint.panels[4] = figure(ring, &Figures::Pow); break;
        default: break;
        }
    } else if (ringOptionValue < 3) {
        hint.panels[1] = figure(ring, &Figures::Str);
        hint.panels[2] = figure(ring, &Figures::Spr);
        hint.panels[3] = figure(ring, &Figures::Dex);
        hint.panels[4] = figure(ring, &Figures::Pow);
    } else {
        hint.panels[1] = figure(ring, &Figures::MagicAttack);
    }
}

int ringNumber(Worn w) { return w == Worn::Ring1 ? 1 : w == Worn::Ring2 ? 2 : 3; }

// Kitara wears ring 1 only; Vuduz and Philar wear all three.
bool showsRing(int32_t characterId, int ring) { return ring <= ringsWorn(characterId); }

bool sameHint(const HintState& a, const HintState& b) {
    return a.showHint == b.showHint && a.text == b.text && a.handCursor == b.handCursor && a.menu == b.menu &&
           a.panels == b.panels;
}

} // namespace

// Runs on every mouse move over the paper doll. It never recalculates; for a ring it has the ring
// routine refill the shared Ring record first, and for the weapon it rebuilds the weapon menu.
void StatCalc::Image1MouseMove(int x, int y) {
    const HintState before = state_.hint;
    const auto tell = [&] {
        if (!sameHint(before, state_.hint))
            notify(Change::Hint);
    };
    try {
        state_.hint.showHint = true;
        state_.hint.menu.clear();

        const std::optional<Worn> position = positionAt(x, y);
        if (!position) {
            state_.hint.showHint = false;
            state_.hint.text.clear();
            state_.hint.handCursor = false;
            state_.hint.panels.fill(std::string());
        } else if (*position == Worn::Ring1 || *position == Worn::Ring2 || *position == Worn::Ring3) {
            // A ring the character does not wear keeps the hint, cursor and panels as they were.
            const int ring = ringNumber(*position);
            if (showsRing(state_.characterId, ring)) {
                state_.hint.menu = menuFor(*position).name;
                RingTable(ring); // refills the shared Ring record for this ring
                showRing(state_.hint, item(SlotId::Ring), option(ringOption(ring)), ringStat(ring));
            }
        } else if (*position == Worn::Weapon) {
            if (state_.weaponVariantCount > 1) {
                std::vector<MenuItem> items = weaponMenuItems(state_.weaponType, number(FieldId::Level));
                if (items != state_.hint.weaponMenu) { // the view rebuilds the menu only when it changes
                    state_.hint.weaponMenu = std::move(items);
                    notify(Change::WeaponMenu);
                }
                if (!state_.hint.weaponMenu.empty())
                    state_.hint.menu = menuFor(Worn::Weapon).name;
            }
            // Vuduz and Philar fight bare-handed: their hint, cursor and panels stay as they were.
            if (state_.characterId != kVuduz && state_.characterId != kPhilar)
                showItem(state_.hint, item(SlotId::Weapon));
        } else {
            state_.hint.menu = menuFor(*position).name;
            showItem(state_.hint, item(kPositionRecords[index(*position)]));
        }
    } catch (...) {
        tell(); // the view still shows what changed before a picture failed
        throw;
    }
    tell();
}

} // namespace vsc
