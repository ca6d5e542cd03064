// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine playable characters: list order, first weapon, rings worn and attribute growth.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vsc {

enum WeaponType : int32_t {
    WeaponNone = 0,
    WeaponSword = 1,
    WeaponBow = 2,
    WeaponGun = 3,
    WeaponSpear = 4,
    WeaponWand = 5,
    WeaponLauncher = 6,
};

struct CharacterInfo {
    std::string_view name;
    int32_t firstWeapon;
    int32_t ringsWorn;             // 3: rings 1 to 3, 1: ring 1 only, 0: none
    std::array<int32_t, 4> growth; // Str, Spr, Dex, Pow
};

inline constexpr int32_t kVuduz = 1, kCanon = 2, kDestino = 3, kJarexx = 4, kKitara = 5, kLavita = 6,
                         kLunarena = 7, kPhilar = 8, kSadad = 9;

// Characters 1 to 9 in the combo box's order.
const std::array<CharacterInfo, 9>& characterTable();
// The row of a CharacterId, or nullptr for 0 (a name that matches none).
const CharacterInfo* character(int32_t id);
// The CharacterId that a combo box text names: exact, letter-case-blind; 0 for none.
int32_t characterIdFor(std::string_view text);
// How many rings a character wears (0, 1 or 3).
int32_t ringsWorn(int32_t id);
// The weapon types a character steps through on the paper doll, in order.
std::span<const int32_t> weaponCycle(int32_t id);

} // namespace vsc
