// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click rectangles over the paper doll's cells, tested in this order; bounds inclusive.
#include <array>
#include <optional>

#include "catalogue/item.h"

namespace vsc {

struct ClickRect {
    Worn position;
    int xFrom, xTo, yFrom, yTo;
    constexpr bool contains(int x, int y) const { return x >= xFrom && x <= xTo && y >= yFrom && y <= yTo; }
};

inline constexpr std::array<ClickRect, 12> kClickRects{{
    {Worn::Helm, 104, 136, 11, 43},
    {Worn::Necklace, 104, 136, 65, 97},
    {Worn::Armor, 104, 136, 114, 146},
    {Worn::Pants, 104, 136, 178, 210},
    {Worn::Boots, 104, 136, 262, 294},
    {Worn::Gloves, 189, 219, 167, 199},
    {Worn::Belt, 14, 46, 165, 197},
    {Worn::Shield, 149, 181, 169, 201},
    {Worn::Ring1, 56, 88, 36, 68},
    {Worn::Ring2, 34, 66, 76, 108},
    {Worn::Ring3, 14, 46, 116, 148},
    {Worn::Weapon, 54, 86, 167, 197},
}};

// The first rectangle that holds the point, if any.
constexpr std::optional<Worn> positionAt(int x, int y) {
    for (const ClickRect& r : kClickRects)
        if (r.contains(x, y))
            return r.position;
    return std::nullopt;
}

} // namespace vsc
