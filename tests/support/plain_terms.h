// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A goal's terms as the planner's exhaustive tests read them, written apart from the planner: a
// figure by its name, one of the candidate's own allocations, or a skill's one-hit damage or the
// monsters it kills, from a candidate's eleven figures in the sheet's order.
#include <array>
#include <cstdint>
#include <string>

#include "chart/monsters.h"
#include "chart/skills.h"

namespace vsc::test {

using Figures11 = std::array<int32_t, 11>;
using Alloc = std::array<int32_t, 4>;

// The chart button whose caption each skill is.
inline int buttonOf(const std::string& skill) {
    for (const char* s : {"SS", "PS", "GW", "NULL"})
        if (skill == s)
            return 13;
    for (const char* s : {"PP", "Rain", "MV"})
        if (skill == s)
            return 14;
    for (const char* s : {"Wraith", "Hatred", "Puri"})
        if (skill == s)
            return 15;
    return 16;
}

inline int32_t damageOf(const std::string& skill, const Figures11& f) {
    return SkillDamage(buttonOf(skill), skill, f[5], f[10]); // Attack, MagicAttack
}

inline int64_t killsOf(const std::string& skill, const Figures11& f) {
    int64_t kills = 0;
    for (const Monster& m : kMonsters)
        kills += damageOf(skill, f) >= m.hitPoints ? 1 : 0;
    return kills;
}

inline int64_t valueOf(const std::string& term, const Figures11& f, const Alloc& alloc) {
    const char* names[] = {"BonusPointsLeft", "TotalStr", "TotalSpr", "TotalDex", "TotalPow",   "Attack",
                           "Defence",         "HP",       "MP",       "Weight",   "MagicAttack"};
    for (size_t i = 0; i < 11; ++i)
        if (term == names[i])
            return f[i];
    const char* allocations[] = {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"};
    for (size_t i = 0; i < 4; ++i)
        if (term == allocations[i])
            return alloc[i];
    const std::string skill = term.substr(term.find(' ') + 1);
    return term.starts_with("damage") ? damageOf(skill, f) : killsOf(skill, f);
}

} // namespace vsc::test
