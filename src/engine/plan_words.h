// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A goal's terms in the words a player reads them by: the game's own names for the figures
// ("Total Spirit", "Bonus points left"), numbers with their thousands grouped ("30,000").
#include <cstdint>
#include <string>

#include "engine/planner_goal.h"

namespace vsc {

// "30,000", "-1,234", "7".
std::string groupedNumber(int64_t value);
// "Total Spirit", "GW damage", "monsters one-hit with GW".
std::string termWords(const PlanTerm& term);
// "HP at least 30,000", "Weight at most 40", "one-hit Yeti with GW".
std::string constraintWords(const PlanConstraint& c);

} // namespace vsc
