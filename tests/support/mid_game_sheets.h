// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two mid-game sheets, built through the handlers: a level-600 Philar (three rings, no weapon) and
// a level-600 Kitara with her sword, both with points spread and top-level options chosen. The
// benchmarks run on them and the build-code fuzzing starts from them.
#include "engine/stat_calc.h"

namespace vsc::test {

inline void philar600(StatCalc& c) {
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "20");
    c.typeText(FieldId::AllocStr, "100");
    c.typeText(FieldId::AllocSpr, "600");
    c.typeText(FieldId::AllocDex, "246");
    c.typeText(FieldId::AllocPow, "300");
    c.clickRingButton(2); // ring 1 gives Spirit
    c.NecklaceClick(2);
    c.Ring1Click(0);
    c.Ring2Click(2);
    c.Ring3Click(1);
    c.ArmorClick(3);
    c.HelmClick(1);
    c.BootsClick(4);
}

inline void kitaraSword600(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara"); // her first weapon is the sword
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "5");
    c.typeText(FieldId::AllocStr, "500");
    c.typeText(FieldId::AllocSpr, "250");
    c.typeText(FieldId::AllocDex, "300");
    c.typeText(FieldId::AllocPow, "161");
    c.WeaponsClick(2);
    c.Ring1Click(3);
    c.ShieldClick(2);
    c.GlovesClick(1);
    c.PantsClick(4);
}

} // namespace vsc::test
