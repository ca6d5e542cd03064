// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the weapon tables' rows.
#include <cstdint>
#include <limits>

#include "catalogue/item_table.h"

namespace vsc {

inline constexpr int32_t kLowestOption = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kHighestOption = std::numeric_limits<int32_t>::max();

// Closes a variant band: an option that names none of its variants still publishes the band's
// count, and the weapon stays empty.
constexpr ItemRow unlisted(When when, int32_t count) { return ItemRow{when, count, {}, {}, {}, nullptr}; }

} // namespace vsc
