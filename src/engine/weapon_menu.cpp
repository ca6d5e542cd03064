// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/weapon_menu.h"

#include <array>
#include <limits>
#include <string_view>

#include "rules/characters.h"

namespace vsc {

namespace {

// Finds the weapon menu's entries for a weapon type and level by scanning a fixed table of level
// bands. A level that lies in no band of its type gives an empty list: a sword at level 60 falls
// between the band that ends at 49 and the one that starts at 80. Each entry pairs the caption
// shown with the tag that stands for the choice, and tags are not positions, since some bands jump
// from 3 to 10.
struct MenuCaption {
    int32_t tag;
    std::string_view caption;
};

// One level band of one weapon type; the bounds are inclusive.
struct MenuBand {
    int32_t weaponType;
    int32_t levelFrom;
    int32_t levelTo;
    // Entries a row leaves out are zero-initialized, which is what gives them tag 0, so a real
    // item can't use that tag. The last wand band fills all six places; a seventh item needs a
    // larger array.
    MenuCaption items[6]; // unused entries have tag 0
};

// Upper bound for a type's last band: no int32_t level is greater, so the inclusive test never
// rejects one for being too high.
constexpr int32_t kAndUp = std::numeric_limits<int32_t>::max();

// clang-format off
constexpr std::array<MenuBand, 24> kWeaponMenu{{
    {WeaponSword, 40, 49, {{1, "Long Sword"}, {2, "Silver Sword"}}},
    {WeaponSword, 80, 89, {{1, "Tempered Broad Sword"}, {2, "Falchion"}}},
    {WeaponSword, 90, 99, {{1, "Adamantium Broad Sword"}, {2, "Sabre"}}},
    {WeaponSword, 450, 499, {{1, "Bastard Sword"}, {2, "Tempered Bastard Sword"},
                             {3, "Forged Bastard Sword"}}},
    {WeaponSword, 500, 549, {{1, "Mithril Sword"}, {2, "Great Mithril Sword"},
                             {3, "Legendary Mithril Sword"}}},
    {WeaponSword, 550, 599, {{1, "Glassteel Sword"}, {2, "Crystal Sword"}, {3, "New Crystal Sword"}}},
    {WeaponSword, 600, 649, {{1, "Half Moon Blade"}, {2, "Full Moon Blade"}, {3, "New Moon Blade"},
                              {10, "Chrysaor"}, {11, "Spadona"}}},
    {WeaponSword, 650, kAndUp, {{1, "Eclipse Blade"}, {2, "Sun Blade"}, {3, "Nova Blade"},
                                 {10, "Chrysaor"}, {11, "Spadona"}}},
    {WeaponBow, 400, 449, {{1, "Mithril Bow"}, {2, "Hawk Bow"}, {3, "Quiji Bow"}}},
    {WeaponBow, 450, 499, {{1, "Kevlar Bow"}, {2, "Ionic Bow"}}},
    {WeaponBow, 500, 549, {{1, "HeartSeeker"}, {2, "Bow of Artemis"}, {3, "Iron Bow"}}},
    {WeaponBow, 550, 599, {{1, "Half Moon Bow"}, {2, "Full Moon Bow"}, {3, "New Moon Bow"}}},
    {WeaponBow, 600, kAndUp, {{1, "Sun Bow"}, {2, "Solar Bow"}, {3, "Nova Bow"},
                               {10, "Prismatic Bow"}, {11, "Typhinic Bow"}}},
    {WeaponGun, 500, 549, {{1, "Atomic Gun"}, {2, "Atmoic Ray"}}}, // "Atmoic": the menu's own spelling
    {WeaponGun, 550, 599, {{1, "Ionic Gun"}, {2, "Ionic Ray"}}},
    {WeaponGun, 600, kAndUp, {{1, "Plasma Gun"}, {2, "Plasma beam"}, {10, "Azoth"}, {11, "Calabolg"}}},
    {WeaponSpear, 450, 499, {{1, "Crystal Spear"}, {2, "Hyperion"}, {3, "Langrisse Spear"}}},
    {WeaponSpear, 500, 549, {{1, "Bane Spear"}, {2, "Banisher"}}},
    {WeaponSpear, 550, 599, {{1, "Moon Spear"}, {2, "New Moon Spear"}}},
    {WeaponSpear, 600, kAndUp, {{1, "Fang"}, {2, "Sun Burst"}, {3, "Nova Spear"},
                                 {10, "Impaler"}, {11, "Ransieur"}}},
    {WeaponWand, 510, 539, {{1, "Glacia Wand"}, {2, "Glacia Staff"}}},
    {WeaponWand, 540, 569, {{1, "Mercury Wand"}, {2, "Venus Wand"}, {3, "Jupiter Wand"},
                            {4, "Saturn Wand"}}},
    {WeaponWand, 570, 599, {{1, "Sun Wand"}, {2, "Wand of Betelgeuse"}, {3, "Wand of Sirius"},
                            {4, "Nova Wand"}}},
    {WeaponWand, 600, kAndUp, {{1, "Sun Wand"}, {2, "Wand of Betelgeuse"}, {3, "Wand of Sirius"},
                               {4, "Nova Wand"},
                                {10, "Wand of Sacrifice"}, {11, "Randiour"}}},
}};
// clang-format on

} // namespace

std::vector<MenuItem> weaponMenuItems(int32_t weaponType, int32_t level) {
    std::vector<MenuItem> items;
    for (const MenuBand& band : kWeaponMenu) {
        // Both ends belong to the band: a sword at level 649 still gets the band from 600, while
        // 650 moves on to the next row.
        if (band.weaponType != weaponType || level < band.levelFrom || level > band.levelTo)
            continue;
        // Keeps the row's order, which becomes the menu's order.
        for (const MenuCaption& c : band.items)
            if (c.tag != 0)
                items.push_back({c.tag, std::string(c.caption)});
        // Bands of one type don't overlap, so no later row could match. If two ever did, the
        // earlier row would win.
        break;
    }
    return items;
}

} // namespace vsc
