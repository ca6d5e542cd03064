// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "catalogue/weapon_sheet.h"

namespace vsc::test {
namespace {

// With kMax, marks the bands that have no lower or upper limit, so the lookups are also tried at
// the very ends of the int32_t range.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A row holds the first and last level, both inclusive, the option, the count reported for the
// band, the name, the picture and the figures. The count is repeated on each row that shares a
// level range, so adding a sword to a range means changing its other rows too. It is not the
// highest option number: levels 50 to 59 have one sword at option 3, and 100 to 119 have one at
// option 10. Rows marked kFormula carry empty figures instead of fixed ones.
TEST(SwordTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponSword, kSwordTable, {
        {kMin, 4, 1, 1, "Oak Sword", "images\\Sword1.bmp", {.Attack = 15}},
        {5, 9, 1, 1, "Teak Sword", "images\\Sword1.bmp", {.Attack = 50}},
        {10, 14, 1, 1, "Mahogany Sword", "images\\Sword1.bmp", {.Attack = 100}},
        {15, 19, 1, 1, "Greater Dagger", "images\\Sword2.bmp", {.Attack = 150}},
        {20, 29, 1, 1, "Dirk", "images\\Sword2.bmp", {.Attack = 200}},
        {30, 39, 1, 1, "Short Sword", "images\\Sword2.bmp", {.Attack = 400}},
        {40, 49, 1, 2, "Long Sword", "images\\Sword3.bmp", {.Attack = 700}},
        {40, 49, 2, 2, "Silver Sword", "images\\Sword7.bmp", {.Defence = 100, .Attack = 700}},
        {50, 59, 3, 1, "Burnished Long Sword", "images\\Sword3.bmp", {.Attack = 1000}},
        {60, 69, 1, 1, "Titanium Long Sword", "images\\Sword3.bmp", {.Attack = 1600}},
        {70, 79, 1, 1, "Broad Sword", "images\\Sword4.bmp", {.Attack = 2200}},
        {80, 89, 1, 2, "Tempered Broad Sword", "images\\Sword4.bmp", {.Attack = 3000}},
        {80, 89, 2, 2, "Falchion", "images\\Sword5.bmp", {.Defence = 500, .Attack = 3000}},
        {90, 99, 1, 2, "Adamantium Sword", "images\\Sword4.bmp", {.Attack = 4000}},
        {90, 99, 2, 2, "Sabre", "images\\Sword5.bmp", {.Defence = 750, .Attack = 4000}},
        {100, 119, 10, 1, "Cutlas", "images\\Sword5.bmp", {.Defence = 1000, .Attack = 5500}},
        {120, 129, 1, 1, "Scimitar", "images\\Sword6.bmp", {.Defence = 1000, .Dex = 1000, .Attack = 7000}},
        {130, 139, 1, 1, "Gold Sword", "images\\sword8.bmp", {.Defence = 500, .Dex = 1000, .Attack = 7500}},
        {140, 149, 1, 1, "Tulwar", "images\\sword6.bmp", {.Defence = 1500, .Dex = 1000, .Attack = 8500}},
        {150, 159, 1, 1, "Golden Sword", "images\\sword8.bmp",
         {.Defence = 1000, .Dex = 1000, .Attack = 9000}},
        {160, 179, 1, 1, "Scickle-Sword", "images\\sword6.bmp",
         {.Defence = 2000, .Dex = 1000, .Attack = 9500}},
        {180, 219, 1, 1, "Bullion Sword", "images\\sword8.bmp",
         {.Defence = 1000, .Dex = 1000, .Attack = 10000}},
        {220, 279, 1, 1, "Basilard", "images\\sword9.bmp",
         {.Defence = 2000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
        {280, 349, 1, 1, "Flamberg", "images\\sword9.bmp",
         {.Defence = 1500, .Dex = 1000, .Pow = 300, .Attack = 17000}},
        {350, 399, 1, 1, "Claymore", "images\\sword10.bmp",
         {.Defence = 4000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
        {400, 449, 1, 1, "Heavy Claymore", "images\\sword10.bmp",
         {.Defence = 4000, .Dex = 1000, .Pow = 300, .Attack = 17000}},
        {450, 499, 1, 3, "Bastard Sword", "images\\sword11.bmp",
         {.Defence = 4000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
        {450, 499, 2, 3, "Tempered Bastard Sword", "images\\sword11.bmp",
         {.Defence = 3000, .Dex = 1000, .Pow = 300, .Attack = 18000}},
        {450, 499, 3, 3, "Forged Bastard Sword", "images\\sword11.bmp",
         {.Defence = 3000, .Dex = 1200, .Pow = 200, .Attack = 25000}},
        {500, 549, 1, 3, "Mithril Sword", "images\\sword600.bmp",
         {.Defence = 5000, .Dex = 1000, .Pow = 300, .Attack = 30300}},
        {500, 549, 2, 3, "Great Mithril Sword", "images\\sword600.bmp",
         {.Defence = 3500, .Dex = 1000, .Pow = 400, .Attack = 31500}},
        {500, 549, 3, 3, "Legendary Mithril Sword", "images\\sword600.bmp",
         {.Defence = 3500, .Dex = 1400, .Pow = 400, .Attack = 38300}},
        {550, 599, 1, 3, "Glassteel Sword", "images\\sword700.bmp",
         {.Defence = 6000, .Dex = 1000, .Pow = 300, .Attack = 43000}},
        {550, 599, 2, 3, "Crystal Sword", "images\\sword700.bmp",
         {.Defence = 4000, .Dex = 1000, .Pow = 400, .Attack = 45000}},
        {550, 599, 3, 3, "New Crystal Sword", "images\\sword700.bmp",
         {.Defence = 4000, .Dex = 1600, .Pow = 400, .Attack = 52800}},
        {600, 649, 1, 3, "Half Moon Blade", "images\\sword800.bmp",
         {.Defence = 7000, .Dex = 1000, .Pow = 300, .Attack = 58000}},
        {600, 649, 2, 3, "Full Moon Blade", "images\\sword800.bmp",
         {.Defence = 4500, .Dex = 1000, .Pow = 400, .Attack = 60500}},
        {600, 649, 3, 3, "New Moon Blade", "images\\sword800.bmp",
         {.Defence = 4500, .Dex = 1800, .Pow = 400, .Attack = 73300}},
        {650, kMax, 1, 3, "Eclipse Blade", "images\\sword900.bmp",
         {.Defence = 8000, .Dex = 1000, .Pow = 300, .Attack = 87000}},
        {650, kMax, 2, 3, "Sun Blade", "images\\sword900.bmp",
         {.Defence = 5000, .Dex = 1000, .Pow = 400, .Attack = 90000}},
        {650, kMax, 3, 3, "Nova Blade", "images\\sword900.bmp",
         {.Defence = 5000, .Dex = 2000, .Pow = 400, .Attack = 108000}},
        {600, kMax, 10, 2, "Chrysaor", "images\\Chrysaor.bmp", {}, kFormula},
        {600, kMax, 11, 2, "Spadona", "images\\Spadona.bmp", {}, kFormula},
    });
    // clang-format on
}

// A level always belongs to some band, so a wrong option still has a count to report even though
// there is no sword to give. The count depends on the band found, not on whether an item was found
// in it.
TEST(SwordTable, AnOptionTheBandDoesNotListEmptiesTheSwordButKeepsTheCount) {
    // One sheet serves all the cases. count() takes no level and so speaks of the latest at()
    // call, which has to come first in each round; the step from 2 to 3 between levels 89 and 450
    // shows that it is refreshed.
    WeaponSheet sheet(WeaponSword);
    struct Case {
        int32_t level;
        int32_t option;
        int32_t count;
    };
    // These options are valid elsewhere, apart from 0 and 4, but not at these levels. Option 10 is
    // the Cutlas at 100 to 119 and Chrysaor from 600, so it must find nothing at 49 or at 599, one
    // level before Chrysaor begins.
    for (const Case& c :
         {Case{40, 3, 2}, Case{49, 10, 2}, Case{89, 0, 2}, Case{450, 4, 3}, Case{599, 10, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", option " + std::to_string(c.option));
        EXPECT_EQ(describe(sheet.at(c.level, c.option)), describe(sItem{}));
        EXPECT_EQ(sheet.count(), c.count);
        // The pictures must be gone along with the item, otherwise a weapon could be drawn that
        // the slot does not hold.
        EXPECT_TRUE(sheet.weaponIcons().empty());
    }
}

// The count switches at option 10 and does not ask whether the option exists. Option 9 is empty
// and counts 3, option 12 is empty and counts 2, and the extremes follow the same rule: kMin gives
// 3 and kMax gives 2.
TEST(SwordTable, TopBandCountsTwoForTheFormulaOptionsAndThreeBelowThem) {
    // Both ends of the two top level ranges, 600 to 649 and 650 upwards. Only the three ordinary
    // blades change between them, while Chrysaor and Spadona and all the counts stay the same.
    for (int32_t level : {600, 649, 650, kMax}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The split at 650 must agree with the rows of the band test above: 649 still gives Half
        // Moon Blade and 650 already gives Eclipse Blade.
        const char* first = level < 650 ? "Half Moon Blade" : "Eclipse Blade";
        const char* second = level < 650 ? "Full Moon Blade" : "Sun Blade";
        const char* third = level < 650 ? "New Moon Blade" : "Nova Blade";
        // clang-format off
        expectTopBand(WeaponSword, level, {
            {1, 3, first}, {2, 3, second}, {3, 3, third}, {4, 3, ""}, {5, 3, ""}, {9, 3, ""},
            {10, 2, "Chrysaor"}, {11, 2, "Spadona"}, {12, 2, ""},
            {0, 3, ""}, {-1, 3, ""}, {kMin, 3, ""}, {kMax, 2, ""},
        });
        // clang-format on
    }
}

// The rows have the same layout as the sword rows, but the limits are the spear's own: the first
// band reaches level 9 rather than 4, and the last starts at 600 with no further split at 650. Its
// count of 5 takes in the three ordinary spears and the two formula spears together. Silver Pilum
// is the one spear of its band, yet it sits at option 7, so option 1 is not a way to reach every
// band's first item.
TEST(SpearTable, EveryBandFromItsFirstToItsLastLevel) {
    // clang-format off
    expectBands(WeaponSpear, kSpearTable, {
        {kMin, 9, 1, 1, "Willow Spear", "images\\spear1.bmp", {.Attack = 10}},
        {10, 24, 1, 1, "Ash Spear", "images\\spear1.bmp", {.Attack = 120}},
        {25, 49, 1, 1, "Bronze Spear", "images\\spear2.bmp", {.Attack = 220}},
        {50, 74, 1, 1, "Great Bronze Spear", "images\\spear2.bmp", {.Attack = 750}},
        {75, 99, 1, 1, "Silver Spear", "images\\spear3.bmp", {.Defence = 100, .Attack = 1700}},
        {100, 119, 7, 1, "Silver Pilum", "images\\spear3.bmp", {.Defence = 200, .Attack = 3400}},
        {120, 149, 1, 1, "Gold Spear", "images\\spear4.bmp",
         {.Defence = 1000, .Dex = 250, .Pow = 250, .Attack = 5500}},
        {150, 199, 1, 1, "Gold Shakujo Yari", "images\\spear4.bmp",
         {.Defence = 1500, .Dex = 300, .Pow = 300, .Attack = 9000}},
        {200, 249, 1, 1, "Ionian Spear", "images\\spear6.bmp", {.Dex = 500, .Attack = 10500}},
        {250, 299, 1, 1, "Ionian Paddle", "images\\spear6.bmp", {.Dex = 900, .Attack = 14500}},
        {300, 349, 1, 1, "Mithril Spear", "images\\spear5.bmp",
         {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 13000}},
        {350, 399, 1, 1, "Mithril Sang Kauw", "images\\spear5.bmp",
         {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 16000}},
        {400, 449, 1, 1, "Glassteel Spear", "images\\spear6.bmp",
         {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 18000}},
        {450, 499, 1, 3, "Crystal Spear", "images\\spear6.bmp",
         {.Defence = 3500, .Dex = 700, .Pow = 300, .Attack = 28000}},
        {450, 499, 2, 3, "Hyperion", "images\\spear6.bmp",
         {.Defence = 5500, .Str = 50, .Spr = 50, .Dex = 750, .Pow = 350, .Attack = 25000}},
        {450, 499, 3, 3, "Langrisse Spear", "images\\spear7.bmp", {.Dex = 1000, .Attack = 31500}},
        {500, 549, 1, 2, "Bane Spear", "images\\spear7.bmp",
         {.Defence = 3500, .Dex = 700, .Pow = 300, .Attack = 40000}},
        {500, 549, 2, 2, "Banisher", "images\\spear7.bmp",
         {.Defence = 3500, .Str = 150, .Spr = 150, .Dex = 850, .Pow = 450, .Attack = 48000}},
        {550, 599, 1, 2, "Moon Spear", "images\\spear8.bmp",
         {.Defence = 4000, .Dex = 700, .Pow = 300, .Attack = 55000}},
        {550, 599, 2, 2, "New Moon Spear", "images\\spear8.bmp",
         {.Defence = 4000, .Str = 200, .Spr = 200, .Dex = 900, .Pow = 500, .Attack = 70000}},
        {600, kMax, 1, 5, "Fang", "images\\spear8.bmp",
         {.Defence = 4500, .Dex = 700, .Pow = 300, .Attack = 80000}},
        {600, kMax, 2, 5, "Sun Burst", "images\\spear8.bmp", {.Dex = 1000, .Attack = 84500}},
        {600, kMax, 3, 5, "Nova Spear", "images\\spear8.bmp",
         {.Str = 250, .Spr = 250, .Dex = 1250, .Pow = 250, .Attack = 100000}},
        {600, kMax, 10, 5, "Impaler", "images\\Impaler.bmp", {}, kFormula},
        {600, kMax, 11, 5, "Ransieur", "images\\Ransieur.bmp", {}, kFormula},
    });
    // clang-format on
}

// Unlike the sword, the spear has no switch at option 10: options 9, 10 and 12 all report 5, and
// so do kMin and kMax. One level is enough here, because the spear's top band runs unbroken from
// 600 to kMax.
TEST(SpearTable, TopBandCountsFiveWhateverTheOption) {
    expectTopBand(WeaponSpear, 600,
                  {
                      {1, 5, "Fang"},
                      {2, 5, "Sun Burst"},
                      {3, 5, "Nova Spear"},
                      {4, 5, ""},
                      {5, 5, ""},
                      {9, 5, ""},
                      {10, 5, "Impaler"},
                      {11, 5, "Ransieur"},
                      {12, 5, ""},
                      {0, 5, ""},
                      {kMin, 5, ""},
                      {kMax, 5, ""},
                  });
}

// Levels 499 and 500 lie on either side of a band edge. Option 3 is the Langrisse Spear up to 499
// but is not listed from 500 on, where the band has only Bane Spear and Banisher.
TEST(SpearTable, AnOptionTheBandDoesNotListEmptiesTheSpear) {
    WeaponSheet sheet(WeaponSpear);
    EXPECT_EQ(describe(sheet.at(499, 4)), describe(sItem{}));
    EXPECT_EQ(sheet.count(), 3);
    EXPECT_EQ(describe(sheet.at(500, 3)), describe(sItem{}));
    // The same sheet reported 3 just before, so a 2 here shows that an empty result still replaces
    // the count of the previous lookup.
    EXPECT_EQ(sheet.count(), 2);
}

} // namespace
} // namespace vsc::test
