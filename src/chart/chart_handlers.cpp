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
    const std::string& caption = chart_.captions[static_cast<size_t>(button - kFirstSkillButton)];
    fillBars(chart_, SkillDamage(button, caption, number(FieldId::Attack), number(FieldId::MagicAttack)));
    notify(Change::Chart);
}

void StatCalc::RadioButton13Click() { computeChart(13); }
void StatCalc::RadioButton14Click() { computeChart(14); }
void StatCalc::RadioButton15Click() { computeChart(15); }
void StatCalc::RadioButton16Click() { computeChart(16); }

// The checked button stays checked even when the new character hides it.
void StatCalc::TabSheet2Enter() {
    relabelSkills(chart_, characterId_);
    chart_.entered = true;
    computeChart(chart_.checked);
}

void StatCalc::clickSkillButton(int button) {
    if (!isSkillButton(button) || chart_.checked == button)
        return;
    chart_.checked = button;
    notify(Change::Chart);
    computeChart(button);
}

void StatCalc::ProgressBar1MouseMove(int bar) {
    if (bar < 1 || bar > static_cast<int>(kMonsterCount))
        return;
    const std::string& hint = chart_.bars[static_cast<size_t>(bar - 1)].hint;
    if (chart_.status == hint)
        return;
    chart_.status = hint;
    notify(Change::Chart);
}

} // namespace vsc
