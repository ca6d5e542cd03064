// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the paper doll shows while the mouse moves over it: its hint, cursor, attached pop-up
// menu and the seven status panels, and the weapon menu's current items.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vsc {

struct MenuItem {
    int32_t tag = 0;
    std::string caption;
    bool operator==(const MenuItem&) const = default;
};

struct HintState {
    bool showHint = true;
    std::string text;
    bool handCursor = false;
    std::string menu; // the attached pop-up menu's name; empty for none
    std::array<std::string, 7> panels;
    std::vector<MenuItem> weaponMenu{{1, "Normal"}};

    bool operator==(const HintState&) const = default;
};

} // namespace vsc
