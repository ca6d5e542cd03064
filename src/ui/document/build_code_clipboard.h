// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet's build code through the clipboard: Edit > Copy Build Code, and the code that Paste
// Build Code and Compare with Build Code read. A code that cannot be made or read is reported with
// why.
#include <optional>

#include "storage/build_code.h"

namespace vsc::ui {

// The build's code on the clipboard.
void copyBuildCode(const SheetBuild& build);
// The build the clipboard's text holds, if it holds exactly one code.
std::optional<SheetBuild> pastedBuild();

} // namespace vsc::ui
