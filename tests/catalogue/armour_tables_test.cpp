// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/table_cases.h"

namespace vsc::test {
namespace {

// Short names for the character groups in the band tables below. A band row reads: who, first
// level, last level, the item expected, and in some rows the options it holds for. Rows for kAll
// cover the levels where everybody wears the same; where the groups part, the kSome and kRest rows
// each run over the same levels without a gap.
constexpr uint32_t kAll = kAnyCharacter;
constexpr uint32_t kSome = kChars158; // Vuduz, Kitara, Philar
// The characters outside kSome. A level range that is split between the groups needs rows for
// both, or one group goes without an expected item there.
constexpr uint32_t kRest = kNotChars158;
// The upper end of the open bands. Each table's last bands, those with no higher item after them,
// end here.
constexpr int32_t kTop = 100000;

// Defence comes first in the call and weight second, the reverse of the initialiser, whose names
// must follow the order in which Figures declares its members. So wear(500, 20) is a defence of
// 500 at a weight of 20. Members not named here keep their default values. Two numbers swapped in
// a row would still compile.
Figures wear(int32_t defence, int32_t weight) { return {.Weight = weight, .Defence = defence}; }

// clang-format off
const Item kArmour[] = {
    {"TShirt", "images\\armor001.bmp", wear(5, 1)},
    {"Tank Top", "images\\armor002.bmp", wear(10, 1)},
    {"Leather Vest", "images\\armor012.bmp", wear(15, 1)},
    {"Leather Shirt", "images\\armor003.bmp", wear(20, 1)},
    {"Silk Vest", "images\\armor013.bmp", wear(40, 1)},
    {"Silk Shirt", "images\\armor004.bmp", wear(60, 1)},
    {"Blouse", "images\\armor005.bmp", wear(80, 1)},
    {"Poly Vest", "images\\armor014.bmp", wear(100, 2)},
    {"Poly Shirt", "images\\armor006.bmp", wear(140, 2)},
    {"Protection Vest", "images\\armor015.bmp", wear(170, 2)},
    {"Army Shirt", "images\\armor007.bmp", wear(200, 2)},
    {"Power Vest", "images\\armor016.bmp", wear(240, 2)},
    {"Power Shirt", "images\\armor008.bmp", wear(280, 2)},
    {"Dark Shirt", "images\\armor009.bmp", wear(320, 2)},
    {"Jupiter Shirt", "images\\armor010.bmp", wear(360, 2)},
    {"Doublet", "images\\armor011.bmp", wear(400, 3)},
    {"Bronze Scale Armor", "images\\armor017.bmp", wear(500, 20)},
    {"Steel Split Armor", "images\\armor018.bmp", wear(700, 20)},
    {"Steel Plate Mail", "images\\armor019.bmp", wear(1200, 30)},
    {"Steel Brigadine Armor", "images\\armor020.bmp", wear(2000, 30)},
    {"Silver Samnite Armor", "images\\armor021.bmp", wear(4500, 40)},
    {"Silver Haramaki", "images\\armor022.bmp", wear(7000, 40)},
    {"Gold Do-maru", "images\\armor023.bmp", wear(10000, 70)},
    {"Gold Haramaki", "images\\armor024.bmp", wear(13000, 70)},
    {"Mithril Hara-ate-gawa", "images\\armor025.bmp", wear(16000, 50)},
    {"Mithril Haramaki", "images\\armor026.bmp", wear(20000, 50)},
    {"Crystal Plate Mail", "images\\armor027.bmp", wear(25000, 60)},
    {"Dragon O-Yoroi", "images\\armor028.bmp", wear(30000, 50)},
    {"Moon Armor", "images\\armor029.bmp", wear(40000, 60)},
    {"Sun Armor", "images\\armor030.bmp", wear(50000, 60)},
    {"A-Vend Armor", "images\\avendarmor.bmp", wear(75000, 60)},
    {"C-Vend Armor", "images\\cvendarmor.bmp", wear(65000, 60)},
    {"E-Vend Armor", "images\\evendarmor.bmp", wear(60000, 60)},
    {"Sigrium Armor", "images\\sigriumarmor.bmp", wear(68000, 60)},
};
// clang-format on

// clang-format off
const Band kArmourBands[] = {
    {kAll, -1000, -1, "TShirt"},
    {kAll, 0, 9, "TShirt"},
    {kAll, 10, 19, "Tank Top"},
    {kAll, 20, 29, "Leather Vest"},
    {kAll, 30, 39, "Leather Shirt"},
    {kAll, 40, 49, "Silk Vest"},
    {kAll, 50, 59, "Silk Shirt"},
    // Every other character.
    {kRest, 60, 69, "Blouse"},
    {kRest, 70, 79, "Poly Vest"},
    {kRest, 80, 89, "Poly Shirt"},
    {kRest, 90, 99, "Protection Vest"},
    {kRest, 100, 119, "Army Shirt"},
    {kRest, 120, 139, "Power Vest"},
    {kRest, 140, 159, "Power Shirt"},
    {kRest, 160, 179, "Dark Shirt"},
    {kRest, 180, 199, "Jupiter Shirt"},
    {kRest, 200, 249, "Doublet"},
    {kRest, 250, 279, "Bronze Scale Armor"},
    {kRest, 280, 309, "Steel Split Armor"},
    {kRest, 310, 339, "Steel Plate Mail"},
    {kRest, 340, 369, "Steel Brigadine Armor"},
    {kRest, 370, 399, "Silver Samnite Armor"},
    {kRest, 400, 429, "Silver Haramaki"},
    {kRest, 430, 459, "Gold Do-maru"},
    {kRest, 460, 489, "Gold Haramaki"},
    {kRest, 490, 519, "Mithril Hara-ate-gawa"},
    {kRest, 520, 549, "Mithril Haramaki"},
    {kRest, 550, 579, "Crystal Plate Mail"},
    {kRest, 580, 609, "Dragon O-Yoroi", opt(0)},
    {kRest, 610, 639, "Moon Armor", opt(0)},
    {kRest, 640, kTop, "Sun Armor", opt(0)},
    // Vuduz, Kitara and Philar.
    {kSome, 60, 369, "Blouse"},
    {kSome, 370, 489, "Silver Samnite Armor"},
    {kSome, 490, 519, "Mithril Hara-ate-gawa"},
    {kSome, 520, 549, "Mithril Haramaki"},
    {kSome, 550, 579, "Mithril Haramaki", opt(0)},
    {kSome, 550, 579, "Crystal Plate Mail", kVends | opt(7)},
    {kSome, 580, 609, "Mithril Haramaki", opt(0)},
    {kSome, 610, 639, "Moon Armor", opt(0)},
    {kSome, 640, kTop, "Sun Armor", opt(0)},
    // The option armour, for everyone.
    {kAll, 580, kTop, "A-Vend Armor", opt(1)},
    {kAll, 580, kTop, "C-Vend Armor", opt(2)},
    {kAll, 580, kTop, "E-Vend Armor", opt(3)},
    {kAll, 580, kTop, "Sigrium Armor", opt(4)},
    {kAll, 580, kTop, "", opt(7)},
};
// clang-format on

// clang-format off
const Item kTrousers[] = {
    {"Leather Pants", "images\\pants001.bmp", wear(5, 1)},
    {"Silk Pants", "images\\pants002.bmp", wear(15, 1)},
    {"Poly Pants", "images\\pants003.bmp", wear(30, 2)},
    {"Army Pants", "images\\pants004.bmp", wear(100, 2)},
    {"Dark Pants", "images\\pants005.bmp", wear(400, 3)},
    {"Jupiter Pants", "images\\pants006.bmp", wear(2500, 4)},
    {"Speed Pants", "images\\pants007.bmp", wear(7500, 5)},
    {"A-Vend Pants", "images\\avendpants.bmp", wear(18000, 5)},
    {"C-Vend Pants", "images\\cvendpants.bmp", wear(13000, 5)},
    {"E-Vend Pants", "images\\evendpants.bmp", wear(11000, 5)},
    {"Sigrium Pants", "images\\sigriumpants.bmp", wear(15000, 5)},
};
// clang-format on

// clang-format off
const Band kTrouserBands[] = {
    {kAll, -1000, -1, "Leather Pants"},
    {kAll, 0, 14, "Leather Pants"},
    {kRest, 15, 39, "Silk Pants"},
    {kRest, 40, 99, "Poly Pants"},
    {kRest, 100, 299, "Army Pants"},
    {kRest, 300, 449, "Dark Pants"},
    {kRest, 450, 599, "Jupiter Pants"},
    {kRest, 600, kTop, "Speed Pants", opt(0)},
    {kSome, 15, 599, "Silk Pants"},
    {kSome, 600, kTop, "Silk Pants", opt(0)},
    {kAll, 600, kTop, "A-Vend Pants", opt(1)},
    {kAll, 600, kTop, "C-Vend Pants", opt(2)},
    {kAll, 600, kTop, "E-Vend Pants", opt(3)},
    {kAll, 600, kTop, "Sigrium Pants", opt(4)},
    {kAll, 600, kTop, "", opt(7)},
};
// clang-format on

// clang-format off
const Item kHelmets[] = {
    {"Sports Cap", "images\\cap001.bmp", wear(5, 1)},
    {"Bronze Cap", "images\\cap002.bmp", wear(10, 1)},
    {"Steel Cap", "images\\cap003.bmp", wear(15, 1)},
    {"Silver Cap", "images\\cap004.bmp", wear(30, 2)},
    {"Gold Cap", "images\\cap005.bmp", wear(50, 2)},
    {"Mithril Cap", "images\\cap006.bmp", wear(100, 3)},
    {"Army Cap", "images\\cap007.bmp", wear(150, 3)},
    {"Basinet", "images\\cap008.bmp", wear(250, 5)},
    {"Armet", "images\\cap009.bmp", wear(750, 5)},
    {"Crystal Cap", "images\\cap010.bmp", wear(1750, 5)},
    {"Dragon Cap", "images\\cap011.bmp", wear(3500, 10)},
    {"Moon Cap", "images\\cap012.bmp", wear(7000, 10)},
    {"Sun Cap", "images\\cap013.bmp", wear(15000, 10)},
    {"A-Vend Helmet", "images\\avendhelmet.bmp", wear(27000, 10)},
    {"C-Vend Helmet", "images\\cvendhelmet.bmp", wear(19000, 10)},
    {"E-Vend Helmet", "images\\evendhelmet.bmp", wear(18000, 10)},
    {"Sigrium Helmet", "images\\sigriumhelmet.bmp", wear(22000, 10)},
};
// clang-format on

// clang-format off
const Band kHelmetBands[] = {
    {kAll, -1000, -1, "Sports Cap"},
    {kAll, 0, 29, "Sports Cap"},
    {kAll, 30, 59, "Bronze Cap"},
    {kAll, 60, 89, "Steel Cap"},
    {kRest, 90, 119, "Silver Cap"},
    {kRest, 120, 159, "Gold Cap"},
    {kRest, 160, 204, "Mithril Cap"},
    {kRest, 205, 249, "Army Cap"},
    {kRest, 250, 299, "Basinet"},
    {kRest, 300, 349, "Armet"},
    {kRest, 350, 399, "Crystal Cap"},
    {kRest, 400, 449, "Dragon Cap"},
    {kSome, 90, 159, "Silver Cap"},
    {kSome, 160, 449, "Mithril Cap"},
    {kAll, 450, 499, "Moon Cap"},
    {kAll, 500, kTop, "Sun Cap", opt(0)},
    {kAll, 500, kTop, "A-Vend Helmet", opt(1)},
    {kAll, 500, kTop, "C-Vend Helmet", opt(2)},
    {kAll, 500, kTop, "E-Vend Helmet", opt(3)},
    {kAll, 500, kTop, "Sigrium Helmet", opt(4)},
    {kAll, 500, kTop, "", opt(7)},
};
// clang-format on

TEST(ArmourTables, BodyArmourBands) {
    // The groups part at 60 and stay apart to the top. At 369 kSome still has the Blouse with a
    // defence of 80, where the others have the Steel Brigadine Armor with 2000; at 370 both have
    // the Silver Samnite Armor. From 550 to 579 kSome alone depends on the option: Mithril
    // Haramaki for option 0, Crystal Plate Mail for the others listed. From 580 the options count
    // for everyone, and 1 to 4 give the four option armours. A changed edge needs the row before
    // it and the row after it changed together.
    expectBands(kArmourBands, kArmour, SlotId::Armor, OptionId::Armor, Worn::Armor);
}

// The groups part at 15 and do not meet again except in the option trousers. kSome stays with the
// Silk Pants from 15 to the top, while the others climb through six kinds to the Speed Pants. At
// 600 with option 0 that is a defence of 15 against 7500.
TEST(ArmourTables, TrouserBands) {
    // Rows below 600 name no option, as one has no effect there: the named cases below expect Silk
    // Pants for Vuduz at 599 with option 2, and C-Vend Pants one level later. The row for option 0
    // must therefore start at the same level as those for 1 to 4.
    expectBands(kTrouserBands, kTrousers, SlotId::Pants, OptionId::Pants, Worn::Pants);
}

// Here the groups part only between 90 and 449. In that stretch kSome has two caps, the Silver Cap
// up to 159 and then the Mithril Cap, where the others go through eight. At 449 that means a
// defence of 100 against the Dragon Cap's 3500, and at 450 both groups have the Moon Cap with
// 7000.
TEST(ArmourTables, HelmetBands) {
    // The option helmets begin at 500 for everyone, so option 4 still gives the Moon Cap at 499
    // and the Sigrium Helmet at 500. The item table, the slot, the option and the worn position
    // must all belong to the same piece. The three tests share one helper, and a mixed-up argument
    // would set one piece's bands against another's figures.
    expectBands(kHelmetBands, kHelmets, SlotId::Helm, OptionId::Helm, Worn::Helm);
}

// Named characters at the levels where their groups part.
TEST(ArmourTables, NamedCharactersAtTheirEdges) {
    // clang-format off
    const Spot armour[] = {
        {kPhilar, 369, 0, "Blouse"},
        {kPhilar, 370, 0, "Silver Samnite Armor"},
        {kCanon, 369, 0, "Steel Brigadine Armor"},
        {kCanon, 579, 1, "Crystal Plate Mail"},
        {kCanon, 580, 1, "A-Vend Armor"},
        {kKitara, 560, 0, "Mithril Haramaki"},
        {kKitara, 560, 3, "Crystal Plate Mail"},
        {kVuduz, 609, 0, "Mithril Haramaki"},
        {kSadad, 609, 0, "Dragon O-Yoroi"},
    };
    // clang-format on
    expectSpots(armour, kArmour, SlotId::Armor, OptionId::Armor, Worn::Armor);
    // clang-format off
    const Spot trousers[] = {
        {kLavita, 600, 0, "Speed Pants"},
        {kVuduz, 600, 0, "Silk Pants"},
        {kVuduz, 600, 2, "C-Vend Pants"},
        {kVuduz, 599, 2, "Silk Pants"},
        {kLavita, 599, 2, "Jupiter Pants"},
    };
    // clang-format on
    expectSpots(trousers, kTrousers, SlotId::Pants, OptionId::Pants, Worn::Pants);
    // clang-format off
    const Spot helmets[] = {
        {kSadad, 499, 4, "Moon Cap"},
        {kSadad, 500, 4, "Sigrium Helmet"},
        {kPhilar, 499, 4, "Moon Cap"},
        {kPhilar, 500, 4, "Sigrium Helmet"},
        {kKitara, 449, 0, "Mithril Cap"},
        {kJarexx, 449, 0, "Dragon Cap"},
    };
    // clang-format on
    expectSpots(helmets, kHelmets, SlotId::Helm, OptionId::Helm, Worn::Helm);
}

} // namespace
} // namespace vsc::test
