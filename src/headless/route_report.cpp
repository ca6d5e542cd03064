// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/route_report.h"

#include "headless/progression_report.h"

namespace vsc::sheet {

Json routeJson(const Route& route) {
    Json levels = Json::array();
    // gearJson takes plain progression rows, so each level's row is collected here while its entry
    // is built.
    std::vector<LevelFigures> rows;
    for (const RouteLevel& l : route.levels) {
        Json entry = Json::object(
            {{"Level", l.row.level}, {"alloc", l.alloc}, {"rings", l.rings}, {"values", l.values}});
        const Json row = levelJson(l.row);
        // The entry already has its Level. The other keys are copied by name, so one of them
        // called alloc, rings or values would overwrite the route's own.
        for (const auto& [key, value] : row.items())
            if (key != "Level")
                entry[key] = value;
        levels.push_back(std::move(entry));
        rows.push_back(l.row);
    }
    Json steps = Json::array();
    // routeSteps does the folding; from and to bound each step.
    for (const RouteStep& s : routeSteps(route))
        steps.push_back(Json::object({{"from", s.from}, {"to", s.to}, {"gain", s.gain}}));
    return Json::object({{"from", Json::object({{"Level", route.fromLevel}, {"alloc", route.fromAlloc}})},
                         {"levels", std::move(levels)},
                         {"gear", gearJson(rows)},
                         {"steps", std::move(steps)}});
}

} // namespace vsc::sheet
