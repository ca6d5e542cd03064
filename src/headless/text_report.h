// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet as a report for people: the attribute columns, the derived figures, one line per
// equipment position and the chart when its page was entered. Plain text, fit for a forum post.
#include <string>

#include "engine/stat_calc.h"

namespace vsc::sheet {

// Latin-1 text, as the core holds it. Printing it changes nothing: each ring line reads what that
// ring gives without running the ring routine.
std::string textReport(const StatCalc& calc);

} // namespace vsc::sheet
