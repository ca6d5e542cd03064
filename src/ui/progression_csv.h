#pragma once
// The progression as the "Export CSV..." file holds it: the same text `vanthir-sheet
// --progression` prints. A header line (Level, the compared fields by their sheet names,
// Settled, the positions), then a line per level. Item names are quoted only when they hold a
// comma or a double quote, quotes doubled; texts stay the core's Latin-1 bytes.
#include <string>
#include <vector>

#include "engine/progression.h"

namespace vsc::ui {

std::string progressionCsvText(const std::vector<LevelFigures>& levels);

} // namespace vsc::ui
