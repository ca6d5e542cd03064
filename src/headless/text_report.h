#pragma once
// The sheet as a report for people: the attribute columns, the derived figures, one line per
// equipment position and the chart when its page was entered. Plain text, fit for a forum post.
#include <string>

#include "engine/stat_calc.h"

namespace vsc::sheet {

// Latin-1 text, as the core holds it. The ring lines ask the ring routine for each ring in turn,
// the way the hints do, so the shared Ring record ends up holding the last ring shown.
std::string textReport(StatCalc& calc);

} // namespace vsc::sheet
