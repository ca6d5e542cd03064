// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a ring that counts adds to the totals. Its weight always counts. From level 600 a ring
// whose option is not 0 is given whole: every attribute, its Attack and its Magic Attack count
// and its attribute panel is disabled. Otherwise only the attribute its panel chooses counts.
#include <array>
#include <cstdint>
#include <optional>

#include "catalogue/item.h"
#include "rules/sheet_fields.h"
#include "rules/wrap.h"

namespace vsc {

// Ring 1..3 counts when its worn flag is on and the character wears it (rings 1 to ringsWorn).
constexpr bool ringCounts(bool wornFlag, int32_t ringsWorn, int32_t ring) {
    return wornFlag && ring <= ringsWorn;
}

constexpr bool ringGivenWhole(int32_t level, int32_t ringOption) { return level >= 600 && ringOption != 0; }

// The attribute a ring's panel chooses: 1 Str, 2 Spr, 3 Dex, 4 Pow; any other choice names none.
constexpr std::optional<Attr> ringChoice(int32_t stat) {
    if (stat < 1 || stat > 4)
        return std::nullopt;
    return kAttrs[size_t(stat - 1)];
}

// The rings that count, summed as the totals take them.
struct RingSums {
    std::array<int32_t, 4> attr{}; // by Attr
    int32_t attack = 0;
    int32_t magicAttack = 0;
    int32_t weight = 0;
};

// Adds one ring that counts, given whole or by its panel's choice.
constexpr void addRing(RingSums& sums, const Figures& ring, bool givenWhole, int32_t choice) {
    if (givenWhole) {
        for (Attr a : kAttrs)
            sums.attr[size_t(a)] = wrapAdd(sums.attr[size_t(a)], attrOf(ring, a));
        sums.attack = wrapAdd(sums.attack, ring.Attack);
        sums.magicAttack = wrapAdd(sums.magicAttack, ring.MagicAttack);
    } else if (const std::optional<Attr> a = ringChoice(choice)) {
        sums.attr[size_t(*a)] = wrapAdd(sums.attr[size_t(*a)], attrOf(ring, *a));
    }
    sums.weight = wrapAdd(sums.weight, ring.Weight);
}

} // namespace vsc
