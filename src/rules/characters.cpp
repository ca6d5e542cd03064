// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/characters.h"

#include <algorithm>
#include <cctype>

namespace vsc {

namespace {
// Holds the fixed table of characters and answers lookups by id or name. An id is a row's position
// plus one, so the row order is part of the data: moving a row renumbers characters. A name goes
// through characterIdFor() to an id, which character() turns back into a row; 0 means no match and
// gives a null row.
constexpr std::array<CharacterInfo, 9> kCharacters{{
    {"Vuduz", WeaponNone, 3, {10, 18, 8, 12}},
    {"Canon", WeaponGun, 0, {14, 10, 12, 12}},
    {"Destino", WeaponSword, 0, {14, 10, 14, 10}},
    {"Jarexx", WeaponSpear, 0, {15, 8, 10, 15}},
    {"Kitara", WeaponSword, 1, {10, 15, 13, 10}},
    {"Lavita", WeaponBow, 0, {8, 10, 20, 10}},
    {"Lunarena", WeaponSword, 0, {12, 12, 12, 12}},
    {"Philar", WeaponNone, 3, {8, 20, 10, 10}},
    {"Sadad", WeaponSword, 0, {15, 10, 10, 13}},
}};

// Each cycle starts with the weapon its character has in the table above.
constexpr int32_t kCanonCycle[] = {WeaponGun, WeaponLauncher};
constexpr int32_t kDestinoCycle[] = {WeaponSword, WeaponBow, WeaponGun};
constexpr int32_t kJarexxCycle[] = {WeaponSpear};
constexpr int32_t kKitaraCycle[] = {WeaponSword, WeaponGun, WeaponWand};
constexpr int32_t kLavitaCycle[] = {WeaponBow, WeaponWand};
constexpr int32_t kLunarenaCycle[] = {WeaponSword, WeaponBow};
constexpr int32_t kSadadCycle[] = {WeaponSword};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

const std::array<CharacterInfo, 9>& characterTable() { return kCharacters; }

const CharacterInfo* character(int32_t id) {
    if (id < 1 || id > 9)
        return nullptr;
    // Id 2 reads index 1, Canon.
    return &kCharacters[static_cast<size_t>(id - 1)];
}

int32_t characterIdFor(std::string_view text) {
    for (size_t i = 0; i < kCharacters.size(); ++i)
        if (sameIgnoringCase(kCharacters[i].name, text))
            return static_cast<int32_t>(i + 1);
    return 0;
}

int32_t ringsWorn(int32_t id) {
    const CharacterInfo* c = character(id);
    return c ? c->ringsWorn : 0;
}

// The spans view constants that last as long as the program, so callers may keep them. Characters
// without a case, and unknown ids, get an empty span: check before taking an element.
std::span<const int32_t> weaponCycle(int32_t id) {
    switch (id) {
    case kCanon: return kCanonCycle;
    case kDestino: return kDestinoCycle;
    case kJarexx: return kJarexxCycle;
    case kKitara: return kKitaraCycle;
    case kLavita: return kLavitaCycle;
    case kLunarena: return kLunarenaCycle;
    case kSadad: return kSadadCycle;
    default: return {};
    }
}

} // namespace vsc
