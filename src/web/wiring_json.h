// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wiring table as the page reads it: every field with its control, the characters, every
// control that takes a click, the fields whose leaving runs a handler, and the pop-up menus with
// their items, the paper doll's size and where the chart's bars stand. The page builds its
// controls from it and keeps no list of names of its own.
#include "headless/sheet_json.h"

namespace vsc::web {

sheet::Json wiringJson();

} // namespace vsc::web
