// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a page hands the player's events to the window: each handler runs on the calculator as one
// undo step (the sheet before and after it), inside guarded().
#include <functional>

namespace vsc::ui {

using UserStep = std::function<void(const std::function<void()>& handler)>;

} // namespace vsc::ui
