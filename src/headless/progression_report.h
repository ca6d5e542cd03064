// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progression of a sheet as JSON: the levels and each position's runs of gear (the CSV is
// storage/progression_csv.h).
#include <string>
#include <vector>

#include "engine/progression.h"
#include "headless/sheet_json.h"

namespace vsc::sheet {

Json progressionJson(const std::vector<LevelFigures>& levels);
// Its pieces: one level's entry, and each position's runs of gear over the levels.
Json levelJson(const LevelFigures& level);
Json gearJson(const std::vector<LevelFigures>& levels);

} // namespace vsc::sheet
