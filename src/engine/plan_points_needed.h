// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a level has room for the points its constraints need: each attribute's constraints,
// read alone, need at least some allocation of it under each choice of the free rings, and an
// eligible candidate spends at least the sum of those, within the budget and the points-left
// bounds. A level that fails this has no eligible candidate, so its search can be left out.
#include <vector>

#include "engine/planner.h"

namespace vsc {

// Whether some candidate of the model's level may meet every constraint ("keep" already read as
// its four): NoRoom and OutOfReach only when none does, OutOfReach where one attribute's
// constraints hold for no allocation of it at all (which the planner's own cheap test finds too).
// Constraints it cannot read alone (Defence, an Attack that reads Strength and Dex, Weight) are
// left to the search.
enum class PointsNeeded { MayMeet, NoRoom, OutOfReach };
PointsNeeded pointsNeeded(const PlanModel& model, const std::vector<PlanConstraint>& constraints);

} // namespace vsc
