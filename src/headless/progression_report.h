#pragma once
// The progression of a sheet as CSV (a header line, then a line per level) and as JSON (the levels
// and each position's runs of gear).
#include <string>
#include <vector>

#include "engine/progression.h"
#include "headless/sheet_json.h"

namespace vsc::sheet {

// Item names are quoted only when they hold a comma or a double quote, quotes doubled; texts are
// the core's Latin-1, as the field texts of the text report.
std::string progressionCsv(const std::vector<LevelFigures>& levels);
Json progressionJson(const std::vector<LevelFigures>& levels);

} // namespace vsc::sheet
