// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/hit_chart.h"

#include <algorithm>

#include "chart/skills.h"

namespace vsc {

// Sets only name and maximum, in page order; position stays 0 and hint empty until fillBars runs.
HitChartState::HitChartState() {
    for (size_t i = 0; i < kMonsterCount; ++i) {
        bars[i].monster = kMonsters[i].name;
        bars[i].maximum = kMonsters[i].hitPoints;
    }
}

// Leaves bars and damage as they were, so TabSheet2Enter recomputes right after it.
void relabelSkills(HitChartState& chart, int32_t characterId) {
    const SkillCaptions& row = skillCaptionsFor(characterId);
    for (size_t i = 0; i < chart.captions.size(); ++i) {
        chart.captions[i] = std::string(row.captions[i]);
        chart.visible[i] = row.visible[i];
    }
}

const std::string& checkedCaption(const HitChartState& chart) {
    // The clamp keeps the index in 0..3: a check of 12 reads the first caption, 20 the last.
    return chart.captions[size_t(std::clamp(chart.checked - kFirstSkillButton, 0, kSkillButtonCount - 1))];
}

void fillBars(HitChartState& chart, int32_t damage) {
    chart.damage = damage;
    for (ChartBar& bar : chart.bars) {
        bar.position = bar.maximum;
        // A damage of 900 leaves Ganster at 800/800 and puts Hooligan at 900/1000.
        if (damage < bar.maximum)
            bar.position = std::clamp(damage, int32_t(0), bar.maximum);
        bar.hint = std::to_string(bar.position) + "/" + std::to_string(bar.maximum);
    }
}

} // namespace vsc
