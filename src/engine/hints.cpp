#include <array>
#include <optional>
#include <string_view>

#include "engine/characters.h"
#include "engine/doll_clicks.h"
#include "engine/field_text.h"
#include "engine/stat_calc.h"
#include "engine/weapon_menu.h"

namespace vsc {

namespace {

// The pop-up menu each position attaches, indexed by Worn.
constexpr std::array<std::string_view, kWornCount> kPositionMenus{
    "PopupArmor",  "PopupPants", "PopupBoots",  "PopupHelm",  "PopupNecks", "PopupBelt",
    "PopupGloves", "PopupRing1", "PopupShield", "PopupRing2", "PopupRing3", "PopupWeapon"};

// The record a body position shows, indexed by Worn (rings and the weapon are handled apart).
constexpr std::array<SlotId, kWornCount> kPositionRecords{
    SlotId::Armor,  SlotId::Pants, SlotId::Boots,  SlotId::Helm, SlotId::Necklace, SlotId::Belt,
    SlotId::Gloves, SlotId::Ring,  SlotId::Shield, SlotId::Ring, SlotId::Ring,     SlotId::Weapon};

std::string figure(std::string_view label, int32_t value) { return std::string(label) + formatNumber(value); }

// Name in panel 0 and the six figures of a body position or the weapon.
void showItem(HintState& hint, const sItem& item) {
    hint.text = item.Name;
    hint.handCursor = true;
    hint.panels = {item.Name,
                   figure("Str = ", item.Str),
                   figure("Spr = ", item.Spr),
                   figure("Dex = ", item.Dex),
                   figure("Pow = ", item.Pow),
                   figure("Att = ", item.Attack),
                   figure("Def = ", item.Defence)};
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
        case 1: hint.panels[1] = figure("Str = ", ring.Str); break;
        case 2: hint.panels[2] = figure("Spr = ", ring.Spr); break;
        case 3: hint.panels[3] = figure("Dex = ", ring.Dex); break;
        case 4: hint.panels[4] = figure("Pow = ", ring.Pow); break;
        default: break;
        }
    } else if (ringOptionValue < 3) {
        hint.panels[1] = figure("Str = ", ring.Str);
        hint.panels[2] = figure("Spr = ", ring.Spr);
        hint.panels[3] = figure("Dex = ", ring.Dex);
        hint.panels[4] = figure("Pow = ", ring.Pow);
    } else {
        hint.panels[1] = figure("Att = ", ring.MagicAttack);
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
    const HintState before = hint_;
    const auto tell = [&] {
        if (!sameHint(before, hint_))
            notify(Change::Hint);
    };
    try {
        hint_.showHint = true;
        hint_.menu.clear();

        const std::optional<Worn> position = positionAt(x, y);
        if (!position) {
            hint_.showHint = false;
            hint_.text.clear();
            hint_.handCursor = false;
            hint_.panels.fill(std::string());
        } else if (*position == Worn::Ring1 || *position == Worn::Ring2 || *position == Worn::Ring3) {
            // A ring the character does not wear keeps the hint, cursor and panels as they were.
            const int ring = ringNumber(*position);
            if (showsRing(characterId_, ring)) {
                hint_.menu = kPositionMenus[index(*position)];
                RingTable(ring); // refills the shared Ring record for this ring
                showRing(hint_, item(SlotId::Ring), option(ringOption(ring)), ringStat(ring));
            }
        } else if (*position == Worn::Weapon) {
            if (weaponVariantCount_ > 1) {
                hint_.weaponMenu = weaponMenuItems(weaponType_, number(FieldId::Level));
                notify(Change::WeaponMenu);
                if (!hint_.weaponMenu.empty())
                    hint_.menu = kPositionMenus[index(Worn::Weapon)];
            }
            // Vuduz and Philar fight bare-handed: their hint, cursor and panels stay as they were.
            if (characterId_ != kVuduz && characterId_ != kPhilar)
                showItem(hint_, item(SlotId::Weapon));
        } else {
            hint_.menu = kPositionMenus[index(*position)];
            showItem(hint_, item(kPositionRecords[index(*position)]));
        }
    } catch (...) {
        tell(); // the view still shows what changed before a picture failed
        throw;
    }
    tell();
}

} // namespace vsc
