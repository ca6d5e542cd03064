// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a ring that counts adds to the totals. Its weight always counts. From level 600 a ring
// whose option is not 0 is given whole: every attribute, its Attack and its Magic Attack count
// and its attribute panel is disabled. Otherwise only the attribute its panel chooses counts.
#include <cstdint>
#include <optional>

#include "rules/sheet_fields.h"

namespace vsc {

constexpr bool ringGivenWhole(int32_t level, int32_t ringOption) { return level >= 600 && ringOption != 0; }

// The attribute a ring's panel chooses: 1 Str, 2 Spr, 3 Dex, 4 Pow; any other choice names none.
constexpr std::optional<Attr> ringChoice(int32_t stat) {
    if (stat < 1 || stat > 4)
        return std::nullopt;
    return kAttrs[size_t(stat - 1)];
}

} // namespace vsc
