// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The route as CSV: the progression's CSV with the level's allocations and ring choices after
// Level and each objective's value at the end, the objective's term heading its column.
// vanthir-sheet --route writes it.
#include <string>
#include <vector>

#include "engine/route.h"

namespace vsc {

std::string routeCsv(const Route& route, const std::vector<PlanObjective>& objectives);

} // namespace vsc
