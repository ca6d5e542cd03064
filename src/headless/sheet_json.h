#pragma once
// The sheet as one JSON document: every field, the state beside them, the records, the paper
// doll's drawings, the hint, the weapon menu, the chart page and the errors shown.
#include <string>
#include <vector>

#include "engine/stat_calc.h"
#include "headless/json_value.h"

namespace vsc::sheet {

Json sheetJson(const StatCalc& calc, const std::vector<std::string>& errors);

} // namespace vsc::sheet
