// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one Find works out: the planner's answer with its reasons, and the report the page lays
// its table out from, both of the one search (the report is made from the explained answer, so
// the goal is searched once; with no answer its reasons say how far each constraint gets).
#include "engine/plan_reasons.h"
#include "engine/plan_report.h"

namespace vsc::ui {

struct PlanWithReasons {
    PlanReport report;
    PlanExplanation explained;
};

// A search no longer wanted ends with PlanStopped.
PlanWithReasons planWithReasons(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted);

} // namespace vsc::ui
