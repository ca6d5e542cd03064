// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JSON documents the page asks for most, written straight as text, byte for byte what the
// documents built as trees give written without indentation: the page asks for the sheet's at
// every keystroke, and building the tree first and then writing it took more of a keystroke than
// the pass; the progression's tree of 600 levels took longer than computing them.
#include <string>
#include <vector>

#include "engine/progression.h"
#include "headless/sheet_json.h"

namespace vsc::sheet {

// Replaces `into` with the document; its storage is kept from one document to the next.
void writeSheetJson(std::string& into, const StatCalc& calc, const std::vector<std::string>& errors,
                    const Comparison& comparison = {}, SheetParts parts = {});
// progressionJson(levels) written into `into` in the same way.
void writeProgressionJson(std::string& into, const std::vector<LevelFigures>& levels);

} // namespace vsc::sheet
