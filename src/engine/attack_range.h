// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a goal asks of a bow's pair of AllocStr and AllocDex, as a range of its Attack. The terms
// that read such a pair (Attack itself; NULL's damage, half the Attack; the monsters that damage
// kills) read it through the Attack alone and never fall as it rises, so a bound on one holds on
// one range of Attack, found by bisection over the 32-bit values. The same holds of the other
// skills and the Magic Attack: each multiplies it by two positive factors whose product is below
// one, so the product never leaves the 32-bit range and never falls as the Magic Attack rises.
#include <cstdint>
#include <vector>

#include "engine/planner_goal.h"
#include "engine/planner_model.h"

namespace vsc {

struct AttackRange {
    int32_t lo = 0;
    int32_t hi = -1; // empty when lo > hi
};

// The values of the figure (Attack, or the Magic Attack for the skills that read it) for which
// every one of the constraints holds.
AttackRange attackRangeOf(const std::vector<const PlanConstraint*>& constraints,
                          PlanFigure figure = FigAttack);
// The values of `within` at which the term has the value it has at `at` (a member of within).
AttackRange sameValueRange(const PlanTerm& term, int32_t at, AttackRange within,
                           PlanFigure figure = FigAttack);

} // namespace vsc
