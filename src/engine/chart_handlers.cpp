// SPDX-License-Identifier: GPL-3.0-or-later
// The chart page's handlers on the calculator: entering the page, the skill buttons and the
// mouse over a bar.
#include "chart/hit_chart.h"
#include "chart/skills.h"
#include "engine/stat_calc.h"

namespace vsc {

namespace {
bool isSkillButton(int button) {
    return button >= kFirstSkillButton && button < kFirstSkillButton + kSkillButtonCount;
}
} // namespace

void StatCalc::computeChart(int button) {
    const std::string& caption = state_.chart.captions[static_cast<size_t>(button - kFirstSkillButton)];
    fillBars(state_.chart,
             SkillDamage(button, caption, number(FieldId::Attack), number(FieldId::MagicAttack)));
    notify(Change::Chart);
}

void StatCalc::RadioButton13Click() { computeChart(13); }
void StatCalc::RadioButton14Click() { computeChart(14); }
void StatCalc::RadioButton15Click() { computeChart(15); }
void StatCalc::RadioButton16Click() { computeChart(16); }

// The checked button stays checked even when the new character hides it.
void StatCalc::TabSheet2Enter() {
    relabelSkills(state_.chart, state_.characterId);
    state_.chart.entered = true;
    computeChart(state_.chart.checked);
}

void StatCalc::clickSkillButton(int button) {
    if (!isSkillButton(button) || state_.chart.checked == button)
        return;
    state_.chart.checked = button;
    notify(Change::Chart);
    computeChart(button);
}

void StatCalc::ProgressBar1MouseMove(int bar) {
    if (bar < 1 || bar > static_cast<int>(kMonsterCount))
        return;
    const std::string& hint = state_.chart.bars[static_cast<size_t>(bar - 1)].hint;
    if (state_.chart.status == hint)
        return;
    state_.chart.status = hint;
    notify(Change::Chart);
}

} // namespace vsc
