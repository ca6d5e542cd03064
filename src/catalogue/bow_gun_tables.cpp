// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"
#include "catalogue/weapon_formulas.h"
#include "catalogue/weapon_rows.h"

namespace vsc {

namespace {

// The top band offers five bows but counts three, whatever the option.
// clang-format off
constexpr ItemRow kBowRows[] = {
    {upTo(4), 0, "Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 20}},
    {levels(5, 9), 0, "Composite Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 100}},
    {levels(10, 19), 0, "Recurve Short Bow", "images\\IT_W_033_I.bmp", {.Attack = 180}},
    {levels(20, 29), 0, "Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 250}},
    {levels(30, 39), 0, "Composite Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 500}},
    {levels(40, 49), 0, "Recurve Long Bow", "images\\IT_W_036_I.bmp", {.Attack = 1000}},
    {levels(50, 59), 0, "Compound Bow", "images\\IT_W_039_I.bmp", {.Attack = 1600}},
    {levels(60, 69), 0, "Kenyan Compound Bow", "images\\IT_W_039_I.bmp", {.Attack = 2700}},
    {levels(70, 79), 0, "Daikyu Bow", "images\\IT_W_039_I.bmp", {.Attack = 4000}},
    {levels(80, 99), 0, "Silver Bow", "images\\IT_W_042_I.bmp", {.Defence = 200, .Attack = 4800}},
    {levels(100, 124), 0, "Silver Daikyu", "images\\IT_W_042_I.bmp", {.Attack = 6000}},
    {levels(125, 149), 0, "Silver Bow of Durel", "images\\IT_W_042_I.bmp", {.Attack = 8000}},
    {levels(150, 174), 0, "Light Crossbow", "images\\IT_W_043_I.bmp", {.Attack = 10000}},
    {levels(175, 199), 0, "Heavy Crossbow", "images\\IT_W_043_I.bmp",
     {.Dex = 200, .Pow = 200, .Attack = 12000}},
    {levels(200, 249), 0, "Cho-Ko-Nu Bow", "images\\IT_W_043_I.bmp",
     {.Dex = 200, .Pow = 200, .Attack = 17000}},
    {levels(250, 299), 0, "Glassteel Bow", "images\\IT_W_044_I.bmp", {.Pow = 300, .Attack = 19000}},
    {levels(300, 349), 0, "Crystal Bow", "images\\IT_W_044_I.bmp", {.Pow = 500, .Attack = 20000}},
    {levels(350, 399), 0, "Rock Crystal Bow", "images\\IT_W_044_I.bmp", {.Pow = 600, .Attack = 22000}},
    {levels(400, 449).option(1), 3, "Mithril Bow", "images\\IT_W_045_I.bmp", {.Pow = 500, .Attack = 19000}},
    {levels(400, 449).option(2), 3, "Hawk Bow", "images\\IT_W_045_I.bmp", {.Pow = 600, .Attack = 21000}},
    {levels(400, 449).option(3), 3, "Quiji Bow", "images\\IT_W_045_I.bmp",
     {.Dex = 100, .Pow = 800, .Attack = 28000}},
    unlisted(levels(400, 449), 3),
    {levels(450, 499).option(1), 2, "Kevlar Bow", "images\\IT_W_046_I.bmp", {.Pow = 750, .Attack = 33000}},
    {levels(450, 499).option(2), 2, "Ionic Bow", "images\\IT_W_046_I.bmp", {.Pow = 750, .Attack = 39000}},
    unlisted(levels(450, 499), 2),
    {levels(500, 549).option(1), 3, "HeartSeeker", "images\\IT_W_045_I.bmp", {.Pow = 700, .Attack = 23000}},
    {levels(500, 549).option(2), 3, "Bow of Artemis", "images\\IT_W_047_I.bmp",
     {.Pow = 800, .Attack = 45000}},
    {levels(500, 549).option(3), 3, "Iron Bow", "images\\IT_W_048_I.bmp", {.Pow = 850, .Attack = 45000}},
    unlisted(levels(500, 549), 3),
    {levels(550, 599).option(1), 3, "Half Moon Bow", "images\\IT_W_049_I.bmp", {.Pow = 850, .Attack = 60000}},
    {levels(550, 599).option(2), 3, "Full Moon Bow", "images\\IT_W_049_I.bmp", {.Pow = 900, .Attack = 60000}},
    {levels(550, 599).option(3), 3, "New Moon Bow", "images\\IT_W_049_I.bmp",
     {.Dex = 400, .Pow = 1300, .Attack = 75000}},
    unlisted(levels(550, 599), 3),
    {from(600).option(1), 3, "Sun Bow", "images\\IT_W_051_I.bmp", {.Pow = 900, .Attack = 90000}},
    {from(600).option(2), 3, "Solar Bow", "images\\IT_W_051_I.bmp", {.Pow = 1000, .Attack = 90000}},
    {from(600).option(3), 3, "Nova Bow", "images\\IT_W_051_I.bmp",
     {.Dex = 500, .Pow = 1500, .Attack = 108000}},
    {from(600).option(10), 3, "Prismatic Bow", "images\\PrismaticBow.bmp", {}, &kPrismaticBowFormula},
    {from(600).option(11), 3, "Typhinic Bow", "images\\TyphinicBow.bmp", {}, &kTyphinicBowFormula},
    unlisted(from(600), 3),
};
// clang-format on

// The top band offers four guns and counts four, whatever the option.
// clang-format off
constexpr ItemRow kGunRows[] = {
    {upTo(19), 0, "Sig P239", "images\\IT_W_052_I.bmp", {.Attack = 30}},
    {levels(20, 39), 0, "Bereta 92fs", "images\\IT_W_053_I.bmp", {.Attack = 220}},
    {levels(40, 79), 0, "Magnum .44", "images\\IT_W_054_I.bmp", {.Attack = 600}},
    {levels(80, 99), 0, "Desert Eagle", "images\\IT_W_055_I.bmp", {.Attack = 2000}},
    {levels(100, 119), 0, "Colt", "images\\IT_W_056_I.bmp", {.Attack = 5000}},
    {levels(120, 149), 0, "Walter 38", "images\\IT_W_057_I.bmp", {.Attack = 10000}},
    {levels(150, 199), 0, "Astra 400", "images\\IT_W_058_I.bmp", {.Attack = 14000}},
    {levels(200, 249), 0, "Luger Standard", "images\\IT_W_059_I.bmp",
     {.Dex = 200, .Pow = 200, .Attack = 18000}},
    {levels(250, 299), 0, "Lugar Special", "images\\IT_W_060_I.bmp",
     {.Dex = 500, .Pow = 600, .Attack = 23000}},
    {levels(300, 349), 0, "Laser A-1", "images\\IT_W_061_I.bmp", {.Dex = 500, .Pow = 700, .Attack = 25000}},
    {levels(350, 399), 0, "Laser A-5", "images\\IT_W_061_I.bmp",
     {.Str = 100, .Dex = 600, .Pow = 700, .Attack = 30000}},
    {levels(400, 449), 0, "Laser SP", "images\\IT_W_062_I.bmp", {.Dex = 500, .Pow = 750, .Attack = 35000}},
    {levels(450, 499), 0, "Laser XT", "images\\IT_W_062_I.bmp",
     {.Str = 200, .Dex = 700, .Pow = 750, .Attack = 40000}},
    {levels(500, 549).option(1), 2, "Atomic Gun", "images\\IT_W_063_I.bmp",
     {.Dex = 500, .Pow = 800, .Attack = 45000}},
    {levels(500, 549).option(2), 2, "Atomic Ray", "images\\IT_W_063_I.bmp",
     {.Str = 300, .Dex = 800, .Pow = 800, .Attack = 53000}},
    unlisted(levels(500, 549), 2),
    {levels(550, 599).option(1), 2, "Ionic Gun", "images\\IT_W_064_I.bmp",
     {.Dex = 500, .Pow = 850, .Attack = 60000}},
    {levels(550, 599).option(2), 2, "Ionic Ray", "images\\IT_W_064_I.bmp",
     {.Str = 400, .Dex = 900, .Pow = 850, .Attack = 75000}},
    unlisted(levels(550, 599), 2),
    {from(600).option(1), 4, "Plasma Gun", "images\\IT_W_065_I.bmp",
     {.Dex = 500, .Pow = 900, .Attack = 90000}},
    {from(600).option(2), 4, "Plasma beam", "images\\IT_W_065_I.bmp",
     {.Str = 500, .Dex = 1000, .Pow = 900, .Attack = 108000}},
    {from(600).option(10), 4, "Azoth", "images\\Azoth.bmp", {}, &kAzothFormula},
    {from(600).option(11), 4, "Calabolg", "images\\Calabolg.bmp", {}, &kCalabolgFormula},
    unlisted(from(600), 4),
};
// clang-format on

} // namespace

// The rows test the weapon option, so OptionId::Armor merely fills the field and is not read.
// clearsRecord is false because EquipmentPass empties the weapon record before it picks a table.
// In a band with variants the unlisted row must come last, since it puts no limit on the option
// and would hide the bows below it. At level 420 option 2 gives "Hawk Bow" with Pow 600 and Attack
// 21000; option 7 reaches the unlisted row, which sets the count to 3 and leaves the weapon empty.
// Bands must also join without gaps, as a level between two bands would find no bow.
constexpr ItemTable kBowTable{"BowTable",      SlotId::Weapon, Worn::Weapon, OptionSource::Weapon,
                              OptionId::Armor, kNoBound,       false,        kBowRows};

// Up to level 499 the gun rows carry 0 variants, so the count stays at the 1 that EquipmentPass
// sets. At level 560 option 2 gives "Ionic Ray" with Str 400, Dex 900, Pow 850 and Attack 75000,
// and the count becomes 2; option 3 there finds no gun but still sets the count to 2. From 600 the
// option values are 1, 2, 10 and 11, so the count of 4 is not the highest option. The last two
// start from zero figures and leave the rest to their formulas. kNoBound lets even the lowest
// level reach the first row.
constexpr ItemTable kGunTable{"GunTable",      SlotId::Weapon, Worn::Weapon, OptionSource::Weapon,
                              OptionId::Armor, kNoBound,       false,        kGunRows};

} // namespace vsc
