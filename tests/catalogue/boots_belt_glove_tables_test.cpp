// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/table_cases.h"

namespace vsc::test {
namespace {

// Checks which boots, belt and gloves the calculator puts on for a level, character group and
// option, and that their figures reach the sheet. For each slot one array holds the items with
// icon and figures, and a second holds level bands that point into the first by name, so a name
// must be spelled and capitalised alike in both. The band tests walk whole tables, the
// named-character test picks single levels where a threshold or a group matters, and the last test
// takes the three pieces off and compares the totals.
constexpr uint32_t kAll = kAnyCharacter;
constexpr uint32_t kSome = kChars158; // Vuduz, Kitara, Philar
// kSome and kRest must not overlap. Where the groups part, the band lists give each its own rows,
// and a character in both would be expected to wear two items at one level, such as Bronze Boots
// and Steel boots at 65.
constexpr uint32_t kRest = kNotChars158;
// A finite end for the open top bands. It has to stay above the level where the last of them
// starts: 600 for boots, 550 for belts and 545 for gloves.
constexpr int32_t kTop = 100000;

// The three arguments have the same type, so a swapped pair still compiles; boots(250, 190, 3) is
// Defence 250, Dex 190, Weight 3. Designated initialisers must follow the order in which Figures
// declares its members, which is why Weight comes first here but last in the parameters.
Figures boots(int32_t defence, int32_t dex, int32_t weight) {
    return {.Weight = weight, .Defence = defence, .Dex = dex};
}
// Same shape as boots(), but the second number goes to Pow: belt(200, 180, 3) gives Pow 180 and
// leaves Dex at its default.
Figures belt(int32_t defence, int32_t pow, int32_t weight) {
    return {.Weight = weight, .Defence = defence, .Pow = pow};
}
// Here the second number is Attack, so gloves(125, 75, 2) raises Attack by 75 and touches neither
// Dex nor Pow.
Figures gloves(int32_t defence, int32_t attack, int32_t weight) {
    return {.Weight = weight, .Defence = defence, .Attack = attack};
}

// The four boots reached through options 1 to 4 have Dex 0 and less Defence than the Defense Boots
// of option 0, so choosing one lowers both figures for a character in kRest.
const Item kBoots[] = {
    {"Leather boots", "images\\boots001.bmp", boots(5, 10, 1)},
    {"Bronze Boots", "images\\boots002.bmp", boots(25, 40, 1)},
    {"Steel boots", "images\\boots003.bmp", boots(50, 80, 2)},
    {"Silver Boots", "images\\boots004.bmp", boots(100, 120, 2)},
    {"Gold boots", "images\\boots005.bmp", boots(175, 160, 2)},
    {"Mithril Boots", "images\\boots006.bmp", boots(250, 190, 3)},
    {"Crystal boots", "images\\boots007.bmp", boots(300, 220, 3)},
    {"Dragon boots", "images\\boots008.bmp", boots(750, 260, 5)},
    {"Moon Boots", "images\\boots009.bmp", boots(1500, 300, 5)},
    {"Speed Boots", "images\\boots010.bmp", boots(3000, 350, 7)},
    {"Power Boots", "images\\boots011.bmp", boots(6000, 400, 7)},
    {"Defense Boots", "images\\boots012.bmp", boots(12000, 500, 10)},
    {"A-Vend Boots", "images\\avendboots.bmp", boots(9000, 0, 10)},
    {"C-Vend Boots", "images\\cvendboots.bmp", boots(7000, 0, 10)},
    {"E-Vend Boots", "images\\evendboots.bmp", boots(6000, 0, 10)},
    {"Sigrium Boots", "images\\sigriumboots.bmp", boots(8000, 0, 10)},
};

// The groups share rows up to level 34 and part at 35. kSome skips every second step or more: at
// 250 it still has Mithril Boots while kRest moves on to Crystal boots. Option 0 at 600 needs a
// row per group, because kSome keeps its Moon Boots there; options 1 to 4 and the empty option 7
// are the same for both.
const Band kBootBands[] = {
    {kAll, -1000, 2, ""},
    {kAll, 3, 34, "Leather boots"},
    {kRest, 35, 64, "Bronze Boots"},
    {kRest, 65, 114, "Steel boots"},
    {kRest, 115, 154, "Silver Boots"},
    {kRest, 155, 204, "Gold boots"},
    {kRest, 205, 249, "Mithril Boots"},
    {kRest, 250, 309, "Crystal boots"},
    {kRest, 310, 379, "Dragon boots"},
    {kRest, 380, 449, "Moon Boots"},
    {kRest, 450, 519, "Speed Boots"},
    {kRest, 520, 599, "Power Boots"},
    {kRest, 600, kTop, "Defense Boots", opt(0)},
    {kSome, 35, 114, "Bronze Boots"},
    {kSome, 115, 204, "Silver Boots"},
    {kSome, 205, 379, "Mithril Boots"},
    {kSome, 380, 599, "Moon Boots"},
    {kSome, 600, kTop, "Moon Boots", opt(0)},
    {kAll, 600, kTop, "A-Vend Boots", opt(1)},
    {kAll, 600, kTop, "C-Vend Boots", opt(2)},
    {kAll, 600, kTop, "E-Vend Boots", opt(3)},
    {kAll, 600, kTop, "Sigrium Boots", opt(4)},
    {kAll, 600, kTop, "", opt(7)},
};

// Pow stops rising at 300 with the Dragon Belt; the Moon and Sun Belts differ from it in Defence,
// and the Sun Belt in weight as well.
const Item kBelts[] = {
    {"Leather Belt", "images\\belt001.bmp", belt(5, 50, 1)},
    {"Bronze Belt", "images\\belt002.bmp", belt(15, 100, 1)},
    {"Steel Belt", "images\\belt003.bmp", belt(75, 150, 2)},
    {"Silver Belt", "images\\belt004.bmp", belt(200, 180, 3)},
    {"Gold Belt", "images\\belt005.bmp", belt(400, 210, 3)},
    {"Mithril Belt", "images\\belt006.bmp", belt(850, 240, 5)},
    {"Crystal Belt", "images\\belt007.bmp", belt(2250, 270, 7)},
    {"Dragon Belt", "images\\belt008.bmp", belt(4500, 300, 7)},
    {"Moon Belt", "images\\belt009.bmp", belt(7000, 300, 7)},
    {"Sun Belt", "images\\belt010.bmp", belt(12500, 300, 10)},
    {"A-Vend Belt", "images\\avendbelt.bmp", belt(10000, 0, 10)},
    {"C-Vend Belt", "images\\cvendbelt.bmp", belt(7000, 0, 10)},
    {"E-Vend Belt", "images\\evendbelt.bmp", belt(6000, 0, 10)},
    {"Sigrium Belt", "images\\sigriumbelt.bmp", belt(8000, 0, 10)},
};

// The groups differ from 95 to 499 only. At 95 kSome goes straight to the Silver Belt while kRest
// gets the Steel Belt, and from 500 one set of rows serves both, option 0 included. When a
// threshold moves, the end of one row and the start of the next have to move together, or a level
// falls in a gap or in two rows.
const Band kBeltBands[] = {
    {kAll, -1000, 24, ""},
    {kAll, 25, 49, "Leather Belt"},
    {kAll, 50, 94, "Bronze Belt"},
    {kRest, 95, 174, "Steel Belt"},
    {kRest, 175, 284, "Silver Belt"},
    {kRest, 285, 349, "Gold Belt"},
    {kRest, 350, 399, "Mithril Belt"},
    {kRest, 400, 449, "Crystal Belt"},
    {kRest, 450, 499, "Dragon Belt"},
    {kSome, 95, 349, "Silver Belt"},
    {kSome, 350, 499, "Mithril Belt"},
    {kAll, 500, 549, "Moon Belt"},
    {kAll, 550, kTop, "Sun Belt", opt(0)},
    {kAll, 550, kTop, "A-Vend Belt", opt(1)},
    {kAll, 550, kTop, "C-Vend Belt", opt(2)},
    {kAll, 550, kTop, "E-Vend Belt", opt(3)},
    {kAll, 550, kTop, "Sigrium Belt", opt(4)},
    {kAll, 550, kTop, "", opt(7)},
};

// Steel and Silver Gloves have equal Defence (25) and weight (2), so name, icon and Attack (10
// against 20) are what tells them apart.
const Item kGloves[] = {
    {"Leather gloves", "images\\gloves001.bmp", gloves(5, 0, 1)},
    {"Bronze gloves", "images\\gloves002.bmp", gloves(10, 5, 1)},
    {"Steel Gloves", "images\\gloves003.bmp", gloves(25, 10, 2)},
    {"Silver Gloves", "images\\gloves004.bmp", gloves(25, 20, 2)},
    {"Gold Gloves", "images\\gloves005.bmp", gloves(50, 40, 2)},
    {"Mithril Gloves", "images\\gloves006.bmp", gloves(125, 75, 2)},
    {"Crystal Gloves", "images\\gloves007.bmp", gloves(300, 150, 3)},
    {"Dragon Gloves", "images\\gloves008.bmp", gloves(500, 300, 5)},
    {"Moon Gloves", "images\\gloves009.bmp", gloves(1000, 500, 5)},
    {"Sun Gloves", "images\\gloves010.bmp", gloves(2000, 750, 5)},
    {"A-Vend Gloves", "images\\avendgloves.bmp", gloves(12000, 0, 5)},
    {"C-Vend Gloves", "images\\cvendgloves.bmp", gloves(10000, 0, 5)},
    {"E-Vend Gloves", "images\\evendgloves.bmp", gloves(8000, 0, 5)},
    {"Sigrium Gloves", "images\\sigriumgloves.bmp", gloves(11000, 0, 5)},
};

// The groups part at 15 and meet again at 445. Options begin to count at 545, lower than for belts
// and boots, so at level 545 the gloves already follow their option while the other two slots do
// not.
const Band kGloveBands[] = {
    {kAll, -1000, 4, ""},
    {kAll, 5, 14, "Leather gloves"},
    {kRest, 15, 24, "Bronze gloves"},
    {kRest, 25, 74, "Steel Gloves"},
    {kRest, 75, 134, "Silver Gloves"},
    {kRest, 135, 184, "Gold Gloves"},
    {kRest, 185, 259, "Mithril Gloves"},
    {kRest, 260, 374, "Crystal Gloves"},
    {kRest, 375, 444, "Dragon Gloves"},
    {kSome, 15, 74, "Bronze gloves"},
    {kSome, 75, 184, "Silver Gloves"},
    {kSome, 185, 444, "Mithril Gloves"},
    {kAll, 445, 544, "Moon Gloves"},
    {kAll, 545, kTop, "Sun Gloves", opt(0)},
    {kAll, 545, kTop, "A-Vend Gloves", opt(1)},
    {kAll, 545, kTop, "C-Vend Gloves", opt(2)},
    {kAll, 545, kTop, "E-Vend Gloves", opt(3)},
    {kAll, 545, kTop, "Sigrium Gloves", opt(4)},
    {kAll, 545, kTop, "", opt(7)},
};

// The item array goes along with the bands because a band carries only a name. The slot, option
// and worn identifiers must all mean the same piece; they are separate enums, so the compiler does
// not notice a mismatch between them.
TEST(BootsBeltGloveTables, BootBands) {
    expectBands(kBootBands, kBoots, SlotId::Boots, OptionId::Boots, Worn::Boots);
}

TEST(BootsBeltGloveTables, BeltBands) {
    expectBands(kBeltBands, kBelts, SlotId::Belt, OptionId::Belt, Worn::Belt);
}

TEST(BootsBeltGloveTables, GloveBands) {
    expectBands(kGloveBands, kGloves, SlotId::Gloves, OptionId::Gloves, Worn::Gloves);
}

// Named characters at the levels where their groups part.
TEST(BootsBeltGloveTables, NamedCharactersAtTheirEdges) {
    // Each entry is character, level, option and expected name. Kitara is in kSome and Jarexx in
    // kRest, so level 500 gives Moon Boots to one and Speed Boots to the other. The pair 599 and
    // 600 with option 2 shows that the option is ignored below 600 and then overrides the group
    // difference.
    const Spot boots[] = {
        {kCanon, 2, 0, ""},
        {kCanon, 3, 0, "Leather boots"},
        {kKitara, 500, 0, "Moon Boots"},
        {kJarexx, 500, 0, "Speed Boots"},
        {kKitara, 600, 0, "Moon Boots"},
        {kJarexx, 600, 0, "Defense Boots"},
        {kJarexx, 599, 2, "Power Boots"},
        {kJarexx, 600, 2, "C-Vend Boots"},
        {kKitara, 600, 2, "C-Vend Boots"},
    };
    expectSpots(boots, kBoots, SlotId::Boots, OptionId::Boots, Worn::Boots);
    // Level 100 lies where the groups part: Philar has the Silver Belt, Sadad the Steel Belt.
    // Option 3 changes nothing at 549 and picks the E-Vend Belt one level later.
    const Spot belts[] = {
        {kCanon, 3, 0, ""},
        {kPhilar, 24, 0, ""},
        {kPhilar, 25, 0, "Leather Belt"},
        {kPhilar, 100, 0, "Silver Belt"},
        {kSadad, 100, 0, "Steel Belt"},
        {kSadad, 549, 3, "Moon Belt"},
        {kSadad, 550, 3, "E-Vend Belt"},
    };
    expectSpots(belts, kBelts, SlotId::Belt, OptionId::Belt, Worn::Belt);
    // At 300 Vuduz is in the 185 to 444 row of kSome and Destino in the 260 to 374 row of kRest.
    // Option 1 starts to matter between 544 and 545.
    const Spot gloves[] = {
        {kCanon, 3, 0, ""},
        {kCanon, 4, 0, ""},
        {kCanon, 5, 0, "Leather gloves"},
        {kVuduz, 300, 0, "Mithril Gloves"},
        {kDestino, 300, 0, "Crystal Gloves"},
        {kDestino, 544, 1, "Moon Gloves"},
        {kDestino, 545, 1, "A-Vend Gloves"},
    };
    expectSpots(gloves, kGloves, SlotId::Gloves, OptionId::Gloves, Worn::Gloves);
}

// What the boots, belt and gloves give reaches the sheet (Dex, Pow and Attack), and leaves it with
// their worn flags.
TEST(BootsBeltGloveTables, TheirBonusesReachTheTotals) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Vuduz");
    calc->writeText(FieldId::Level, "300");
    // The amounts subtracted at the end belong to these three items, so the test stops here if the
    // tables give Vuduz others at level 300.
    ASSERT_EQ(calc->item(SlotId::Boots).Name, "Mithril Boots");
    ASSERT_EQ(calc->item(SlotId::Belt).Name, "Silver Belt");
    ASSERT_EQ(calc->item(SlotId::Gloves).Name, "Mithril Gloves");
    // The totals are read before the first click, because each click below changes them.
    const int32_t dex = num(*calc, FieldId::TotalDex);
    const int32_t pow = num(*calc, FieldId::TotalPow);
    const int32_t attack = num(*calc, FieldId::Attack);
    const int32_t defence = num(*calc, FieldId::Defence);
    const int32_t weight = num(*calc, FieldId::Weight);
    for (Worn w : {Worn::Boots, Worn::Belt, Worn::Gloves}) {
        const Cell c = kCells[index(w)];
        // The offset of 17 puts the click inside the cell, away from its corner.
        calc->Image1MouseUp(MouseButton::Left, c.x + 17, c.y + 17);
        EXPECT_FALSE(calc->worn(w));
        EXPECT_EQ(anyDrawingAt(*calc, c), 0);
    }
    EXPECT_EQ(calc->item(SlotId::Boots), sItem{});
    EXPECT_EQ(calc->item(SlotId::Belt), sItem{});
    EXPECT_EQ(calc->item(SlotId::Gloves), sItem{});
    // Dex falls by the boots' 190, Pow by the belt's 180 and Attack by the gloves' 75. Each total
    // loses the figure of one piece, so a bonus booked under the wrong heading would show.
    EXPECT_EQ(num(*calc, FieldId::TotalDex), dex - 190);
    EXPECT_EQ(num(*calc, FieldId::TotalPow), pow - 180);
    EXPECT_EQ(num(*calc, FieldId::Attack), attack - 75);
    // 250, 200 and 125 are the Defence of boots, belt and gloves. The total falls by a further
    // 1800 beyond what the items list as Defence.
    EXPECT_EQ(num(*calc, FieldId::Defence), defence - 250 - 1800 - 200 - 125);
    EXPECT_EQ(num(*calc, FieldId::Weight), weight - 3 - 3 - 2);
}

} // namespace
} // namespace vsc::test
