// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bounds the program puts on what it is asked, each written once for every view.
#include <cstddef>
#include <cstdint>

namespace vsc {

// The most levels one progression covers: a range of more is refused before any is computed.
inline constexpr int64_t kMostProgressionLevels = 10000;

// The longest build code read, counted without blanks, tabs and line breaks. A sheet as players
// make it takes under a hundred; a longer text is no code and is not decoded at all, so that
// nobody's pasted text puts a name of megabytes into the sheet (and into every undo step).
inline constexpr size_t kMostBuildCodeCharacters = 4096;

// The most bonus points a level may have for the planner to take it on.
inline constexpr int32_t kMostPlannedPoints = 10000;

// Whether the levels first..last are a range a progression takes: first at most last, and at
// most kMostProgressionLevels of them.
constexpr bool progressionRangeFits(int32_t first, int32_t last) {
    return first <= last && int64_t(last) - first + 1 <= kMostProgressionLevels;
}

} // namespace vsc
