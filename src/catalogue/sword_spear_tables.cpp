// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"
#include "catalogue/weapon_formulas.h"
#include "catalogue/weapon_rows.h"

namespace vsc {

namespace {

// From 600 an option of 10 or more offers the two formula swords, one of 9 or less the three
// ordinary blades of the level's band.
// clang-format off
constexpr ItemRow kSwordRows[] = {
    {upTo(4), 0, "Oak Sword", "images\\Sword1.bmp", {.Attack = 15}},
    {levels(5, 9), 0, "Teak Sword", "images\\Sword1.bmp", {.Attack = 50}},
    {levels(10, 14), 0, "Mahogany Sword", "images\\Sword1.bmp", {.Attack = 100}},
    {levels(15, 19), 0, "Greater Dagger", "images\\Sword2.bmp", {.Attack = 150}},
    {levels(20, 29), 0, "Dirk", "images\\Sword2.bmp", {.Attack = 200}},
    {levels(30, 39), 0, "Short Sword", "images\\Sword2.bmp", {.Attack = 400}},
    {levels(40, 49).option(1), 2, "Long Sword", "images\\Sword3.bmp", {.Attack = 700}},
    {levels(40, 49).option(2), 2, "Silver Sword", "images\\Sword7.bmp", {.Defence = 100, .Attack = 700}},
    unlisted(levels(40, 49), 2),
    {levels(50, 59), 0, "Burnished Long Sword", "images\\Sword3.bmp", {.Attack = 1000}},
    {levels(60, 69), 0, "Titanium Long Sword", "images\\Sword3.bmp", {.Attack = 1600}},
    {levels(70, 79), 0, "Broad Sword", "images\\Sword4.bmp", {.Attack = 2200}},
    {levels(80, 89).option(1), 2, "Tempered Broad Sword", "images\\Sword4.bmp", {.Attack = 3000}},
    {levels(80, 89).option(2), 2, "Falchion", "images\\Sword5.bmp", {.Defence = 500, .Attack = 3000}},
    unlisted(levels(80, 89), 2),
    {levels(90, 99).option(1), 2, "Adamantium Sword", "images\\Sword4.bmp", {.Attack = 4000}},
    {levels(90, 99).option(2), 2, "Sabre", "images\\Sword5.bmp", {.Defence = 750, .Attack = 4000}},
    unlisted(levels(90, 99), 2),
    {levels(100, 119), 0, "Cutlas", "images\\Sword5.bmp", {.Defence = 1000, .Attack = 5500}},
    {levels(120, 129), 0, "Scimitar", "images\\Sword6.bmp", {.Defence = 1000, .Dex = 1000, .Attack = 7000}},
    {levels(130, 139), 0, "Gold Sword", "images\\sword8.bmp", {.Defence = 500, .Dex = 1000, .Attack = 7500}},
    {levels(140, 149), 0, "Tulwar", "images\\sword6.bmp", {.Defence = 1500, .Dex = 1000, .Attack = 8500}},
    {levels(150, 159), 0, "Golden Sword", "images\\sword8.bmp",
     {.Defence = 1000, .Dex = 1000, .Attack = 9000}},
    {levels(160, 179), 0, "Scickle-Sword", "images\\sword6.bmp",
     {.Defence = 2000, .Dex = 1000, .Attack = 9500}},
    {levels(180, 219), 0, "Bullion Sword", "images\\sword8.bmp",
     {.Defence = 1000, .Dex = 1000, .Attack = 10000}},
    {levels(220, 279), 0, "Basilard", "images\\sword9.bmp",
     {.Defence = 2000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
    {levels(280, 349), 0, "Flamberg", "images\\sword9.bmp",
     {.Defence = 1500, .Dex = 1000, .Pow = 300, .Attack = 17000}},
    {levels(350, 399), 0, "Claymore", "images\\sword10.bmp",
     {.Defence = 4000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
    {levels(400, 449), 0, "Heavy Claymore", "images\\sword10.bmp",
     {.Defence = 4000, .Dex = 1000, .Pow = 300, .Attack = 17000}},
    {levels(450, 499).option(1), 3, "Bastard Sword", "images\\sword11.bmp",
     {.Defence = 4000, .Dex = 1000, .Pow = 200, .Attack = 17000}},
    {levels(450, 499).option(2), 3, "Tempered Bastard Sword", "images\\sword11.bmp",
     {.Defence = 3000, .Dex = 1000, .Pow = 300, .Attack = 18000}},
    {levels(450, 499).option(3), 3, "Forged Bastard Sword", "images\\sword11.bmp",
     {.Defence = 3000, .Dex = 1200, .Pow = 200, .Attack = 25000}},
    unlisted(levels(450, 499), 3),
    {levels(500, 549).option(1), 3, "Mithril Sword", "images\\sword600.bmp",
     {.Defence = 5000, .Dex = 1000, .Pow = 300, .Attack = 30300}},
    {levels(500, 549).option(2), 3, "Great Mithril Sword", "images\\sword600.bmp",
     {.Defence = 3500, .Dex = 1000, .Pow = 400, .Attack = 31500}},
    {levels(500, 549).option(3), 3, "Legendary Mithril Sword", "images\\sword600.bmp",
     {.Defence = 3500, .Dex = 1400, .Pow = 400, .Attack = 38300}},
    unlisted(levels(500, 549), 3),
    {levels(550, 599).option(1), 3, "Glassteel Sword", "images\\sword700.bmp",
     {.Defence = 6000, .Dex = 1000, .Pow = 300, .Attack = 43000}},
    {levels(550, 599).option(2), 3, "Crystal Sword", "images\\sword700.bmp",
     {.Defence = 4000, .Dex = 1000, .Pow = 400, .Attack = 45000}},
    {levels(550, 599).option(3), 3, "New Crystal Sword", "images\\sword700.bmp",
     {.Defence = 4000, .Dex = 1600, .Pow = 400, .Attack = 52800}},
    unlisted(levels(550, 599), 3),
    {from(600).option(10), 2, "Chrysaor", "images\\Chrysaor.bmp", {}, &kChrysaorFormula},
    {from(600).option(11), 2, "Spadona", "images\\Spadona.bmp", {}, &kSpadonaFormula},
    unlisted(from(600).options(10, kHighestOption), 2),
    {levels(600, 649).option(1), 3, "Half Moon Blade", "images\\sword800.bmp",
     {.Defence = 7000, .Dex = 1000, .Pow = 300, .Attack = 58000}},
    {levels(600, 649).option(2), 3, "Full Moon Blade", "images\\sword800.bmp",
     {.Defence = 4500, .Dex = 1000, .Pow = 400, .Attack = 60500}},
    {levels(600, 649).option(3), 3, "New Moon Blade", "images\\sword800.bmp",
     {.Defence = 4500, .Dex = 1800, .Pow = 400, .Attack = 73300}},
    {from(650).option(1), 3, "Eclipse Blade", "images\\sword900.bmp",
     {.Defence = 8000, .Dex = 1000, .Pow = 300, .Attack = 87000}},
    {from(650).option(2), 3, "Sun Blade", "images\\sword900.bmp",
     {.Defence = 5000, .Dex = 1000, .Pow = 400, .Attack = 90000}},
    {from(650).option(3), 3, "Nova Blade", "images\\sword900.bmp",
     {.Defence = 5000, .Dex = 2000, .Pow = 400, .Attack = 108000}},
    unlisted(from(600).options(kLowestOption, 9), 3),
};
// clang-format on

// The top band offers five spears and always counts five.
// clang-format off
constexpr ItemRow kSpearRows[] = {
    {upTo(9), 0, "Willow Spear", "images\\spear1.bmp", {.Attack = 10}},
    {levels(10, 24), 0, "Ash Spear", "images\\spear1.bmp", {.Attack = 120}},
    {levels(25, 49), 0, "Bronze Spear", "images\\spear2.bmp", {.Attack = 220}},
    {levels(50, 74), 0, "Great Bronze Spear", "images\\spear2.bmp", {.Attack = 750}},
    {levels(75, 99), 0, "Silver Spear", "images\\spear3.bmp", {.Defence = 100, .Attack = 1700}},
    {levels(100, 119), 0, "Silver Pilum", "images\\spear3.bmp", {.Defence = 200, .Attack = 3400}},
    {levels(120, 149), 0, "Gold Spear", "images\\spear4.bmp",
     {.Defence = 1000, .Dex = 250, .Pow = 250, .Attack = 5500}},
    {levels(150, 199), 0, "Gold Shakujo Yari", "images\\spear4.bmp",
     {.Defence = 1500, .Dex = 300, .Pow = 300, .Attack = 9000}},
    {levels(200, 249), 0, "Ionian Spear", "images\\spear6.bmp", {.Dex = 500, .Attack = 10500}},
    {levels(250, 299), 0, "Ionian Paddle", "images\\spear6.bmp", {.Dex = 900, .Attack = 14500}},
    {levels(300, 349), 0, "Mithril Spear", "images\\spear5.bmp",
     {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 13000}},
    {levels(350, 399), 0, "Mithril Sang Kauw", "images\\spear5.bmp",
     {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 16000}},
    {levels(400, 449), 0, "Glassteel Spear", "images\\spear6.bmp",
     {.Defence = 1500, .Dex = 700, .Pow = 300, .Attack = 18000}},
    {levels(450, 499).option(1), 3, "Crystal Spear", "images\\spear6.bmp",
     {.Defence = 3500, .Dex = 700, .Pow = 300, .Attack = 28000}},
    {levels(450, 499).option(2), 3, "Hyperion", "images\\spear6.bmp",
     {.Defence = 5500, .Str = 50, .Spr = 50, .Dex = 750, .Pow = 350, .Attack = 25000}},
    {levels(450, 499).option(3), 3, "Langrisse Spear", "images\\spear7.bmp", {.Dex = 1000, .Attack = 31500}},
    unlisted(levels(450, 499), 3),
    {levels(500, 549).option(1), 2, "Bane Spear", "images\\spear7.bmp",
     {.Defence = 3500, .Dex = 700, .Pow = 300, .Attack = 40000}},
    {levels(500, 549).option(2), 2, "Banisher", "images\\spear7.bmp",
     {.Defence = 3500, .Str = 150, .Spr = 150, .Dex = 850, .Pow = 450, .Attack = 48000}},
    unlisted(levels(500, 549), 2),
    {levels(550, 599).option(1), 2, "Moon Spear", "images\\spear8.bmp",
     {.Defence = 4000, .Dex = 700, .Pow = 300, .Attack = 55000}},
    {levels(550, 599).option(2), 2, "New Moon Spear", "images\\spear8.bmp",
     {.Defence = 4000, .Str = 200, .Spr = 200, .Dex = 900, .Pow = 500, .Attack = 70000}},
    unlisted(levels(550, 599), 2),
    {from(600).option(1), 5, "Fang", "images\\spear8.bmp",
     {.Defence = 4500, .Dex = 700, .Pow = 300, .Attack = 80000}},
    {from(600).option(2), 5, "Sun Burst", "images\\spear8.bmp", {.Dex = 1000, .Attack = 84500}},
    {from(600).option(3), 5, "Nova Spear", "images\\spear8.bmp",
     {.Str = 250, .Spr = 250, .Dex = 1250, .Pow = 250, .Attack = 100000}},
    {from(600).option(10), 5, "Impaler", "images\\Impaler.bmp", {}, &kImpalerFormula},
    {from(600).option(11), 5, "Ransieur", "images\\Ransieur.bmp", {}, &kRansieurFormula},
    unlisted(from(600), 5),
};
// clang-format on

} // namespace

// The extern declaration in tables.h gives this constant external linkage; without that include it
// would be private to this file and the registry could not link to it. The level bands of
// kSwordRows follow on without a gap. Where a band has options, its unlisted row overlaps the
// named rows above it, so a first-match search needs it last: at level 45 option 2 fits "Silver
// Sword", while option 3 fits just the unlisted row. From 600 two unlisted rows split the options
// at 10, so option 4 counts three choices and option 10 counts two.
constexpr ItemTable kSwordTable{"SwordTable",    SlotId::Weapon, Worn::Weapon, OptionSource::Weapon,
                                OptionId::Armor, kNoBound,       false,        kSwordRows};

// Options start at level 450 here, not at 40 as for swords, and the bands again meet without a
// gap. From 600 the ordinary and formula spears share one band, closed by a single unlisted row
// with no option limit: level 620 option 4 fits that row alone and still counts five. "Impaler"
// and "Ransieur" leave their figures empty and point to a formula instead. In a new row the
// figures must be named in the order Figures declares them, such as Defence before Dex before
// Attack, or it will not compile.
constexpr ItemTable kSpearTable{"SpearTable",    SlotId::Weapon, Worn::Weapon, OptionSource::Weapon,
                                OptionId::Armor, kNoBound,       false,        kSpearRows};

} // namespace vsc
