// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/reasons_text.h"

#include <algorithm>

#include "engine/plan_words.h"
#include "engine/planner_goal.h"
#include "rules/joined.h"
#include "ui/latin1.h"

namespace vsc::ui {

namespace {

// Turns a plan explanation into display lines. foundReasons reads the goal's text again to learn
// which constraint entries belong to keep, gathers those in one line and gives each other one its
// own. unmetReasons works from the explanation's unmet part alone and gives no lines when there is
// none.
QString grouped(int64_t value) { return latin1(groupedNumber(value)); }

} // namespace

QStringList foundReasons(const PlanExplanation& plan) {
    QStringList lines;
    // The constraints come as the goal has them, keep as its four in its place: keep is said in
    // one line, of the attributes that have points placed.
    std::vector<bool> kept;
    try {
        // An ordinary constraint followed by keep gives five flags: false, then true four times.
        for (const PlanConstraint& c : parseGoal(plan.goal).constraints)
            kept.insert(kept.end(), c.kind == PlanConstraint::Keep ? 4 : 1, c.kind == PlanConstraint::Keep);
    } catch (const GoalError&) {
    }
    // One flag for each constraint keeps kept[i] in range. After a GoalError the list is empty, so
    // all constraints count as ordinary.
    kept.resize(plan.constraints.size(), false);
    QStringList keptParts;
    for (size_t i = 0; i < plan.constraints.size(); ++i) {
        const PlanConstraintReach& c = plan.constraints[i];
        if (!c.planned || !c.margin)
            continue;
        if (kept[i]) {
            // The margin is what the plan has above the points already placed: planned 50 with
            // margin 20 means 30 placed. An attribute with none placed is left out.
            const int64_t placed = *c.planned - *c.margin;
            if (placed > 0)
                keptParts << latin1(c.termWords) + " " + grouped(*c.planned) + " (" + grouped(placed) +
                                 " placed)";
            continue;
        }
        lines << latin1(c.words) + ": " + latin1(c.termWords) + " " + grouped(*c.planned) + ", " +
                     (*c.margin == 0 ? QStringLiteral("nothing to spare.")
                                     : grouped(*c.margin) + " to spare.");
    }
    if (!keptParts.isEmpty())
        lines << QStringLiteral("The points already placed are kept: ") +
                     keptParts.join(QStringLiteral(", ")) + ".";
    if (!plan.notOnChart.empty())
        lines << QStringLiteral("Not on this character's chart: ") + latin1(joined(plan.notOnChart)) + ".";
    return lines;
}

QStringList unmetReasons(const PlanExplanation& plan) {
    QStringList lines;
    if (!plan.unmet)
        return lines;
    const PlanUnmet& unmet = *plan.unmet;
    if (!unmet.alone.empty()) {
        lines << QStringLiteral("Each constraint alone:");
        // An empty best reads as "no allocation settles" in place of a figure.
        for (const PlanAlone& a : unmet.alone)
            lines << latin1(a.term) + ": " +
                         (a.best ? latin1(a.termWords) + " " + grouped(*a.best) + " at best"
                                 : QStringLiteral("no allocation settles")) +
                         ", needs " + grouped(a.needs) + ".";
    }
    // Either this line appears or the loop below adds one for each constraint that can be dropped,
    // not both.
    if (unmet.without.empty())
        lines << QStringLiteral("Leaving out any one constraint is not enough.");
    for (const std::string& w : unmet.without)
        lines << "Drop \"" + latin1(w) + "\" and the rest can be met.";
    // When minLevel is set, the level and pellet lines are left out.
    if (plan.minLevel)
        return lines;
    lines << (unmet.fromLevel ? "The goal can be met from level " + grouped(*unmet.fromLevel) + "."
                              : QStringLiteral("No level from 1 to 600 meets the goal."));
    lines << (unmet.morePellets ? "It can be met with " + grouped(*unmet.morePellets) + " more power pellet" +
                                      (*unmet.morePellets == 1 ? "." : "s.")
                                : QStringLiteral("No number of more power pellets lets it be met."));
    return lines;
}

} // namespace vsc::ui
