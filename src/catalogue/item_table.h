// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An item table: an ordered first-match list of rows, each a condition on the level, the
// character and the option in force, and the item it gives. Every table is walked by the one
// shared routine.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/item.h"

namespace vsc {

inline constexpr int32_t kNoBound = std::numeric_limits<int32_t>::min();

constexpr uint32_t characterBit(int32_t id) { return 1u << static_cast<uint32_t>(id); }
// Every CharacterId, 0 included.
inline constexpr uint32_t kAnyCharacter = 0x3FFu;
// Vuduz, Kitara and Philar, who keep lighter armour for longer.
inline constexpr uint32_t kChars158 = characterBit(1) | characterBit(5) | characterBit(8);
inline constexpr uint32_t kNotChars158 = kAnyCharacter & ~kChars158;
// Vuduz and Philar, who carry no shield before 195.
inline constexpr uint32_t kChars18 = characterBit(1) | characterBit(8);
inline constexpr uint32_t kNotChars18 = kAnyCharacter & ~kChars18;

// A row's condition. Level and option ranges are inclusive.
struct When {
    int32_t minLevel = std::numeric_limits<int32_t>::min();
    int32_t maxLevel = std::numeric_limits<int32_t>::max();
    uint32_t characters = kAnyCharacter;
    int32_t minOption = std::numeric_limits<int32_t>::min();
    int32_t maxOption = std::numeric_limits<int32_t>::max();

    constexpr When only(uint32_t characterMask) const {
        When w = *this;
        w.characters = characterMask;
        return w;
    }
    constexpr When option(int32_t value) const { return options(value, value); }
    constexpr When options(int32_t lo, int32_t hi) const {
        When w = *this;
        w.minOption = lo;
        w.maxOption = hi;
        return w;
    }
    constexpr bool holds(int32_t level, int32_t characterId, int32_t optionValue) const {
        return level >= minLevel && level <= maxLevel && characterId >= 0 && characterId <= 9 &&
               (characters & characterBit(characterId)) != 0 && optionValue >= minOption &&
               optionValue <= maxOption;
    }
};

// Level < bound, the way the armour and jewellery tables state their rows.
constexpr When below(int32_t bound) { return When{.maxLevel = bound - 1}; }
// An inclusive band of levels, the way the shield and weapon tables state theirs.
constexpr When levels(int32_t lo, int32_t hi) { return When{.minLevel = lo, .maxLevel = hi}; }
constexpr When upTo(int32_t hi) { return When{.maxLevel = hi}; }
constexpr When from(int32_t lo) { return When{.minLevel = lo}; }
constexpr When anyLevel() { return When{}; }

// What a formula item reads from the sheet when its table runs: the previous pass's figures.
struct FormulaInputs {
    int32_t level = 0;
    int32_t totalStr = 0;
    int32_t totalSpr = 0;
    int32_t totalDex = 0;
    int32_t defence = 0;
};
using Formula = void (*)(const FormulaInputs&, sItem&);

// The figures of FormulaInputs besides the level, one bit each.
enum FormulaRead : uint8_t {
    ReadsNothing = 0,
    ReadsStr = 1,     // totalStr
    ReadsSpr = 2,     // totalSpr
    ReadsDex = 4,     // totalDex
    ReadsDefence = 8, // defence
};
// What each figure a formula computes reads, as bits of FormulaRead. A formula computes only its
// Attack, Magic Attack and Defence; the record keeps the row's other figures.
struct FormulaReads {
    uint8_t attack = ReadsNothing;
    uint8_t magicAttack = ReadsNothing;
    uint8_t defence = ReadsNothing;
};
// A formula item's rule: how its figures are computed and what they read, so that whoever takes
// the sheet's arithmetic apart (the planner) asks the row instead of knowing the items.
struct ItemFormula {
    Formula figures;
    FormulaReads reads;
};

struct ItemRow {
    When when;
    // A weapon band publishes its number of variants when the row is taken (0: leave the count).
    // A band lists its variants and ends with a row that has no name: the option names none of
    // them, the count still goes up and the weapon stays empty.
    int32_t variants = 0;
    std::string_view name; // empty: the row takes nothing
    std::string_view icon;
    Figures figures{};                    // the figures the row names; the rest stay 0
    const ItemFormula* formula = nullptr; // computes figures from the sheet after the fixed ones are set
};

// Which option the rows test.
enum class OptionSource { None, Position, Weapon, Ring };

struct ItemTable {
    std::string_view routine; // the routine's name, e.g. "ShieldTable"
    SlotId record;
    Worn flag; // the worn flag that governs it (ring 1's for the ring table)
    OptionSource optionSource;
    OptionId option;     // for OptionSource::Position
    int32_t lowestLevel; // kNoBound: every level gets an item
    bool clearsRecord;   // the weapon tables leave clearing to the pass
    std::span<const ItemRow> rows;
};

} // namespace vsc
