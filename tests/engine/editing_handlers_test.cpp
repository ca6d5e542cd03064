// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Calls the calculator's plus, minus, reset, ring and menu handlers directly and reads back the
// fields and options they leave. The fixture gives a test its own shown calculator and three
// tables of member pointers indexed by attribute, so one loop can drive the four like handlers.
// The base field tests first type a figure and then call the exit handler, which turns that figure
// into an allocation.
class Editing : public ::testing::Test {
protected:
    std::unique_ptr<StatCalc> calc = shownCalc();
    // The order must follow Attr, because tests index with size_t(a): entry 0 moves AllocStr, 1
    // AllocSpr and 2 AllocDex. The same holds for the two tables below.
    void (StatCalc::*plus[4])() = {&StatCalc::Button1Click, &StatCalc::Button3Click, &StatCalc::Button5Click,
                                   &StatCalc::Button7Click};
    void (StatCalc::*minus[4])() = {&StatCalc::Button2Click, &StatCalc::Button4Click, &StatCalc::Button6Click,
                                    &StatCalc::Button8Click};
    void (StatCalc::*exits[4])() = {&StatCalc::Edit5Exit, &StatCalc::Edit6Exit, &StatCalc::Edit7Exit,
                                    &StatCalc::Edit8Exit};
};

TEST_F(Editing, PlusTakesAPointUnlessNoneAreLeft) {
    for (Attr a : kAttrs) {
        // A starting sheet has two points to spend, so four presses on one sheet would be refused
        // from the third on. A new sheet per attribute keeps the rounds apart.
        auto fresh = shownCalc();
        (fresh.get()->*plus[size_t(a)])();
        EXPECT_EQ(fresh->text(allocField(a)), "1");
        EXPECT_EQ(fresh->text(FieldId::BonusPointsLeft), "1");
    }
    (calc.get()->*plus[0])();
    (calc.get()->*plus[0])();
    ASSERT_EQ(calc->text(FieldId::BonusPointsLeft), "0");
    (calc.get()->*plus[0])();
    EXPECT_EQ(calc->text(FieldId::AllocStr), "2");

    // A negative count is not zero: the button still adds.
    calc->writeText(FieldId::AllocSpr, "1");
    ASSERT_EQ(calc->text(FieldId::BonusPointsLeft), "-1");
    (calc.get()->*plus[1])();
    EXPECT_EQ(calc->text(FieldId::AllocSpr), "2");
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "-2");

    // Letters read as 0 points left.
    calc->typeText(FieldId::BonusPointsLeft, "many");
    (calc.get()->*plus[2])();
    // With -2 left the button would still have added, so the 0 here comes from the typed word
    // being read as zero.
    EXPECT_EQ(calc->text(FieldId::AllocDex), "0");
}

TEST_F(Editing, MinusStopsAtZeroButLowersANegativeAllocation) {
    for (Attr a : kAttrs) {
        (calc.get()->*minus[size_t(a)])();
        EXPECT_EQ(calc->text(allocField(a)), "0");
        // Only an allocation of exactly 0 is held: -3 goes on to -4.
        calc->writeText(allocField(a), "-3");
        (calc.get()->*minus[size_t(a)])();
        EXPECT_EQ(calc->text(allocField(a)), "-4");
        calc->writeText(allocField(a), "2");
        (calc.get()->*minus[size_t(a)])();
        EXPECT_EQ(calc->text(allocField(a)), "1");
    }
}

TEST_F(Editing, PlusOnTheLowestAllocationWrapsWithoutFault) {
    // Two points minus 2147483647 is not zero, so plus is not refused and the 32-bit sum comes
    // round to the lowest value. Minus then crosses the same edge back.
    calc->writeText(FieldId::AllocStr, "2147483647");
    (calc.get()->*plus[0])();
    EXPECT_EQ(calc->text(FieldId::AllocStr), "-2147483648");
    (calc.get()->*minus[0])();
    EXPECT_EQ(calc->text(FieldId::AllocStr), "2147483647");
}

TEST_F(Editing, LeavingABaseFieldAllocatesTheFewestPointsThatReachIt) {
    struct Case {
        const char* character;
        Attr attr;
        const char* typed;
        const char* allocation;
        const char* base;
    };
    // Philar's Str is 10 plus 8 a point. For 100 that is 90 / 8 = 11.25, rounded up to 12, giving
    // 106; for 0 it is -10 / 8 = -1.25, rounded up to -1, giving 2. Jarexx's row fits 10 plus 15 a
    // point: 143165576 * 15 + 10 = 2147483650, which wraps to -2147483646.
    const Case cases[] = {
        {"Philar", Attr::Str, "100", "12", "106"},
        {"Philar", Attr::Str, "0", "-1", "2"},
        {"Philar", Attr::Str, "5", "0", "5"},
        {"Sadad", Attr::Pow, "40", "3", "49"},
        {"Philar", Attr::Spr, "30", "1", "30"},
        {"Lavita", Attr::Dex, "abc", "0", "abc"},
        {"Kitara", Attr::Spr, "-20", "-2", "-20"},
        {"Jarexx", Attr::Str, "2147483647", "143165576", "-2147483646"},
    };
    for (const Case& c : cases) {
        auto fresh = shownCalc();
        fresh->writeText(FieldId::Character, c.character);
        fresh->typeText(baseField(c.attr), c.typed);
        (fresh.get()->*exits[size_t(c.attr)])();
        // An allocation that does not change runs no pass, so the typed text stays.
        EXPECT_EQ(fresh->text(allocField(c.attr)), c.allocation) << c.character << " " << c.typed;
        EXPECT_EQ(fresh->text(baseField(c.attr)), c.base) << c.character << " " << c.typed;
    }
}

TEST_F(Editing, ABaseThatNeedsNoNewPointKeepsItsTypedTextUntilTheNextPass) {
    calc->writeText(FieldId::Level, "10");
    calc->typeText(FieldId::BaseStr, "100");
    calc->Edit5Exit();
    ASSERT_EQ(calc->text(FieldId::AllocStr), "12");
    // (105 - 10) / 8 = 11.875 also rounds up to 12, so the allocation stays and 105 is not
    // replaced.
    calc->typeText(FieldId::BaseStr, "105");
    calc->Edit5Exit();
    EXPECT_EQ(calc->text(FieldId::AllocStr), "12");
    EXPECT_EQ(calc->text(FieldId::BaseStr), "105");
    calc->Recalculate();
    EXPECT_EQ(calc->text(FieldId::BaseStr), "106");
}

TEST_F(Editing, LeavingABaseFieldWithoutACharacterChangesNothing) {
    calc->writeText(FieldId::Character, "nobody");
    calc->typeText(FieldId::BaseStr, "100");
    calc->Edit5Exit();
    EXPECT_EQ(calc->text(FieldId::AllocStr), "0");
    EXPECT_EQ(calc->text(FieldId::BaseStr), "100");
}

TEST_F(Editing, ResetWritesZeroToEveryAllocation) {
    calc->writeText(FieldId::Level, "10");
    calc->writeText(FieldId::AllocStr, "3");
    calc->writeText(FieldId::AllocDex, "5");
    calc->Image2Click();
    for (Attr a : kAttrs)
        EXPECT_EQ(calc->text(allocField(a)), "0");
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "20");
}

// Buttons 1 to 12 run through three panels of four: 6 is the second choice of panel 2, 9 the first
// of panel 3. The numbers 0 and 13 lie outside and leave ring 1's choice as it was.
TEST_F(Editing, RingButtonsCheckOneChoicePerPanel) {
    EXPECT_EQ(calc->ringStat(1), 1);
    EXPECT_EQ(calc->ringStat(2), 4);
    EXPECT_EQ(calc->ringStat(3), 4);
    calc->clickRingButton(3);
    EXPECT_EQ(calc->ringStat(1), 3);
    calc->clickRingButton(6);
    EXPECT_EQ(calc->ringStat(2), 2);
    calc->clickRingButton(9);
    EXPECT_EQ(calc->ringStat(3), 1);
    calc->clickRingButton(0);
    calc->clickRingButton(13);
    EXPECT_EQ(calc->ringStat(1), 3);
}

TEST_F(Editing, MenusStoreTheirTagAndKeepItAcrossCharacters) {
    struct Case {
        void (StatCalc::*handler)(int32_t);
        OptionId option;
    };
    const Case cases[] = {
        {&StatCalc::NecklaceClick, OptionId::Necklace}, {&StatCalc::Ring1Click, OptionId::Ring1},
        {&StatCalc::Ring2Click, OptionId::Ring2},       {&StatCalc::Ring3Click, OptionId::Ring3},
        {&StatCalc::HelmClick, OptionId::Helm},         {&StatCalc::PantsClick, OptionId::Pants},
        {&StatCalc::ArmorClick, OptionId::Armor},       {&StatCalc::BootsClick, OptionId::Boots},
        {&StatCalc::ShieldClick, OptionId::Shield},     {&StatCalc::GlovesClick, OptionId::Gloves},
        {&StatCalc::BeltClick, OptionId::Belt},
    };
    // Tags run from 2 to 12, a different one per menu, so a handler that stored into another
    // menu's option would show up.
    int32_t tag = 2;
    for (const Case& c : cases) {
        (calc.get()->*c.handler)(tag);
        EXPECT_EQ(calc->option(c.option), tag);
        ++tag;
    }
    calc->WeaponsClick(11);
    calc->writeText(FieldId::Character, "Kitara");
    tag = 2;
    for (const Case& c : cases)
        EXPECT_EQ(calc->option(c.option), tag++);
    EXPECT_EQ(calc->weaponOption(), 11);
}

} // namespace
} // namespace vsc::test
