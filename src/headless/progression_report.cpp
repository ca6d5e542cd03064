// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/progression_report.h"

namespace vsc::sheet {

// routeJson copies the keys of this object into its own entries, so a key added here shows up in
// the route as well.
Json levelJson(const LevelFigures& l) {
    Json row = Json::object({{"Level", l.level}});
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        row[std::string(fieldInfo(kComparedFields[i]).name)] = l.figures[i];
    row["settled"] = l.settled;
    Json items = Json::object();
    // l.items is in the order of kProgressionPositionNames.
    for (size_t p = 0; p < kProgressionPositionNames.size(); ++p)
        items[std::string(kProgressionPositionNames[p])] = latin1Text(l.items[p]);
    row["items"] = std::move(items);
    return row;
}

// gearRuns gives one list of runs for each position; its index picks the name, so it must not
// return more positions than there are names.
Json gearJson(const std::vector<LevelFigures>& levels) {
    Json gear = Json::object();
    const auto runs = gearRuns(levels);
    for (size_t p = 0; p < runs.size(); ++p) {
        Json position = Json::array();
        for (const GearRun& r : runs[p])
            position.push_back(Json::object({{"from", r.from}, {"to", r.to}, {"item", latin1Text(r.item)}}));
        gear[std::string(kProgressionPositionNames[p])] = std::move(position);
    }
    return gear;
}

// Both parts come from the same levels: the gear repeats the items of the rows, folded into runs.
Json progressionJson(const std::vector<LevelFigures>& levels) {
    Json rows = Json::array();
    for (const LevelFigures& l : levels)
        rows.push_back(levelJson(l));
    return Json::object({{"levels", std::move(rows)}, {"gear", gearJson(levels)}});
}

} // namespace vsc::sheet
