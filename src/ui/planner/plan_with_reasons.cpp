// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_with_reasons.h"

namespace vsc::ui {

PlanWithReasons planWithReasons(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted) {
    PlanWithReasons out;
    out.explained = explainPlan(sheet, goal, wanted);
    PlanAnswer answer;
    answer.status = out.explained.status;
    if (answer.status == PlanAnswer::Found) {
        answer.candidate = out.explained.candidate;
        answer.figures = *out.explained.planned;
    }
    // The reasons hold each constraint alone already: the report searches nothing more.
    out.report = planReport(sheet, goal, answer, [] { return false; });
    return out;
}

} // namespace vsc::ui
