// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's answer with its reasons as --plan prints it: a JSON document, or a text for
// players (the game's names, thousands grouped).
#include <string>

#include "engine/plan_reasons.h"
#include "headless/sheet_json.h"

namespace vsc::sheet {

Json planJson(const PlanExplanation& plan);
// Latin-1, as the core holds its texts.
std::string planText(const PlanExplanation& plan);

} // namespace vsc::sheet
