// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet's own arithmetic, one function a rule: the pass writes its fields with these and the
// planner's model computes its candidates with the same ones, so the two cannot drift apart.
// All in the sheet's 32-bit wrap-around arithmetic.
#include <cstdint>

#include "rules/wrap.h"

namespace vsc {

// The bonus points a level gives with nothing allocated: Level x 2 + Level / 100 + PowerPellets x 2.
constexpr int32_t bonusPointsAt(int32_t level, int32_t pellets) {
    return wrapAdd(wrapAdd(wrapMul(level, 2), level / 100), wrapMul(pellets, 2));
}

// A base attribute: the points allocated times the character's growth, plus 10.
constexpr int32_t baseAttribute(int32_t allocated, int32_t growth) {
    return wrapAdd(wrapMul(allocated, growth), 10);
}

// What a total gives before the items: Attack from TotalStr, Magic Attack from TotalSpr and
// Defence from TotalPow, ten points each.
constexpr int32_t figureOfTotal(int32_t total) { return wrapMul(total, 10); }

// The HP pool from TotalPow and the MP pool from TotalSpr: with t = total - 10,
// t x t / 150 + t / 15 + 50, each quotient truncated on its own.
constexpr int32_t hpMpPool(int32_t total) {
    const int32_t t = wrapSub(total, 10);
    return wrapAdd(wrapAdd(wrapMul(t, t) / 150, t / 15), 50);
}

} // namespace vsc
