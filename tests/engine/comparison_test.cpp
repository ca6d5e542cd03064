// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing with a reference, and previews of what an event would change.
#include <gtest/gtest.h>

#include "engine/comparison.h"
#include "engine/preview.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

size_t slot(FieldId id) {
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        if (kComparedFields[i] == id)
            return i;
    return kComparedFields.size();
}

// Differences are taken as the sheet reads each field, in 64 bits: nothing wraps at the 32-bit edges.
TEST(Comparison, DifferencesNeverWrapAround) {
    std::array<std::string, kFieldCount> now{}, then{};
    now[index(FieldId::TotalStr)] = "2147483647";
    then[index(FieldId::TotalStr)] = "-2147483648";
    now[index(FieldId::Attack)] = "-2147483648";
    then[index(FieldId::Attack)] = "2147483647";
    now[index(FieldId::HP)] = " 12abc";      // read as 12
    then[index(FieldId::HP)] = "";           // read as 0
    now[index(FieldId::MP)] = "99999999999"; // wraps as the sheet reads it: 1215752191
    const Differences d = differences(now, then);
    EXPECT_EQ(d[slot(FieldId::TotalStr)], 4294967295LL);
    EXPECT_EQ(d[slot(FieldId::Attack)], -4294967295LL);
    EXPECT_EQ(d[slot(FieldId::HP)], 12);
    EXPECT_EQ(d[slot(FieldId::MP)], 1215752191);
    EXPECT_EQ(d[slot(FieldId::Defence)], 0);
}

TEST(Comparison, TheReferenceIsFrozenWhenPinned) {
    auto calc = shownCalc();
    Comparison comparison;
    EXPECT_FALSE(comparison.against(*calc));
    comparison.pin(*calc);
    calc->Button1Click(); // Philar: 8 Strength a point
    const Differences d = *comparison.against(*calc);
    EXPECT_EQ(d[slot(FieldId::TotalStr)], 8);
    EXPECT_EQ(d[slot(FieldId::Attack)], 80);
    EXPECT_EQ(d[slot(FieldId::BonusPointsLeft)], -1);
    EXPECT_EQ(comparison.reference()->fields[index(FieldId::TotalStr)], "10");
    EXPECT_EQ(comparison.reference()->worn[index(Worn::Armor)].Name, "TShirt");
    EXPECT_EQ(comparison.reference()->worn[index(Worn::Ring1)], sItem{}); // no ring before level 30
    comparison.clear();
    EXPECT_FALSE(comparison.against(*calc));
}

// The reference of an opened file is the sheet File > Open makes of it from the start-up sheet.
TEST(Comparison, AnOpenedFileIsComparedAsItWouldOpen) {
    auto opened = shownCalc();
    SheetInputs in = opened->inputs();
    in.texts[0] = "Kitara";
    in.texts[1] = "600";
    in.texts[4] = "40";
    opened->applyInputs(in);
    Comparison comparison;
    comparison.pinOpened(in);
    EXPECT_EQ(comparison.reference()->fields, opened->state().fields);
    const Differences none = *comparison.against(*opened);
    for (int64_t d : none)
        EXPECT_EQ(d, 0);
}

TEST(Preview, APlusButtonShowsWhatItWouldChangeAndChangesNothing) {
    auto calc = shownCalc();
    const SheetState before = calc->snapshot();
    const Preview p = preview(
        *calc, [](StatCalc& c) { c.Button1Click(); }, Comparison{});
    EXPECT_EQ(describeChanges(p.change), "Attack +80, Total Strength +8, Bonus points left -1");
    EXPECT_FALSE(p.reference);
    EXPECT_TRUE(calc->state() == before);
    const Preview nothing = preview(
        *calc, [](StatCalc& c) { c.Button2Click(); }, Comparison{});
    EXPECT_EQ(describePreview(nothing, false), "");
}

TEST(Preview, AMenuItemNamesTheItemItWouldGiveAndTheReference) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "600");
    Comparison comparison;
    comparison.pin(*calc);
    const Preview p = preview(
        *calc, [](StatCalc& c) { c.HelmClick(4); }, comparison, Worn::Helm);
    EXPECT_EQ(p.item.Name, "Sigrium Helmet");
    const std::string text = describePreview(p, true);
    EXPECT_EQ(text.rfind("Sigrium Helmet: ", 0), 0u) << text;
    EXPECT_NE(text.find("Defence +"), std::string::npos) << text;
    EXPECT_NE(text.find("; against the reference: Defence +"), std::string::npos) << text;
    // A ring's preview names that ring's own item, whatever the shared Ring record holds.
    const Preview ring = preview(
        *calc, [](StatCalc& c) { c.Ring3Click(2); }, comparison, Worn::Ring3);
    EXPECT_EQ(ring.item.Name, "Eternity Ring");
    // Choosing what is already chosen changes nothing and says so against the reference.
    const Preview same = preview(
        *calc, [](StatCalc& c) { c.HelmClick(0); }, comparison, Worn::Helm);
    EXPECT_EQ(describeChanges(same.change), "");
    EXPECT_NE(describePreview(same, true).find("the same as the reference"), std::string::npos);
}

// A preview is the event itself on a copy, no pass more or less: on a sheet whose formula sword
// is still carrying Defence up, every further pass would show other figures.
TEST(Preview, IsExactlyTheEventOnACopyOfASheetStillSettling) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->typeText(FieldId::Level, "600");
    calc->WeaponsClick(10);                        // Chrysaor: a fifth of the sheet's Defence
    calc->typeText(FieldId::AllocPow, "10000000"); // Defence over a billion, several passes from holding
    {
        StatCalc more(figuresOnly());
        more.restore(calc->state());
        more.Recalculate();
        ASSERT_NE(more.number(FieldId::Defence), calc->number(FieldId::Defence));
    }
    const std::pair<const char*, Event> events[] = {
        {"Button1", [](StatCalc& c) { c.Button1Click(); }},
        {"Button8", [](StatCalc& c) { c.Button8Click(); }},
        {"CheckBox4", [](StatCalc& c) { c.clickBooster(4); }},
        {"PopupHelm=4", [](StatCalc& c) { c.HelmClick(4); }},
        {"PopupWeapon=11", [](StatCalc& c) { c.WeaponsClick(11); }},
        {"Level=599", [](StatCalc& c) { c.typeText(FieldId::Level, "599"); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        StatCalc applied(figuresOnly());
        applied.restore(calc->state());
        event(applied);
        const Preview p = preview(*calc, event, Comparison{});
        EXPECT_EQ(p.change, differences(applied.state().fields, calc->state().fields));
    }
}

} // namespace
} // namespace vsc::test
