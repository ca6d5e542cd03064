// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet's JSON document written straight as text, byte for byte what sheetJson(...).dump()
// gives without indentation: the page asks for one at every keystroke, and building the document
// as a tree of values first and then writing the tree took more of a keystroke than the pass.
#include <string>
#include <vector>

#include "headless/sheet_json.h"

namespace vsc::sheet {

// Replaces `into` with the document; its storage is kept from one document to the next.
void writeSheetJson(std::string& into, const StatCalc& calc, const std::vector<std::string>& errors,
                    const Comparison& comparison = {}, SheetParts parts = {});

} // namespace vsc::sheet
