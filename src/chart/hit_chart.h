// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-hit chart page as it stands: four skill buttons, fifty monster bars and the status bar.
// The chart only reads the sheet; it is refreshed on entering the page and on a skill click.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/monsters.h"
#include "chart/skills.h"

namespace vsc {

struct ChartBar {
    std::string_view monster; // the label beside the bar
    int32_t maximum = 0;      // the monster's hit points
    int32_t position = 0;     // always within 0..maximum
    std::string hint;         // "position/maximum", empty before the first computation

    bool operator==(const ChartBar&) const = default;
};

struct HitChartState {
    HitChartState();

    std::array<std::string, 4> captions{"SS", "PP", "Wraith", "Hit"};
    std::array<bool, 4> visible{true, true, true, true};
    int checked = kFirstSkillButton; // RadioButton13..16
    int32_t damage = 0;              // SkillDamage of the last computation
    std::array<ChartBar, kMonsterCount> bars{};
    std::string status;   // StatusBar2, panel 0
    bool entered = false; // the page was entered at least once

    bool operator==(const HitChartState&) const = default;
};

// Captions and visibility of the skill buttons for a character; the checked button stays.
void relabelSkills(HitChartState& chart, int32_t characterId);

// The caption of the checked skill button; the nearest button's when the
// check is on none of them.
const std::string& checkedCaption(const HitChartState& chart);

// Every bar from one damage figure: full, then lowered to the damage if it is below the maximum
// (a negative damage shows as 0), and its hint from the position it ends at.
void fillBars(HitChartState& chart, int32_t damage);

} // namespace vsc
