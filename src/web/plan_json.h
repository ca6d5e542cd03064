// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's report as the page shows it: the goal as the parser writes it, what was found (the
// allocations, the free rings' choices and for min Level the level), every figure now and planned,
// and the kills of the skills the goal names with the monsters newly one-hit; with no answer, its
// message and how far each constraint gets alone. The sentences ("summary", "aside") are the
// report's own, so that the page words them as the window does.
#include <string_view>

#include "engine/sheet_state.h"
#include "headless/sheet_json.h"

namespace vsc::web {

// {"goalError": <the parser's message>} for a goal that cannot be read; else the answer for the
// sheet (which is not changed). `goal` is the text as vanthir-sheet --optimize takes it (UTF-8).
sheet::Json planJson(const SheetState& sheet, std::string_view goal);

} // namespace vsc::web
