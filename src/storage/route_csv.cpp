// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/route_csv.h"

#include "storage/progression_csv.h"

namespace vsc {

// Lays the route out as one header line and a line per level, with the shared progression cells in
// the middle. The seven fixed names must match the order in which the rows write allocations, then
// rings.
std::string routeCsv(const Route& route, const std::vector<PlanObjective>& objectives) {
    std::string out = "Level,AllocStr,AllocSpr,AllocDex,AllocPow,Ring1Stat,Ring2Stat,Ring3Stat";
    out += progressionHeaderCells();
    for (const PlanObjective& o : objectives)
        out += "," + csvCell(termText(o.target));
    out += '\n';
    for (const RouteLevel& l : route.levels) {
        out += std::to_string(l.row.level);
        for (int32_t a : l.alloc)
            out += "," + std::to_string(a);
        for (int32_t r : l.rings)
            out += "," + std::to_string(r);
        out += progressionCells(l.row);
        // The values carry no names, so they must stand in the order of `objectives`, whose terms
        // head these columns.
        for (int64_t v : l.values)
            out += "," + std::to_string(v);
        out += '\n';
    }
    return out;
}

} // namespace vsc
