// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every item table of the catalogue, one file per family.
#include <span>
#include <string_view>

#include "catalogue/item_table.h"
#include "rules/characters.h"

namespace vsc {

extern const ItemTable kArmorTable;
extern const ItemTable kPantsTable;
extern const ItemTable kHelmTable;
extern const ItemTable kBootsTable;
extern const ItemTable kBeltTable;
extern const ItemTable kGlovesTable;
extern const ItemTable kNecklaceTable;
extern const ItemTable kRingTable;
extern const ItemTable kShieldTable;
extern const ItemTable kSwordTable;
extern const ItemTable kSpearTable;
extern const ItemTable kBowTable;
extern const ItemTable kGunTable;
extern const ItemTable kWandTable;
extern const ItemTable kLauncherTable;

// The table a weapon type takes its weapon from; nullptr for a type that has none.
constexpr const ItemTable* weaponTable(int32_t weaponType) {
    switch (weaponType) {
    case WeaponSword: return &kSwordTable;
    case WeaponBow: return &kBowTable;
    case WeaponGun: return &kGunTable;
    case WeaponSpear: return &kSpearTable;
    case WeaponWand: return &kWandTable;
    case WeaponLauncher: return &kLauncherTable;
    default: return nullptr;
    }
}

// All of them, for whoever needs to walk every table (the picture generator, the tests).
std::span<const ItemTable* const> allTables();

// The icon the tables draw for an item of that name (the first row that names it), or "" for a
// name no row gives.
std::string_view iconOf(std::string_view itemName);

} // namespace vsc
