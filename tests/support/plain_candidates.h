// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A planner candidate evaluated the plain way, for the planner's and the route's exhaustive
// tests, written apart from the planner: on a figures-only copy, the level typed (when given),
// the four allocations typed, the free rings chosen, then passes until one leaves the eleven
// figures and the twelve items as the pass before, at most sixteen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/progression.h"
#include "engine/stat_calc.h"

namespace vsc::test {

// What a pass must leave alone to count as settled.
struct Look {
    std::array<int32_t, 11> figures{};
    std::array<std::string, 12> items;
    bool operator==(const Look&) const = default;
};

inline Look lookAt(const StatCalc& c) {
    Look l;
    const FieldId fields[] = {FieldId::BonusPointsLeft, FieldId::TotalStr,   FieldId::TotalSpr,
                              FieldId::TotalDex,        FieldId::TotalPow,   FieldId::Attack,
                              FieldId::Defence,         FieldId::HP,         FieldId::MP,
                              FieldId::Weight,          FieldId::MagicAttack};
    for (size_t i = 0; i < 11; ++i)
        l.figures[i] = c.number(fields[i]);
    const Worn positions[] = {Worn::Armor,    Worn::Pants, Worn::Boots,  Worn::Helm,
                              Worn::Necklace, Worn::Belt,  Worn::Gloves, Worn::Ring1,
                              Worn::Ring2,    Worn::Ring3, Worn::Shield, Worn::Weapon};
    for (size_t p = 0; p < 12; ++p)
        l.items[p] = itemAt(c, positions[p]).Name;
    return l;
}

struct PlainCandidate {
    bool settled = false;
    Look look;                          // after the last pass
    std::array<int32_t, 3> ringStats{}; // the rings' choices the sheet then has
};

inline PlainCandidate plainCandidate(const SheetState& sheet, std::optional<int32_t> level,
                                     const std::array<int32_t, 4>& alloc,
                                     const std::array<int32_t, 3>& rings) {
    StatCalc c(figuresOnly());
    c.restore(sheet);
    if (level)
        c.typeText(FieldId::Level, std::to_string(*level));
    c.typeText(FieldId::AllocStr, std::to_string(alloc[0]));
    c.typeText(FieldId::AllocSpr, std::to_string(alloc[1]));
    c.typeText(FieldId::AllocDex, std::to_string(alloc[2]));
    c.typeText(FieldId::AllocPow, std::to_string(alloc[3]));
    for (int r = 0; r < 3; ++r)
        if (rings[size_t(r)])
            c.setRingChoice(r + 1, rings[size_t(r)]);
    PlainCandidate out;
    out.look = lookAt(c);
    for (int pass = 0; pass < 16 && !out.settled; ++pass) {
        c.Recalculate();
        Look now = lookAt(c);
        out.settled = now == out.look;
        out.look = std::move(now);
    }
    out.ringStats = {c.ringStat(1), c.ringStat(2), c.ringStat(3)};
    return out;
}

// The rings whose choice is free at a level: worn, the character wears it, and its panel is
// enabled there (below 600, or its option is 0).
inline std::vector<int> freeRingsOf(const SheetState& s, int32_t level) {
    std::vector<int> free;
    const int worn = s.characterId == 1 || s.characterId == 8 ? 3 : s.characterId == 5 ? 1 : 0;
    const std::array<Worn, 3> flags{Worn::Ring1, Worn::Ring2, Worn::Ring3};
    const std::array<OptionId, 3> options{OptionId::Ring1, OptionId::Ring2, OptionId::Ring3};
    for (int r = 0; r < worn; ++r)
        if (s.worn[index(flags[size_t(r)])] && (level < 600 || s.options[index(options[size_t(r)])] == 0))
            free.push_back(r);
    return free;
}

} // namespace vsc::test
