// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet over levels: the settle rule, the item columns, the runs of gear, and the sheet
// itself left alone.
#include <gtest/gtest.h>

#include "engine/progression.h"
#include "storage/progression_csv.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

size_t column(FieldId id) {
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        if (kComparedFields[i] == id)
            return i;
    return kComparedFields.size();
}

size_t position(Worn w) {
    for (size_t p = 0; p < kProgressionPositions.size(); ++p)
        if (kProgressionPositions[p] == w)
            return p;
    return kProgressionPositions.size();
}

// Kitara at 600 with Chrysaor: the sword's Defence is a fifth of the sheet's, so the sheet's
// Defence climbs over several passes before it holds.
TEST(Progression, AFormulaWeaponSettlesOverSeveralPasses) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->WeaponsClick(10);
    const SheetState before = calc->snapshot();
    const LevelFigures row = levelOf(calc->state(), 600);
    EXPECT_TRUE(row.settled);
    EXPECT_EQ(row.items[position(Worn::Weapon)], "Chrysaor");

    // One pass after the level arrives is not yet where the sheet holds...
    StatCalc once(figuresOnly());
    once.restore(before);
    once.typeText(FieldId::Level, "600");
    const int32_t firstDefence = once.number(FieldId::Defence);
    // ...and the settled Defence is the one a further pass no longer changes.
    StatCalc settled(figuresOnly());
    settled.restore(before);
    settled.typeText(FieldId::Level, "600");
    for (int i = 0; i < 30; ++i)
        settled.Recalculate();
    const int32_t defence = row.figures[column(FieldId::Defence)];
    EXPECT_NE(firstDefence, defence);
    EXPECT_EQ(settled.number(FieldId::Defence), defence);
    EXPECT_TRUE(calc->state() == before);
}

// The copy a level's line comes from, as the gear timeline takes it too: Kitara at 600 with
// Chrysaor, her Defence held at 102643 (82115 from all else and a fifth of itself, 20528, from the
// sword), the sword's Attack 600 x Total Strength 910 / 50 = 10920. The sheet is left alone; the
// copy, settled, takes one more pass without a change.
TEST(Progression, TheSettledCopyOfALevel) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->WeaponsClick(10);
    const SheetState before = calc->snapshot();
    SettledCopy copy = settledCopyAtLevel(calc->state(), 600);
    ASSERT_TRUE(copy.calc);
    EXPECT_TRUE(copy.settled);
    EXPECT_EQ(copy.calc->text(FieldId::Level), "600");
    EXPECT_EQ(copy.calc->number(FieldId::Defence), 102643);
    const sItem sword = itemAt(*copy.calc, Worn::Weapon);
    EXPECT_EQ(sword.Name, "Chrysaor");
    EXPECT_EQ(sword.Defence, 20528);
    EXPECT_EQ(sword.Attack, 10920);
    EXPECT_EQ(levelOf(calc->state(), 600).figures[column(FieldId::Defence)], 102643);
    EXPECT_TRUE(calc->state() == before);
    EXPECT_TRUE(settle(*copy.calc));
    EXPECT_EQ(copy.calc->number(FieldId::Defence), 102643);
}

// A Defence near the 32-bit edge wraps as it feeds the sword back: it swings between a large
// and a negative figure and never holds, so the level is reported unsettled.
TEST(Progression, ADefenceThatWrapsNeverSettles) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->typeText(FieldId::Level, "600");
    calc->WeaponsClick(10);
    calc->typeText(FieldId::AllocPow, "20000000"); // Power 200 million: Defence past 2 billion
    const std::vector<LevelFigures> rows = progression(*calc, 599, 601);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].settled); // no formula sword below 600
    EXPECT_FALSE(rows[1].settled);
    EXPECT_FALSE(rows[2].settled);
    EXPECT_EQ(rows[1].items[position(Worn::Weapon)], "Chrysaor");

    // Its figures are those after exactly sixteen more passes: the swing puts fifteen and
    // sixteen passes on different sides.
    auto after = [&](int passes) {
        StatCalc copy(figuresOnly());
        copy.restore(calc->state());
        copy.typeText(FieldId::Level, "600");
        for (int i = 0; i < passes; ++i)
            copy.Recalculate();
        return copy.number(FieldId::Defence);
    };
    ASSERT_NE(after(15), after(16));
    EXPECT_EQ(rows[1].figures[column(FieldId::Defence)], after(16));
}

TEST(Progression, GearRunsFollowTheBandEdges) {
    struct Case {
        const char* who;
        int32_t from, to;
        Worn where;
        std::vector<GearRun> runs;
    };
    const Case cases[] = {
        {"Philar",
         1,
         39,
         Worn::Armor,
         {{1, 9, "TShirt"}, {10, 19, "Tank Top"}, {20, 29, "Leather Vest"}, {30, 39, "Leather Shirt"}}},
        {"Philar", 190, 200, Worn::Shield, {{190, 194, ""}, {195, 200, "Silver Shield"}}},
        {"Canon", 40, 50, Worn::Shield, {{40, 44, "Leather Buckler"}, {45, 50, "Small Leather Buckler"}}},
        {"Canon", -3, 2, Worn::Ring1, {{-3, 2, ""}}},
    };
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->typeText(FieldId::Character, c.who);
        const auto runs = gearRuns(progression(*calc, c.from, c.to));
        EXPECT_EQ(runs[position(c.where)], c.runs) << c.who << " " << c.from << "-" << c.to;
    }
}

// Philar wears three rings, Kitara one, the others none; a position taken off shows nothing.
TEST(Progression, RingsByCharacterAndPositionsTakenOff) {
    struct Case {
        const char* who;
        std::array<bool, 3> rings;
    };
    for (const Case& c : {Case{"Philar", {true, true, true}}, Case{"Kitara", {true, false, false}},
                          Case{"Canon", {false, false, false}}, Case{"Sadad", {false, false, false}}}) {
        auto calc = shownCalc();
        calc->typeText(FieldId::Character, c.who);
        const LevelFigures row = levelOf(calc->state(), 300);
        const Worn rings[] = {Worn::Ring1, Worn::Ring2, Worn::Ring3};
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(!row.items[position(rings[r])].empty(), c.rings[r]) << c.who << " ring " << r + 1;
    }
    auto calc = shownCalc();
    calc->Image1MouseUp(MouseButton::Left, 120, 20); // the helm off
    const LevelFigures row = levelOf(calc->state(), 300);
    EXPECT_EQ(row.items[position(Worn::Helm)], "");
    EXPECT_NE(row.items[position(Worn::Armor)], "");
}

TEST(Progression, TheSheetIsLeftAlone) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "123");
    const SheetState before = calc->snapshot();
    const std::vector<LevelFigures> rows = progression(*calc, 1, 600);
    ASSERT_EQ(rows.size(), 600u);
    EXPECT_EQ(rows.front().level, 1);
    EXPECT_EQ(rows.back().level, 600);
    // Level 1 gives 2 bonus points, level 600 gives 1206 (2 a level and 1 a hundred).
    EXPECT_EQ(rows.front().figures[column(FieldId::BonusPointsLeft)], 2);
    EXPECT_EQ(rows.back().figures[column(FieldId::BonusPointsLeft)], 1206);
    EXPECT_TRUE(calc->state() == before);
    EXPECT_TRUE(progression(*calc, 5, 4).empty());
}

} // namespace
} // namespace vsc::test

namespace vsc::test {
namespace {

// A name holding a comma or a double quote is quoted, its quotes doubled; others stand as they are.
TEST(ProgressionCsv, QuotesOnlyWhatNeedsIt) {
    LevelFigures row;
    row.level = -7;
    row.figures.fill(3);
    row.settled = false;
    row.items[0] = "Plain";
    row.items[1] = "Comma, Sword";
    row.items[2] = "The \"Best\" Boots";
    const std::string csv = progressionCsv({row});
    const std::string header =
        "Level,BonusPointsLeft,TotalStr,TotalSpr,TotalDex,TotalPow,Attack,Defence,HP,MP,"
        "Weight,MagicAttack,Settled,Armor,Pants,Boots,Helm,Necklace,Belt,Gloves,Ring1,"
        "Ring2,Ring3,Shield,Weapon\n";
    EXPECT_EQ(csv, header +
                       "-7,3,3,3,3,3,3,3,3,3,3,3,false,Plain,\"Comma, Sword\",\"The \"\"Best\"\" Boots\","
                       ",,,,,,,,\n");
}

} // namespace
} // namespace vsc::test
