// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"
#include "catalogue/weapon_formulas.h"
#include "catalogue/weapon_rows.h"

namespace vsc {

namespace {

// No wand below 25. Every wand but the two formula ones has an Attack of 500. From 570 an
// option of 10 or more offers the two formula wands, one of 9 or less the four ordinary ones.
// clang-format off
constexpr ItemRow kWandRows[] = {
    {levels(25, 49), 0, "Bronze Wand", "images\\wand1.bmp", {.Spr = 100, .Attack = 500}},
    {levels(50, 79), 0, "Silver Wand", "images\\wand2.bmp", {.Spr = 200, .Attack = 500}},
    {levels(80, 119), 0, "Gold Wand", "images\\wand3.bmp", {.Spr = 300, .Attack = 500}},
    {levels(120, 149), 0, "Gold Serpent Wand", "images\\wand3.bmp", {.Spr = 400, .Attack = 500}},
    {levels(150, 179), 0, "Gold Dragon Wand", "images\\wand3.bmp", {.Spr = 600, .Attack = 500}},
    {levels(180, 219), 0, "Wand of Air", "images\\wand4.bmp", {.Spr = 900, .Attack = 500}},
    {levels(220, 249), 0, "Wand of Earth", "images\\wand4.bmp", {.Spr = 1200, .Attack = 500}},
    {levels(250, 299), 0, "Wand of Water", "images\\wand4.bmp", {.Spr = 1350, .Attack = 500}},
    {levels(300, 349), 0, "Sapphire Wand", "images\\wand5.bmp", {.Spr = 1500, .Attack = 500}},
    {levels(350, 399), 0, "Azure Wand", "images\\wand5.bmp", {.Spr = 1650, .Attack = 500}},
    {levels(400, 449), 0, "Cobalt Wand", "images\\wand5.bmp", {.Spr = 1800, .Attack = 500}},
    {levels(450, 479), 0, "Frost Wand", "images\\wand6.bmp", {.Spr = 2100, .Attack = 500}},
    {levels(480, 509), 0, "Ice Wand", "images\\wand6.bmp", {.Spr = 2250, .Attack = 500}},
    {levels(510, 539).option(1), 2, "Glacia Wand", "images\\wand6.bmp", {.Spr = 2400, .Attack = 500}},
    {levels(510, 539).option(2), 2, "Glacia Staff", "images\\wand6.bmp",
     {.Defence = 1500, .Str = 200, .Spr = 2400, .Attack = 500}},
    unlisted(levels(510, 539), 2),
    {levels(540, 569).option(1), 4, "Mercury Wand", "images\\wand7.bmp", {.Spr = 2700, .Attack = 500}},
    {levels(540, 569).option(2), 4, "Venus Wand", "images\\wand7.bmp",
     {.Str = 900, .Pow = 1400, .Attack = 500}},
    {levels(540, 569).option(3), 4, "Jupiter Wand", "images\\wand7.bmp",
     {.Str = 450, .Spr = 1350, .Pow = 700, .Attack = 500}},
    {levels(540, 569).option(4), 4, "Saturn Wand", "images\\wand7.bmp",
     {.Defence = 2500, .Str = 400, .Spr = 3100, .Pow = 700, .Attack = 500}},
    unlisted(levels(540, 569), 4),
    {from(570).option(10), 2, "Wand of Sacrifice", "images\\WOS.bmp", {}, &kWandOfSacrificeFormula},
    {from(570).option(11), 2, "Randiour", "images\\Randiour.bmp", {}, &kRandiourFormula},
    unlisted(from(570).options(10, kHighestOption), 2),
    {from(570).option(1), 4, "Sun Wand", "images\\wand8.bmp", {.Spr = 3000, .Attack = 500}},
    {from(570).option(2), 4, "Wand of Betelgeuse", "images\\wand8.bmp",
     {.Str = 1000, .Pow = 2000, .Attack = 500}},
    {from(570).option(3), 4, "Wand of Sirius", "images\\wand8.bmp",
     {.Str = 500, .Spr = 1500, .Pow = 1000, .Attack = 500}},
    {from(570).option(4), 4, "Nova Wand", "images\\wand8.bmp",
     {.Defence = 3000, .Str = 500, .Spr = 3500, .Pow = 1000, .Attack = 500}},
    unlisted(from(570).options(kLowestOption, 9), 4),
};
// clang-format on

// No variants: the count stays 1 and the option is never read. The bazooka has no Attack.
// clang-format off
constexpr ItemRow kLauncherRows[] = {
    {upTo(24), 0, "Bazooka", "images\\IT_W_066_I.bmp", {}},
    {levels(25, 99), 0, "Mils Grenade", "images\\IT_W_072_I.bmp", {.Attack = 10000}},
    {levels(100, 199), 0, "MK3A2 Grenade", "images\\IT_W_072_I.bmp", {.Attack = 100000}},
    {levels(200, 299), 0, "Fragmentation Grenade", "images\\IT_W_072_I.bmp", {.Attack = 200000}},
    {from(300), 0, "Incendiary Grenade", "images\\IT_W_072_I.bmp", {.Attack = 400000}},
};
// clang-format on

} // namespace

// A band that offers variants lists its named options first and its unlisted row last, since that
// row spans the same options again and is only the fallback: level 520 with option 3 gives a count
// of 2 and no wand. From 570 the two unlisted rows split all options at 9 and 10, so option 0
// gives a count of 4 and option 12 a count of 2. The formula rows hold no fixed figures: at level
// 600 with a TotalSpr of 1000, Wand of Sacrifice gets 600000 / 50 = 12000, then four fifths, 9600
// Magic Attack. The 25 agrees with the first band's lowest level.
constexpr ItemTable kWandTable{
    "WandTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, 25, false, kWandRows};

// Differs from the wand table only in its name, option source, bound and rows; the slot, the Worn
// value and the OptionId are the same. The bands meet without gap or overlap, so a level matches
// one row and the order of the rows decides nothing. The figures are fixed per band and step at
// its edge: level 24 has the bazooka, level 25 an Attack of 10000, level 199 still 100000 and
// level 200 already 200000. OptionSource::None fits rows that name no option, and kNoBound fits a
// first row that starts with upTo.
constexpr ItemTable kLauncherTable{"LauncherTable", SlotId::Weapon, Worn::Weapon, OptionSource::None,
                                   OptionId::Armor, kNoBound,       false,        kLauncherRows};

} // namespace vsc
