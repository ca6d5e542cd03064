// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progression as CSV: a header line (Level, the compared fields by their sheet names, Settled,
// the positions), then a line per level, each ended by a line feed. An item name is quoted only
// when it holds a comma or a double quote, its quotes doubled (RFC 4180); texts stay the core's
// Latin-1 bytes. The window's "Export CSV..." and vanthir-sheet --progression both write it.
#include <string>
#include <vector>

#include "engine/progression.h"

namespace vsc {

std::string progressionCsv(const std::vector<LevelFigures>& levels);

// The pieces, for a CSV that adds columns of its own: the header's names after Level and one
// level's cells after its Level, each led by a comma; a text as one cell.
std::string progressionHeaderCells();
std::string progressionCells(const LevelFigures& level);
std::string csvCell(const std::string& text);

} // namespace vsc
