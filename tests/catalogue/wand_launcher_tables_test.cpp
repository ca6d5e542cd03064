// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "catalogue/weapon_sheet.h"

namespace vsc::test {
namespace {

// Checks the wand and launcher tables through a live calculator, against lists written out by
// hand. The band tests pass their rows to a shared walker, which sets option and level and then
// reads back the record, the variant count and the icons drawn. The other tests drive the same
// kind of sheet directly to probe the edges: levels under the first wand, options a band does not
// list, and options the launcher ignores.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The walk ends by requiring each named row of kWandTable to have been met, so a wand added to the
// table needs a row here too. Ice Wand is asked for with option 4 although its count is 1: a
// single-wand band must answer to an option above its count.
TEST(WandTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponWand, kWandTable, {
        {25, 49, 1, 1, "Bronze Wand", "images\\wand1.bmp", {.Spr = 100, .Attack = 500}},
        {50, 79, 1, 1, "Silver Wand", "images\\wand2.bmp", {.Spr = 200, .Attack = 500}},
        {80, 119, 1, 1, "Gold Wand", "images\\wand3.bmp", {.Spr = 300, .Attack = 500}},
        {120, 149, 1, 1, "Gold Serpent Wand", "images\\wand3.bmp", {.Spr = 400, .Attack = 500}},
        {150, 179, 1, 1, "Gold Dragon Wand", "images\\wand3.bmp", {.Spr = 600, .Attack = 500}},
        {180, 219, 1, 1, "Wand of Air", "images\\wand4.bmp", {.Spr = 900, .Attack = 500}},
        {220, 249, 1, 1, "Wand of Earth", "images\\wand4.bmp", {.Spr = 1200, .Attack = 500}},
        {250, 299, 1, 1, "Wand of Water", "images\\wand4.bmp", {.Spr = 1350, .Attack = 500}},
        {300, 349, 1, 1, "Sapphire Wand", "images\\wand5.bmp", {.Spr = 1500, .Attack = 500}},
        {350, 399, 1, 1, "Azure Wand", "images\\wand5.bmp", {.Spr = 1650, .Attack = 500}},
        {400, 449, 1, 1, "Cobalt Wand", "images\\wand5.bmp", {.Spr = 1800, .Attack = 500}},
        {450, 479, 1, 1, "Frost Wand", "images\\wand6.bmp", {.Spr = 2100, .Attack = 500}},
        {480, 509, 4, 1, "Ice Wand", "images\\wand6.bmp", {.Spr = 2250, .Attack = 500}},
        {510, 539, 1, 2, "Glacia Wand", "images\\wand6.bmp", {.Spr = 2400, .Attack = 500}},
        {510, 539, 2, 2, "Glacia Staff", "images\\wand6.bmp",
         {.Defence = 1500, .Str = 200, .Spr = 2400, .Attack = 500}},
        {540, 569, 1, 4, "Mercury Wand", "images\\wand7.bmp", {.Spr = 2700, .Attack = 500}},
        {540, 569, 2, 4, "Venus Wand", "images\\wand7.bmp", {.Str = 900, .Pow = 1400, .Attack = 500}},
        {540, 569, 3, 4, "Jupiter Wand", "images\\wand7.bmp",
         {.Str = 450, .Spr = 1350, .Pow = 700, .Attack = 500}},
        {540, 569, 4, 4, "Saturn Wand", "images\\wand7.bmp",
         {.Defence = 2500, .Str = 400, .Spr = 3100, .Pow = 700, .Attack = 500}},
        {570, kMax, 1, 4, "Sun Wand", "images\\wand8.bmp", {.Spr = 3000, .Attack = 500}},
        {570, kMax, 2, 4, "Wand of Betelgeuse", "images\\wand8.bmp",
         {.Str = 1000, .Pow = 2000, .Attack = 500}},
        {570, kMax, 3, 4, "Wand of Sirius", "images\\wand8.bmp",
         {.Str = 500, .Spr = 1500, .Pow = 1000, .Attack = 500}},
        {570, kMax, 4, 4, "Nova Wand", "images\\wand8.bmp",
         {.Defence = 3000, .Str = 500, .Spr = 3500, .Pow = 1000, .Attack = 500}},
        {570, kMax, 10, 2, "Wand of Sacrifice", "images\\WOS.bmp", {}, kFormula},
        {570, kMax, 11, 2, "Randiour", "images\\Randiour.bmp", {}, kFormula},
    });
    // clang-format on
}

// Level 24 lies right under the Bronze Wand band, and option 10 shows that a formula option brings
// nothing in early.
TEST(WandTable, NoWandBelowLevelTwentyFive) {
    WeaponSheet sheet(WeaponWand);
    for (int32_t level : {24, 0, -1, kMin}) {
        for (int32_t option : {1, 10}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", option " + std::to_string(option));
            EXPECT_EQ(describe(sheet.at(level, option)), describe(sItem{}));
            EXPECT_EQ(sheet.count(), 1);
            EXPECT_TRUE(sheet.weaponIcons().empty());
        }
    }
    // A level of letters reads as 0.
    ASSERT_EQ(sheet.at(25, 1).Name, "Bronze Wand");
    // Typed as text because at() writes only numbers. The Bronze Wand asserted just before makes
    // the empty name below proof that this text was taken in.
    sheet.calc().writeText(FieldId::Level, "abc");
    EXPECT_EQ(sheet.weapon().Name, "");
    EXPECT_EQ(sheet.count(), 1);
}

// The count here depends on the option even when no wand answers to it: 9 is empty with count 4,
// 12 is empty with count 2, so the split lies at 10.
TEST(WandTable, TopBandCountsTwoForTheFormulaOptionsAndFourBelowThem) {
    for (int32_t level : {570, kMax}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // clang-format off
        expectTopBand(WeaponWand, level, {
            {1, 4, "Sun Wand"}, {2, 4, "Wand of Betelgeuse"}, {3, 4, "Wand of Sirius"}, {4, 4, "Nova Wand"},
            {5, 4, ""}, {9, 4, ""}, {10, 2, "Wand of Sacrifice"}, {11, 2, "Randiour"}, {12, 2, ""},
            {0, 4, ""}, {kMin, 4, ""}, {kMax, 2, ""},
        });
        // clang-format on
    }
}

TEST(WandTable, AnOptionTheBandDoesNotListEmptiesTheWandButKeepsTheCount) {
    WeaponSheet sheet(WeaponWand);
    EXPECT_EQ(describe(sheet.at(510, 3)), describe(sItem{}));
    EXPECT_EQ(sheet.count(), 2);
    // 569 is the last level before the formula wands. Option 10 finds nothing there, and the count
    // is the band's own 4, not the 2 it brings from 570 on.
    EXPECT_EQ(describe(sheet.at(569, 10)), describe(sItem{}));
    EXPECT_EQ(sheet.count(), 4);
}

// The first band starts at kMin, so unlike the wands no level is empty-handed. The Bazooka's empty
// figures are still compared, as eight zeros.
TEST(LauncherTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponLauncher, kLauncherTable, {
        {kMin, 24, 1, 1, "Bazooka", "images\\IT_W_066_I.bmp", {}},
        {25, 99, 1, 1, "Mils Grenade", "images\\IT_W_072_I.bmp", {.Attack = 10000}},
        {100, 199, 1, 1, "MK3A2 Grenade", "images\\IT_W_072_I.bmp", {.Attack = 100000}},
        {200, 299, 1, 1, "Fragmentation Grenade", "images\\IT_W_072_I.bmp", {.Attack = 200000}},
        {300, kMax, 1, 1, "Incendiary Grenade", "images\\IT_W_072_I.bmp", {.Attack = 400000}},
    });
    // clang-format on
}

// The options include those that empty a wand band or change its count. Levels 300 and 600 share
// the open top band, so two names cover all three levels.
TEST(LauncherTable, NeverLooksAtTheOption) {
    WeaponSheet sheet(WeaponLauncher);
    for (int32_t level : {0, 300, 600}) {
        for (int32_t option : {1, 2, 3, 4, 5, 9, 10, 11, 12, 0, kMin, kMax}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", option " + std::to_string(option));
            EXPECT_EQ(sheet.at(level, option).Name, level == 0 ? "Bazooka" : "Incendiary Grenade");
            EXPECT_EQ(sheet.count(), 1);
        }
    }
}

} // namespace
} // namespace vsc::test
