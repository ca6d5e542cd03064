// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names a screen reader speaks for each control of the two first pages, and the order Tab moves
// through them.
#include <array>

#include "chart/hit_chart.h"
#include "chart/skills.h"

class QProgressBar;
class QRadioButton;
class QWidget;

namespace vsc::ui {

// The "Character Stats" page's controls, found by their object names under `page`.
void nameCharacterControls(QWidget& page);
void orderCharacterTabs(QWidget& page);
// The "1 Hit Chart" page: each bar is read out by its monster's name; Tab goes from the skill
// buttons down the bars.
void nameChartBars(const std::array<QProgressBar*, kMonsterCount>& bars, const HitChartState& chart);
void orderChartTabs(const std::array<QRadioButton*, kSkillButtonCount>& skills,
                    const std::array<QProgressBar*, kMonsterCount>& bars);

} // namespace vsc::ui
