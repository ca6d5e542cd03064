// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet whose figures are easy to work out by hand, built through the handlers.
#include "engine/stat_calc.h"
#include "pictures/pictures.h"

namespace vsc::test {

// Philar at level 10 with every position taken off: each total is its base (Str 8, Spr 20,
// Dex 10, Pow 10 a point), Magic Attack ten times the Spirit, 20 points to spend.
inline SheetState bareLevel10Philar() {
    StatCalc c(figuresOnly());
    c.FormShow();
    for (auto [x, y] : {std::pair{120, 20},
                        {120, 80},
                        {120, 130},
                        {120, 190},
                        {120, 270},
                        {200, 180},
                        {30, 180},
                        {160, 180},
                        {70, 50},
                        {50, 90},
                        {30, 130}})
        c.Image1MouseUp(MouseButton::Left, x, y);
    c.typeText(FieldId::Level, "10");
    return c.snapshot();
}

} // namespace vsc::test
