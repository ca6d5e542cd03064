// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "catalogue/weapon_sheet.h"

namespace vsc::test {
namespace {

// Pins the bow and gun tables: which weapon a level and option give, how many variants the level
// offers, and which icon and figures come with it. The expected rows are written out in full, so a
// changed table entry has to be changed here too. The band tests cover the listed options, and the
// smaller tests cover options that a band does not list, where the item is emptied but the variant
// count remains. WeaponSheet looks up one level and option at a time through at(), and count()
// then tells the variants of the band that was last looked up.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
// The outermost bands run to the limits of int32_t, so a negative level still falls in the first
// band and there is no level above the last one. Both limits also serve below as option numbers
// that no band lists.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A row reads first level, last level, option, variant count, name, icon, figures. Rows with the
// same levels are the variants of one band and must repeat the same count, as the three bows at
// 400 to 449 do. An icon does not identify a bow: IT_W_045_I.bmp serves those three and
// HeartSeeker at 500. Figures left out of the braces keep their defaults; the two kFormula rows
// leave out all of them, since their figures are computed.
TEST(BowTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponBow, kBowTable, {
        {kMin, 4, 1, 1, "Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 20}},
        {5, 9, 1, 1, "Composite Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 100}},
        {10, 19, 1, 1, "Recurve Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 180}},
        {20, 29, 1, 1, "Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 250}},
        {30, 39, 1, 1, "Composite Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 500}},
        {40, 49, 1, 1, "Recurve Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 1000}},
        {50, 59, 1, 1, "Compound Bow", "images\\IT_W_039_I.bmp", {.Attack = 1600}},
        {60, 69, 1, 1, "Kenyan Compound Bow", "images\\IT_W_039_I.bmp", {.Attack = 2700}},
        {70, 79, 1, 1, "Daikyu Bow", "images\\IT_W_039_I.bmp", {.Attack = 4000}},
        {80, 99, 1, 1, "Silver Bow", "images\\IT_W_042_I.bmp", {.Defence = 200, .Attack = 4800}},
        {100, 124, 1, 1, "Silver Daikyu", "images\\IT_W_042_I.bmp", {.Attack = 6000}},
        {125, 149, 1, 1, "Silver Bow of Durel", "images\\IT_W_042_I.bmp", {.Attack = 8000}},
        {150, 174, 1, 1, "Light Crossbow", "images\\IT_W_043_I.bmp", {.Attack = 10000}},
        {175, 199, 1, 1, "Heavy Crossbow", "images\\IT_W_043_I.bmp",
         {.Dex = 200, .Pow = 200, .Attack = 12000}},
        {200, 249, 1, 1, "Cho-Ko-Nu Bow", "images\\IT_W_043_I.bmp",
         {.Dex = 200, .Pow = 200, .Attack = 17000}},
        {250, 299, 1, 1, "Glassteel Bow", "images\\IT_W_044_I.bmp", {.Pow = 300, .Attack = 19000}},
        {300, 349, 1, 1, "Crystal Bow", "images\\IT_W_044_I.bmp", {.Pow = 500, .Attack = 20000}},
        {350, 399, 11, 1, "Rock Crystal Bow", "images\\IT_W_044_I.bmp", {.Pow = 600, .Attack = 22000}},
        {400, 449, 1, 3, "Mithril Bow", "images\\IT_W_045_I.bmp", {.Pow = 500, .Attack = 19000}},
        {400, 449, 2, 3, "Hawk Bow", "images\\IT_W_045_I.bmp", {.Pow = 600, .Attack = 21000}},
        {400, 449, 3, 3, "Quiji Bow", "images\\IT_W_045_I.bmp", {.Dex = 100, .Pow = 800, .Attack = 28000}},
        {450, 499, 1, 2, "Kevlar Bow", "images\\IT_W_046_I.bmp", {.Pow = 750, .Attack = 33000}},
        {450, 499, 2, 2, "Ionic Bow", "images\\IT_W_046_I.bmp", {.Pow = 750, .Attack = 39000}},
        {500, 549, 1, 3, "HeartSeeker", "images\\IT_W_045_I.bmp", {.Pow = 700, .Attack = 23000}},
        {500, 549, 2, 3, "Bow of Artemis", "images\\IT_W_047_I.bmp", {.Pow = 800, .Attack = 45000}},
        {500, 549, 3, 3, "Iron Bow", "images\\IT_W_048_I.bmp", {.Pow = 850, .Attack = 45000}},
        {550, 599, 1, 3, "Half Moon Bow", "images\\IT_W_049_I.bmp", {.Pow = 850, .Attack = 60000}},
        {550, 599, 2, 3, "Full Moon Bow", "images\\IT_W_049_I.bmp", {.Pow = 900, .Attack = 60000}},
        {550, 599, 3, 3, "New Moon Bow", "images\\IT_W_049_I.bmp",
         {.Dex = 400, .Pow = 1300, .Attack = 75000}},
        {600, kMax, 1, 3, "Sun Bow", "images\\IT_W_051_I.bmp", {.Pow = 900, .Attack = 90000}},
        {600, kMax, 2, 3, "Solar Bow", "images\\IT_W_051_I.bmp", {.Pow = 1000, .Attack = 90000}},
        {600, kMax, 3, 3, "Nova Bow", "images\\IT_W_051_I.bmp", {.Dex = 500, .Pow = 1500, .Attack = 108000}},
        {600, kMax, 10, 3, "Prismatic Bow", "images\\PrismaticBow.bmp", {}, kFormula},
        {600, kMax, 11, 3, "Typhinic Bow", "images\\TyphinicBow.bmp", {}, kFormula},
    });
    // clang-format on
}

// One sheet is used for both lookups, so the second also shows that nothing of the first band,
// neither item nor count, is carried over.
TEST(BowTable, AnOptionTheBandDoesNotListEmptiesTheBowButKeepsTheCount) {
    WeaponSheet sheet(WeaponBow);
    // Band 450 to 499 lists options 1 and 2, so option 3 finds no bow. The count of 2 shows that
    // the band itself was found.
    EXPECT_EQ(describe(sheet.at(450, 3)), describe(sItem{}));
    EXPECT_EQ(sheet.count(), 2);
    // Level 449 is still in the band before, with three variants. Option 10 exists from 600 on and
    // must not be found here.
    EXPECT_EQ(describe(sheet.at(449, 10)), describe(sItem{}));
    EXPECT_EQ(sheet.count(), 3);
    // An emptied bow leaves no icon behind either, after two lookups in a row.
    EXPECT_TRUE(sheet.weaponIcons().empty());
}

TEST(BowTable, TopBandCountsThreeWhateverTheOption) {
    // Entries are option, count and name. The options tried lie below the listed ones (0 and
    // kMin), in the gap between 3 and 10, and above 11. The count stays 3 although five options
    // give a bow, so it cannot be used as the highest valid option or as the number of items.
    expectTopBand(WeaponBow, 600,
                  {
                      {1, 3, "Sun Bow"},
                      {2, 3, "Solar Bow"},
                      {3, 3, "Nova Bow"},
                      {4, 3, ""},
                      {5, 3, ""},
                      {9, 3, ""},
                      {10, 3, "Prismatic Bow"},
                      {11, 3, "Typhinic Bow"},
                      {12, 3, ""},
                      {0, 3, ""},
                      {kMin, 3, ""},
                  });
}

// Same row layout as for the bows. The first gun lasts until level 19, and no level is without a
// gun when the option is one the band lists. The bands at 500 and 550 have two variants each, of
// which the second adds Str and more Dex: Atomic Gun has Dex 500 and no Str, Atomic Ray has Dex
// 800 and Str 300.
TEST(GunTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponGun, kGunTable, {
        {kMin, 19, 1, 1, "Sig P239", "images\\IT_W_052_I.bmp", {.Attack = 30}},
        {20, 39, 1, 1, "Bereta 92fs", "images\\IT_W_053_I.bmp", {.Attack = 220}},
        {40, 79, 1, 1, "Magnum .44", "images\\IT_W_054_I.bmp", {.Attack = 600}},
        {80, 99, 1, 1, "Desert Eagle", "images\\IT_W_055_I.bmp", {.Attack = 2000}},
        {100, 119, 1, 1, "Colt", "images\\IT_W_056_I.bmp", {.Attack = 5000}},
        {120, 149, 1, 1, "Walter 38", "images\\IT_W_057_I.bmp", {.Attack = 10000}},
        {150, 199, 1, 1, "Astra 400", "images\\IT_W_058_I.bmp", {.Attack = 14000}},
        {200, 249, 1, 1, "Luger Standard", "images\\IT_W_059_I.bmp",
         {.Dex = 200, .Pow = 200, .Attack = 18000}},
        {250, 299, 1, 1, "Lugar Special", "images\\IT_W_060_I.bmp",
         {.Dex = 500, .Pow = 600, .Attack = 23000}},
        {300, 349, 1, 1, "Laser A-1", "images\\IT_W_061_I.bmp", {.Dex = 500, .Pow = 700, .Attack = 25000}},
        {350, 399, 1, 1, "Laser A-5", "images\\IT_W_061_I.bmp",
         {.Str = 100, .Dex = 600, .Pow = 700, .Attack = 30000}},
        {400, 449, 1, 1, "Laser SP", "images\\IT_W_062_I.bmp", {.Dex = 500, .Pow = 750, .Attack = 35000}},
        {450, 499, 3, 1, "Laser XT", "images\\IT_W_062_I.bmp",
         {.Str = 200, .Dex = 700, .Pow = 750, .Attack = 40000}},
        {500, 549, 1, 2, "Atomic Gun", "images\\IT_W_063_I.bmp", {.Dex = 500, .Pow = 800, .Attack = 45000}},
        {500, 549, 2, 2, "Atomic Ray", "images\\IT_W_063_I.bmp",
         {.Str = 300, .Dex = 800, .Pow = 800, .Attack = 53000}},
        {550, 599, 1, 2, "Ionic Gun", "images\\IT_W_064_I.bmp", {.Dex = 500, .Pow = 850, .Attack = 60000}},
        {550, 599, 2, 2, "Ionic Ray", "images\\IT_W_064_I.bmp",
         {.Str = 400, .Dex = 900, .Pow = 850, .Attack = 75000}},
        {600, kMax, 1, 4, "Plasma Gun", "images\\IT_W_065_I.bmp", {.Dex = 500, .Pow = 900, .Attack = 90000}},
        {600, kMax, 2, 4, "Plasma beam", "images\\IT_W_065_I.bmp",
         {.Str = 500, .Dex = 1000, .Pow = 900, .Attack = 108000}},
        {600, kMax, 10, 4, "Azoth", "images\\Azoth.bmp", {}, kFormula},
        {600, kMax, 11, 4, "Calabolg", "images\\Calabolg.bmp", {}, kFormula},
    });
    // clang-format on
}

TEST(GunTable, TopBandCountsFourWhateverTheOption) {
    // The count is 4, yet options 3 and 4 are empty, because the four guns sit at options 1, 2, 10
    // and 11. Code that steps through the options from 1 up to the count would meet two empty ones
    // and miss Azoth and Calabolg.
    expectTopBand(WeaponGun, 600,
                  {
                      {1, 4, "Plasma Gun"},
                      {2, 4, "Plasma beam"},
                      {3, 4, ""},
                      {4, 4, ""},
                      {5, 4, ""},
                      {9, 4, ""},
                      {10, 4, "Azoth"},
                      {11, 4, "Calabolg"},
                      {12, 4, ""},
                      {0, 4, ""},
                      {kMax, 4, ""},
                  });
}

TEST(GunTable, ThirdOptionEmptiesTheTwoVariantBands) {
    WeaponSheet sheet(WeaponGun);
    // 500 is the first level of the Atomic band and 599 the last of the Ionic band, so one lookup
    // in each band is enough to cover both, at their outer edges.
    for (int32_t level : {500, 599}) {
        // The level is added to the message because both rounds of the loop fail on the same line.
        EXPECT_EQ(describe(sheet.at(level, 3)), describe(sItem{})) << level;
        EXPECT_EQ(sheet.count(), 2) << level;
    }
}

} // namespace
} // namespace vsc::test
