// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet as one JSON document: every field, the state beside them, the records, the paper
// doll's drawings, the hint, the weapon menu, the chart page and the errors shown.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "engine/stat_calc.h"

namespace vsc::sheet {

// Objects keep their keys in the order they were added; strings are UTF-8.
using Json = nlohmann::ordered_json;

// A text the core holds (Latin-1) in UTF-8.
std::string latin1ToUtf8(std::string_view latin1);
// A text the core holds (Latin-1) as a JSON string (UTF-8).
Json latin1Text(std::string_view latin1);

// What a document may leave out, for a view that does not show it: the key is then absent.
struct SheetParts {
    bool paperDoll = true; // the paper doll's drawings
    bool chart = true;     // the chart page
};

// The comparison's reference and differences go under "comparison"; the sheet's build code under
// "code" (null when it has none).
Json sheetJson(const StatCalc& calc, const std::vector<std::string>& errors,
               const Comparison& comparison = {}, SheetParts parts = {});

} // namespace vsc::sheet
