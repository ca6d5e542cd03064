// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of the weapon menu (PopupWeapon) by weapon type and level band. The captions are the
// menu's own texts; two of them are not the names of the items they choose.
#include <cstdint>
#include <vector>

#include "engine/hints.h"

namespace vsc {

// The items for a weapon type at a level, in menu order; none outside the bands.
std::vector<MenuItem> weaponMenuItems(int32_t weaponType, int32_t level);

} // namespace vsc
