// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attack skills of the chart page: which captions the four skill buttons take for each
// character, and the factors of each skill. The caption is the only link between the character
// and the formula: a button's computation reads its caption back.
#include <array>
#include <cstdint>
#include <string_view>

#include "rules/characters.h"

namespace vsc {

inline constexpr int kFirstSkillButton = 13; // RadioButton13..RadioButton16
inline constexpr int kSkillButtonCount = 4;

struct SkillCaptions {
    int32_t characterId; // 0 for the row of every other character
    std::array<std::string_view, 4> captions;
    std::array<bool, 4> visible;
};

inline constexpr std::array<SkillCaptions, 3> kSkillCaptions{{
    {kPhilar, {"SS", "PP", "Wraith", "NULL"}, {true, true, true, false}}, // the fourth hidden
    {kVuduz, {"PS", "Rain", "Hatred", "Storm"}, {true, true, true, true}},
    {kKitara, {"GW", "MV", "Puri", "GoD"}, {true, true, true, true}},
}};
inline constexpr SkillCaptions kNoSkills{0, {"NULL", "NULL", "NULL", "NULL"}, {false, false, false, false}};

// The captions and visibility for a CharacterId.
const SkillCaptions& skillCaptionsFor(int32_t characterId);

// One skill that a button recognises: MagicAttack x first x second.
struct SkillFormula {
    int button; // 13..16
    std::string_view caption;
    double first;
    double second;
};

// In the order each button compares its caption with them.
inline constexpr std::array<SkillFormula, 11> kSkillFormulas{{
    {13, "SS", 0.15, 3.16},
    {13, "PS", 0.7, 0.46},
    {13, "GW", 0.1, 4.46},
    {14, "PP", 0.3, 2.2},
    {14, "Rain", 0.1, 3.125},
    {14, "MV", 0.25, 1.98},
    {15, "Wraith", 0.2, 2.7},
    {15, "Hatred", 0.15, 3.64},
    {15, "Puri", 0.3, 2.28},
    {16, "Storm", 0.25, 2.42},
    {16, "GoD", 0.3, 2.44},
}};

// The caption every button takes for a character without skills: half the Attack, any button.
inline constexpr std::string_view kNullSkill = "NULL";

// The damage of one hit for a button showing a caption. "NULL" halves the Attack; a caption the
// button knows applies its factors to the Magic Attack; any other caption gives 0.
int32_t SkillDamage(int button, std::string_view caption, int32_t attack, int32_t magicAttack);

} // namespace vsc
