// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/table_cases.h"
#include "catalogue/tables.h"

namespace vsc::test {
namespace {

// Philar at level 1, as the window opens: a shirt, trousers and a cap, nothing else.
TEST(StartupEquipment, PhilarAtLevelOneWearsShirtTrousersAndCap) {
    auto calc = shownCalc();
    ASSERT_EQ(calc->characterId(), kPhilar);
    ASSERT_EQ(calc->text(FieldId::Level), "1");
    EXPECT_EQ(calc->item(SlotId::Armor), (named("TShirt", {.Weight = 1, .Defence = 5})));
    EXPECT_EQ(calc->item(SlotId::Pants), (named("Leather Pants", {.Weight = 1, .Defence = 5})));
    EXPECT_EQ(calc->item(SlotId::Helm), (named("Sports Cap", {.Weight = 1, .Defence = 5})));
    for (SlotId s : {SlotId::Boots, SlotId::Necklace, SlotId::Belt, SlotId::Gloves, SlotId::Ring,
                     SlotId::Shield, SlotId::Weapon})
        EXPECT_EQ(calc->item(s), sItem{}) << kSlotNames[index(s)];
    EXPECT_EQ(calc->text(FieldId::Defence), "115");
    EXPECT_EQ(calc->text(FieldId::Weight), "3");
    // The background, then in the order of the pass each 32 x 32 icon one pixel inside its cell.
    const std::vector<DollDrawing> drawn{{"statcalc.bmp", 0, 0},
                                         {"images\\armor001.bmp", 104, 114},
                                         {"images\\pants001.bmp", 104, 178},
                                         {"images\\cap001.bmp", 104, 11}};
    EXPECT_EQ(calc->paperDoll().drawings(), drawn);
}

// A level field without digits reads as 0: the first items of the tables without a lowest level.
TEST(StartupEquipment, EmptyLevelStillDresses) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Level, "");
    EXPECT_EQ(calc->item(SlotId::Armor).Name, "TShirt");
    EXPECT_EQ(calc->item(SlotId::Pants).Name, "Leather Pants");
    EXPECT_EQ(calc->item(SlotId::Helm).Name, "Sports Cap");
    EXPECT_EQ(calc->paperDoll().drawings().size(), 4u);
}

// The ends of the 32-bit range take the first and the last bands.
TEST(StartupEquipment, ExtremeLevelsTakeTheOuterBands) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Level, "-2147483648");
    EXPECT_EQ(calc->item(SlotId::Armor).Name, "TShirt");
    EXPECT_EQ(calc->item(SlotId::Pants).Name, "Leather Pants");
    EXPECT_EQ(calc->item(SlotId::Helm).Name, "Sports Cap");
    EXPECT_EQ(calc->paperDoll().drawings().size(), 4u);

    calc->writeText(FieldId::Level, "2147483647");
    const std::pair<SlotId, const char*> top[] = {
        {SlotId::Armor, "Sun Armor"},   {SlotId::Pants, "Silk Pants"},        {SlotId::Boots, "Moon Boots"},
        {SlotId::Helm, "Sun Cap"},      {SlotId::Necklace, "Venus Necklace"}, {SlotId::Belt, "Sun Belt"},
        {SlotId::Gloves, "Sun Gloves"}, {SlotId::Ring, "Venus Ring"},         {SlotId::Shield, "Sun Shield"}};
    for (const auto& [slot, name] : top)
        EXPECT_EQ(calc->item(slot).Name, name) << kSlotNames[index(slot)];
}

} // namespace
} // namespace vsc::test

namespace vsc::test {
namespace {

TEST(Icons, AnItemNameGivesTheIconItsRowDraws) {
    EXPECT_EQ(iconOf("TShirt"), "images\\armor001.bmp");
    EXPECT_EQ(iconOf("Silver Shield"), "images\\shield004.bmp");
    EXPECT_EQ(iconOf(""), "");
    EXPECT_EQ(iconOf("No Such Thing"), "");
}

} // namespace
} // namespace vsc::test
