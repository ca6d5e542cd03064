// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The route as JSON: where it starts, each level as the progression's entry with its allocations,
// ring choices and objective values, the gear runs, and the levels folded into steps.
#include <vector>

#include "engine/route.h"
#include "headless/sheet_json.h"

namespace vsc::sheet {

Json routeJson(const Route& route);

} // namespace vsc::sheet
