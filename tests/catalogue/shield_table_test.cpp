// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/table_cases.h"

namespace vsc::test {
namespace {

constexpr uint32_t kAll = kAnyCharacter;
constexpr uint32_t kPair = kChars18; // Vuduz and Philar
constexpr uint32_t kRest = kNotChars18;
// Closes the highest bands at a finite level: the Sun Shield row runs from 640 up to and including
// this one.
constexpr int32_t kTop = 100000;

// The arguments come in the order defence, pow, weight, but the designated initialisers must
// follow the order in which Figures declares its members. Swapping two arguments still compiles,
// as all three are int32_t.
Figures shield(int32_t defence, int32_t pow, int32_t weight) {
    return {.Weight = weight, .Defence = defence, .Pow = pow};
}

// The bands below give only a name, so the picture and figures expected for a shield come from its
// row here. A name must be spelled the same in both tables. Two shields may share a picture, as
// Silver Shield and War Shield do, so the picture alone does not tell them apart.
const Item kShields[] = {
    {"Leather Buckler", "images\\shield001.bmp", shield(20, 0, 5)},
    {"Small Leather Buckler", "images\\shield001.bmp", shield(40, 0, 5)},
    {"Bronze Shield", "images\\shield002.bmp", shield(80, 0, 10)},
    {"Bronze Shield of Argus", "images\\shield002.bmp", shield(150, 0, 10)},
    {"Steel Shield", "images\\shield003.bmp", shield(200, 0, 15)},
    {"Steel Shield of Hymar", "images\\shield003.bmp", shield(500, 0, 15)},
    {"Silver War Shield", "images\\shield009.bmp", shield(1000, 0, 15)},
    {"Silver Shield", "images\\shield004.bmp", shield(1500, 0, 15)},
    {"War Shield", "images\\shield004.bmp", shield(2000, 0, 15)},
    {"Gold Shield", "images\\shield005.bmp", shield(2500, 0, 15)},
    {"Large Gold Shield", "images\\shield006.bmp", shield(3000, 0, 20)},
    {"Mithril Shield", "images\\shield007.bmp", shield(3000, 300, 20)},
    {"Great Shield", "images\\shield008.bmp", shield(4000, 400, 20)},
    {"Gladiator Shield", "images\\shield010.bmp", shield(6000, 400, 25)},
    {"Artemis Shield", "images\\shield011.bmp", shield(7000, 450, 25)},
    {"Crystal Shield", "images\\shield012.bmp", shield(8000, 400, 25)},
    {"Dragon Shield", "images\\shield013.bmp", shield(10000, 500, 25)},
    {"Moon Shield", "images\\shield014.bmp", shield(15000, 500, 30)},
    {"Sun Shield", "images\\shield015.bmp", shield(20000, 500, 30)},
    {"A-Vend Shield", "images\\avendshield.bmp", shield(50000, 0, 30)},
    {"C-Vend Shield", "images\\cvendshield.bmp", shield(40000, 0, 30)},
    {"E-Vend Shield", "images\\evendshield.bmp", shield(30000, 0, 30)},
    {"Sigrium Shield", "images\\sigriumshield.bmp", shield(35000, 0, 30)},
};

// Both level limits are inclusive, so neighbouring rows meet without a gap: 44 ends Leather
// Buckler and 45 starts the next. An empty name means that no shield is worn. Where opt() appears,
// the row holds for that option only; 7 is a number with no shield of its own and must give an
// empty slot. From 600 on only option 0 changes at 640, which is why options 1 to 4 need a single
// row each up to kTop.
const Band kShieldBands[] = {
    {kAll, -1000, 19, ""},
    // Every character but Vuduz and Philar.
    {kRest, 20, 44, "Leather Buckler"},
    {kRest, 45, 64, "Small Leather Buckler"},
    {kRest, 65, 84, "Bronze Shield"},
    {kRest, 85, 104, "Bronze Shield of Argus"},
    {kRest, 105, 134, "Steel Shield"},
    {kRest, 135, 164, "Steel Shield of Hymar"},
    {kRest, 165, 194, "Silver War Shield"},
    {kRest, 195, 234, "Silver Shield"},
    {kRest, 235, 274, "War Shield"},
    {kRest, 275, 314, "Gold Shield"},
    {kRest, 315, 364, "Large Gold Shield"},
    {kRest, 365, 399, "Mithril Shield"},
    {kRest, 400, 439, "Great Shield"},
    {kRest, 440, 479, "Gladiator Shield"},
    {kRest, 480, 519, "Artemis Shield"},
    {kRest, 520, 559, "Crystal Shield"},
    {kRest, 560, 599, "Dragon Shield", opt(0)},
    {kRest, 560, 599, "A-Vend Shield", opt(1)},
    {kRest, 560, 599, "C-Vend Shield", opt(2)},
    {kRest, 560, 599, "E-Vend Shield", opt(3)},
    {kRest, 560, 599, "Sigrium Shield", opt(4)},
    {kRest, 560, 599, "", opt(7)},
    // Vuduz and Philar.
    {kPair, 20, 194, ""},
    {kPair, 195, 364, "Silver Shield"},
    {kPair, 365, 599, "Mithril Shield"},
    // Everyone.
    {kAll, 600, 639, "Moon Shield", opt(0)},
    {kAll, 640, kTop, "Sun Shield", opt(0)},
    {kAll, 600, kTop, "A-Vend Shield", opt(1)},
    {kAll, 600, kTop, "C-Vend Shield", opt(2)},
    {kAll, 600, kTop, "E-Vend Shield", opt(3)},
    {kAll, 600, kTop, "Sigrium Shield", opt(4)},
    {kAll, 600, kTop, "", opt(7)},
};

TEST(ShieldTable, Bands) {
    expectBands(kShieldBands, kShields, SlotId::Shield, OptionId::Shield, Worn::Shield);
}

// Named characters at the levels where Vuduz and Philar part from the others.
TEST(ShieldTable, NamedCharactersAtTheirEdges) {
    // Each spot is a character, a level, an option and the expected name. The option starts to
    // matter at 560 for most characters but at 600 for Vuduz and Philar. So at 599 option 7 leaves
    // Lavita with nothing, while Vuduz keeps the Mithril Shield, and Philar with option 4 gets the
    // Sigrium Shield only from 600.
    const Spot spots[] = {
        {kCanon, 19, 0, ""},
        {kCanon, 20, 0, "Leather Buckler"},
        {kPhilar, 194, 0, ""},
        {kPhilar, 195, 0, "Silver Shield"},
        {kCanon, 194, 0, "Silver War Shield"},
        {kVuduz, 364, 0, "Silver Shield"},
        {kVuduz, 365, 0, "Mithril Shield"},
        {kCanon, 364, 0, "Large Gold Shield"},
        {kVuduz, 599, 0, "Mithril Shield"},
        {kDestino, 559, 0, "Crystal Shield"},
        {kDestino, 560, 0, "Dragon Shield"},
        {kDestino, 560, 1, "A-Vend Shield"},
        {kPhilar, 560, 1, "Mithril Shield"},
        {kPhilar, 600, 0, "Moon Shield"},
        {kPhilar, 600, 4, "Sigrium Shield"},
        {kPhilar, 599, 4, "Mithril Shield"},
        {kLavita, 640, 0, "Sun Shield"},
        {kVuduz, 640, 3, "E-Vend Shield"},
        {kLavita, 700, 7, ""},
        {kLavita, 599, 7, ""},
        {kVuduz, 599, 7, "Mithril Shield"},
    };
    expectSpots(spots, kShields, SlotId::Shield, OptionId::Shield, Worn::Shield);
}

// Kitara goes with the characters that carry a shield early, unlike the armour tables' grouping.
TEST(ShieldTable, KitaraCarriesAShieldFromTwenty) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Kitara");
    calc->writeText(FieldId::Level, "20");
    EXPECT_EQ(calc->item(SlotId::Shield).Name, "Leather Buckler");
    // The level stays at 20 and is not written again, so the change of character alone has to work
    // out the shield anew and clear the Leather Buckler.
    calc->writeText(FieldId::Character, "Philar");
    EXPECT_EQ(calc->item(SlotId::Shield), sItem{});
}

// The armour option never changes the shield; the shield flag off empties it at any level.
TEST(ShieldTable, OnlyItsOwnOptionAndFlagCount) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Destino");
    calc->writeText(FieldId::Level, "560");
    // Option 1 of the shield itself would give the A-Vend Shield at this level, so a mix-up of the
    // two options would show in the name.
    calc->chooseOption(OptionId::Armor, 1);
    EXPECT_EQ(calc->item(SlotId::Shield).Name, "Dragon Shield");
    calc->writeText(FieldId::Character, "Philar"); // no weapon whose formula could follow Defence
    calc->writeText(FieldId::Level, "700");
    ASSERT_EQ(calc->item(SlotId::Shield).Name, "Sun Shield");
    // Both totals are read while the Sun Shield is still worn and after the last change of
    // character and level. Read any earlier, the differences below would include more than the
    // shield.
    const int32_t defence = num(*calc, FieldId::Defence);
    const int32_t weight = num(*calc, FieldId::Weight);
    const Cell c = kCells[index(Worn::Shield)];
    // Adding 17 puts the click well inside the cell instead of on its corner. The assertion after
    // it makes sure that the click did take the shield off before the totals are compared.
    calc->Image1MouseUp(MouseButton::Left, c.x + 17, c.y + 17);
    ASSERT_FALSE(calc->worn(Worn::Shield));
    EXPECT_EQ(calc->item(SlotId::Shield), sItem{});
    EXPECT_EQ(anyDrawingAt(*calc, c), 0);
    // "Sun Shield": Defence 20000, Pow 500 (5000 more Defence through TotalPow), Weight 30.
    EXPECT_EQ(num(*calc, FieldId::Defence), defence - 20000 - 5000);
    EXPECT_EQ(num(*calc, FieldId::Weight), weight - 30);
}

} // namespace
} // namespace vsc::test
