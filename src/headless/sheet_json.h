#pragma once
// The sheet as one JSON document: every field, the state beside them, the records, the paper
// doll's drawings, the hint, the weapon menu, the chart page and the errors shown.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/stat_calc.h"

namespace vsc::sheet {

// Objects keep their keys in the order they were added; strings are UTF-8.
using Json = nlohmann::ordered_json;

Json sheetJson(const StatCalc& calc, const std::vector<std::string>& errors);

} // namespace vsc::sheet
