// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why no candidate meets a goal: each constraint alone, the constraints whose removal alone lets
// the others be met, the lowest level and the fewest more power pellets with which it can be met.
#include "engine/plan_reasons.h"

namespace vsc {

// For a goal no candidate meets, its constraints as the planner applies them ("keep" already read
// as its four). A search no longer wanted ends with PlanStopped.
PlanUnmet unmetReasons(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted);

} // namespace vsc
