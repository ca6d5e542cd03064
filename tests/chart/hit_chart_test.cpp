// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/hit_chart.h"

#include <numeric>
#include <vector>

#include "chart/monsters.h"
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Checks the hit chart, fifty bars that show how far one hit of a chosen skill goes into each
// monster's hit points. Plain tests build a HitChartState and call fillBars, barPlace or
// checkedCaption on it directly. The Chart fixture instead writes figures into a calculator,
// enters the page with TabSheet2Enter, clicks skill buttons and reads chart(). Order matters
// there: entry sets the captions that later clicks compute from, and sheet edits reach the chart
// only at the next entry or a click on another button. ChartChanges counts chart notifications,
// which tells a repaint from a call that did nothing.
class ChartChanges : public CoreObserver {
public:
    void changed(Change c) override { count += c == Change::Chart; }
    int count = 0;
};

class Chart : public ::testing::Test {
protected:
    std::unique_ptr<StatCalc> calc = shownCalc();
    ChartChanges seen;
    // The observer is attached to the calculator built with the fixture. A test that replaces calc
    // gets one that does not report to seen, so its count must not be used there.
    void SetUp() override { calc->setObserver(&seen); }

    // A character, then the figures the chart reads, typed after the pass that the change ran.
    void use(const char* character, const char* magicAttack, const char* attack = "0") {
        calc->writeText(FieldId::Character, character);
        calc->writeText(FieldId::MagicAttack, magicAttack);
        calc->writeText(FieldId::Attack, attack);
    }
    // Checks all bars against one damage. The hint repeats the clamped position, not the raw
    // damage: 1000 damage on a bar of 800 reads "800/800".
    void expectBarsShow(int32_t damage) {
        const HitChartState& chart = calc->chart();
        EXPECT_EQ(chart.damage, damage);
        for (const ChartBar& bar : chart.bars) {
            const int32_t expected = std::clamp(damage, int32_t(0), bar.maximum);
            EXPECT_EQ(bar.position, expected) << bar.monster;
            EXPECT_EQ(bar.hint, std::to_string(expected) + "/" + std::to_string(bar.maximum)) << bar.monster;
        }
    }
};

TEST(Monsters, FiftyInPageOrderWithTheGamesOwnNames) {
    HitChartState chart;
    ASSERT_EQ(chart.bars.size(), 50u);
    // Each pair is a zero-based bar index and the monster expected there, so index 49 is the last
    // bar.
    const std::pair<size_t, Monster> spots[] = {
        {0, {"Ganster", 800}},          {2, {"Spy(1)", 1250}},         {4, {"Spy (2)", 2000}},
        {15, {"Q Esper", 35000}},       {16, {"TNT", 50000}},          {20, {"Andriod", 55000}},
        {25, {"Boss Spy", 320000}},     {33, {"Scout Robot", 150000}}, {39, {"SkyCop", 260000}},
        {44, {"Zombie Head 2", 88000}}, {49, {"Wyvern", 818000}},
    };
    for (const auto& [i, m] : spots) {
        EXPECT_EQ(chart.bars[i].monster, m.name);
        EXPECT_EQ(chart.bars[i].maximum, m.hitPoints) << m.name;
    }
    // The sum covers the bars that spots leaves out: a changed hit point value there would still
    // move the total. The int64_t start value makes the addition run in 64 bits.
    const int64_t total = std::accumulate(kMonsters.begin(), kMonsters.end(), int64_t(0),
                                          [](int64_t s, const Monster& m) { return s + m.hitPoints; });
    EXPECT_EQ(total, 5953970);
    // A chart that was never filled has empty hints, not "0/800", which is how a bar without a
    // computation differs from one with zero damage.
    for (const ChartBar& bar : chart.bars) {
        EXPECT_EQ(bar.position, 0);
        EXPECT_EQ(bar.hint, "");
    }
    // Three columns: 16 bars, then 17 and 17, rows 24 apart, all ending at y 392.
    EXPECT_EQ(barPlace(0).x, 56);
    // The first column has one bar fewer and starts one row lower, so that the columns end level:
    // 32 + 15 x 24 = 392, and 8 + 16 x 24 = 392 for the others.
    EXPECT_EQ(barPlace(0).y, 32);
    EXPECT_EQ(barPlace(15).y, 392);
    EXPECT_EQ(barPlace(16).x, 296);
    EXPECT_EQ(barPlace(16).y, 8);
    EXPECT_EQ(barPlace(32).y, 392);
    EXPECT_EQ(barPlace(33).x, 536);
    EXPECT_EQ(barPlace(49).y, 392);
}

// Every bar's monster and hit points, in page order, written out one by one (the names with the
// game's own spelling and spacing).
TEST(Monsters, EveryBarHasItsOwnMonsterAndHitPoints) {
    // clang-format off
    const std::pair<const char*, int32_t> page[] = {
        {"Ganster", 800},         {"Hooligan", 1000},       {"Spy(1)", 1250},           {"Robber", 2000},
        {"Spy (2)", 2000},        {"Thug", 3500},           {"Cyborg", 5000},           {"Jester", 7000},
        {"D Infantry", 9500},     {"Mutant", 15000},        {"Spy (3)", 20500},         {"Sniper", 26000},
        {"Commando", 26250},      {"Giant Bat", 28000},     {"Esper", 42000},           {"Q Esper", 35000},
        {"TNT", 50000},           {"Machine Gun", 48870},   {"Skeleton Knight", 45000}, {"Giant Bat (2)", 45000},
        {"Andriod", 55000},       {"Minotaur", 65000},      {"Revertix", 71500},        {"Lab Tech", 75000},
        {"Combat Drone", 90000},  {"Boss Spy", 320000},     {"Buccis", 82400},          {"Yeti", 104800},
        {"Destroyer", 97200},     {"Shiva", 79600},         {"Storm Trooper", 104800},  {"Space Pirate", 170000},
        {"Rock Beast", 170000},   {"Scout Robot", 150000},  {"Scouter", 130000},        {"Base Guard", 130000},
        {"Spy Plane", 150000},    {"Platoon Leader", 600000}, {"Annihilator", 210000},  {"SkyCop", 260000},
        {"Psyanide", 310000},     {"Zombie", 67000},        {"Zombie 2", 92000},        {"Zombie Head", 62000},
        {"Zombie Head 2", 88000}, {"Apophis", 198000},      {"Apophis 2", 300000},      {"Giant Bat 3", 88000},
        {"Soul Stalker", 402000}, {"Wyvern", 818000},
    };
    // clang-format on
    const HitChartState chart;
    // Stops the test on a size mismatch, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(chart.bars.size(), std::size(page));
    for (size_t i = 0; i < std::size(page); ++i) {
        // The trace counts from 1 while the index counts from 0, so bars[0] is reported as
        // ProgressBar1.
        SCOPED_TRACE("ProgressBar" + std::to_string(i + 1));
        EXPECT_EQ(chart.bars[i].monster, page[i].first);
        EXPECT_EQ(chart.bars[i].maximum, page[i].second);
    }
}

TEST(Bars, PositionIsTheDamageWithinZeroAndTheMaximum) {
    struct Case {
        int32_t damage;
        const char* ganster;  // 800
        const char* hooligan; // 1000
        const char* wyvern;   // 818000
    };
    // The rows cover zero, a value inside all three bars, the exact maximum of one bar, one that
    // fills two bars but not the third, and both ends of int32_t. The lowest value is written as a
    // subtraction because 2147483648 itself does not fit in a 32-bit int.
    const Case cases[] = {
        {0, "0/800", "0/1000", "0/818000"},
        {474, "474/800", "474/1000", "474/818000"},
        {800, "800/800", "800/1000", "800/818000"},
        {1000, "800/800", "1000/1000", "1000/818000"},
        {2147483647, "800/800", "1000/1000", "818000/818000"},
        {-3, "0/800", "0/1000", "0/818000"},
        {-2147483647 - 1, "0/800", "0/1000", "0/818000"},
    };
    for (const Case& c : cases) {
        // A new chart for each row keeps hints of the previous damage from passing as results of
        // this one.
        HitChartState chart;
        fillBars(chart, c.damage);
        // The stored damage is not clamped, only the bars are: -3 stays -3 here while the hints
        // read 0.
        EXPECT_EQ(chart.damage, c.damage);
        EXPECT_EQ(chart.bars[0].hint, c.ganster) << c.damage;
        EXPECT_EQ(chart.bars[1].hint, c.hooligan) << c.damage;
        EXPECT_EQ(chart.bars[49].hint, c.wyvern) << c.damage;
        // Filling the bars leaves the status text alone; hovering over a bar is what sets it.
        EXPECT_EQ(chart.status, "");
    }
}

TEST_F(Chart, EnteringThePageRelabelsTheButtonsForTheCharacter) {
    struct Case {
        const char* character;
        std::array<std::string, 4> captions;
        std::array<bool, 4> visible;
    };
    const std::array<std::string, 4> none{"NULL", "NULL", "NULL", "NULL"};
    const std::array<bool, 4> hidden{false, false, false, false};
    // A button captioned "NULL" is hidden. The lower-case "kitara" still gets Kitara's captions,
    // while "Phil" gets none, so case is ignored but a mere prefix of a name does not match.
    const Case cases[] = {
        {"Philar", {"SS", "PP", "Wraith", "NULL"}, {true, true, true, false}},
        {"Vuduz", {"PS", "Rain", "Hatred", "Storm"}, {true, true, true, true}},
        {"kitara", {"GW", "MV", "Puri", "GoD"}, {true, true, true, true}},
        {"Canon", none, hidden},
        {"Destino", none, hidden},
        {"Jarexx", none, hidden},
        {"Lavita", none, hidden},
        {"Lunarena", none, hidden},
        {"Sadad", none, hidden},
        {"Phil", none, hidden},
    };
    // One calculator serves all rows, so the rows after Kitara also show that her captions and
    // visible buttons are replaced, not left over.
    for (const Case& c : cases) {
        use(c.character, "0");
        calc->TabSheet2Enter();
        EXPECT_EQ(calc->chart().captions, c.captions) << c.character;
        EXPECT_EQ(calc->chart().visible, c.visible) << c.character;
        // Buttons are numbered 13 to 16 for captions[0] to captions[3]. Entering the page does not
        // move the check from 13.
        EXPECT_EQ(calc->chart().checked, 13) << c.character;
    }
}

TEST_F(Chart, TheFirstEntryRelabelsForPhilarAndFillsFromMagicAttack) {
    EXPECT_FALSE(calc->chart().entered);
    EXPECT_EQ(calc->chart().captions[3], "Hit");
    // No character is written, so the entry works with the one the sheet starts with, whose first
    // skill turns 1000 Magic Attack into 474.
    calc->writeText(FieldId::MagicAttack, "1000");
    calc->TabSheet2Enter();
    EXPECT_TRUE(calc->chart().entered);
    EXPECT_EQ(calc->chart().captions[3], "NULL");
    EXPECT_FALSE(calc->chart().visible[3]);
    expectBarsShow(474);
    EXPECT_EQ(calc->chart().bars[0].hint, "474/800");
    // Only a lower bound, so the test does not depend on how many notifications a single entry
    // sends.
    EXPECT_GE(seen.count, 1);
}

TEST_F(Chart, EachSkillButtonComputesFromItsCaption) {
    struct Case {
        const char* character;
        int button;
        const char* magicAttack;
        const char* attack;
        int32_t damage;
    };
    // Skills read Magic Attack, but a "NULL" caption gives half of Attack, rounded toward zero: 7
    // gives 3 and -7 gives -3, whatever the Magic Attack is.
    const Case cases[] = {
        {"Vuduz", 13, "500", "0", 160},   {"Kitara", 14, "200", "0", 98},   {"Vuduz", 16, "200", "0", 120},
        {"Kitara", 16, "250", "0", 182},  {"Vuduz", 15, "500", "0", 272},   {"Kitara", 15, "750", "0", 512},
        {"Philar", 13, "1000", "0", 474}, {"Philar", 15, "1000", "0", 540}, {"Canon", 14, "1000", "7", 3},
        {"Sadad", 16, "1000", "-7", -3},  {"Philar", 16, "1000", "10", 5},  {"Vuduz", 14, "32", "0", 10},
    };
    for (const Case& c : cases) {
        // A fresh calculator starts with button 13 checked. For the rows of button 13 the click
        // therefore runs nothing, and the damage comes from the page entry.
        calc = shownCalc();
        use(c.character, c.magicAttack, c.attack);
        calc->TabSheet2Enter();
        calc->clickSkillButton(c.button);
        EXPECT_EQ(calc->chart().checked, c.button);
        SCOPED_TRACE(std::string(c.character) + " button " + std::to_string(c.button));
        expectBarsShow(c.damage);
    }
}

TEST_F(Chart, ClickingTheCheckedButtonRunsNothing) {
    use("Philar", "1000");
    calc->TabSheet2Enter();
    calc->writeText(FieldId::MagicAttack, "2000");
    const int before = seen.count;
    // Button 13 is already checked, so the new Magic Attack is not picked up: a computation would
    // give 2000 x 0.474 = 948, not 474.
    calc->clickSkillButton(13);
    EXPECT_EQ(calc->chart().damage, 474);
    EXPECT_EQ(seen.count, before);
    calc->clickSkillButton(12); // not a skill button
    calc->clickSkillButton(17);
    EXPECT_EQ(calc->chart().checked, 13);
    // A click on another button reads the sheet as it is now, so the 2000 written above finally
    // counts.
    calc->clickSkillButton(14);
    EXPECT_EQ(calc->chart().damage, 1320); // 2000 x 0.3 x 2.2
    EXPECT_GT(seen.count, before);
}

TEST_F(Chart, ButtonsBeforeTheFirstEntryKeepTheirStartCaptions) {
    calc->writeText(FieldId::MagicAttack, "1000");
    calc->clickSkillButton(16); // "Hit" is no skill of any button
    expectBarsShow(0);
    // The start caption of button 15 does name a skill: 1000 gives 540, the same as Philar's
    // button 15 after an entry.
    calc->clickSkillButton(15);
    expectBarsShow(540);
}

TEST_F(Chart, ACheckedButtonStaysCheckedWhenTheNextCharacterHidesIt) {
    use("Vuduz", "200");
    calc->TabSheet2Enter();
    calc->clickSkillButton(16);
    expectBarsShow(120);

    use("Philar", "200", "7");
    calc->TabSheet2Enter();
    // The entry changes captions and visibility but not the check, so the hidden button's "NULL"
    // is what gets computed: half of Attack 7 is 3, and the Magic Attack of 200 plays no part.
    EXPECT_EQ(calc->chart().checked, 16);
    EXPECT_FALSE(calc->chart().visible[3]);
    EXPECT_EQ(calc->chart().captions[3], "NULL");
    expectBarsShow(3);
}

TEST_F(Chart, TheSheetDoesNotRefreshTheChart) {
    use("Philar", "1000");
    calc->TabSheet2Enter();
    calc->writeText(FieldId::Character, "Vuduz");
    calc->writeText(FieldId::Level, "50");
    // Written last, after the other edits have run their passes, so the sheet really holds 3 when
    // the chart is checked to be still at 474.
    calc->writeText(FieldId::MagicAttack, "3");
    EXPECT_EQ(calc->chart().captions[0], "SS");
    expectBarsShow(474);
}

TEST_F(Chart, HoveringABarShowsItsHintInTheStatusBar) {
    calc->ProgressBar1MouseMove(1);
    EXPECT_EQ(calc->chart().status, ""); // no computation yet
    use("Philar", "1000");
    calc->TabSheet2Enter();
    const int before = seen.count;
    // Bars are numbered from 1 here, so 1 is bars[0] and 50 is bars[49].
    calc->ProgressBar1MouseMove(1);
    EXPECT_EQ(calc->chart().status, "474/800");
    calc->ProgressBar1MouseMove(50);
    EXPECT_EQ(calc->chart().status, "474/818000");
    // Each of the two hovers changed the text and so notified once.
    EXPECT_EQ(seen.count, before + 2);
    calc->ProgressBar1MouseMove(50);
    EXPECT_EQ(seen.count, before + 2); // same text, nothing to repaint
    // 0 and 51 lie just outside the valid 1 to 50 and are ignored, leaving the last text in place.
    calc->ProgressBar1MouseMove(0);
    calc->ProgressBar1MouseMove(51);
    EXPECT_EQ(calc->chart().status, "474/818000");
    // A new computation leaves the status bar as it was until the mouse moves again.
    calc->writeText(FieldId::MagicAttack, "0");
    calc->clickSkillButton(14);
    EXPECT_EQ(calc->chart().status, "474/818000");
    calc->ProgressBar1MouseMove(50);
    EXPECT_EQ(calc->chart().status, "0/818000");
}

// The checked button's caption names the skill the planner counts; a check outside the four buttons
// reads as the nearest of them.
TEST(Bars, TheCheckedCaption) {
    HitChartState chart;
    chart.captions = {"GW", "MV", "Puri", "GoD"};
    const std::pair<int, const char*> cases[] = {
        {13, "GW"}, {15, "Puri"}, {16, "GoD"}, {12, "GW"}, {17, "GoD"}};
    // The index is the button number less 13, held within 0 to 3: 15 gives captions[2], while 12
    // falls back to captions[0] and 17 to captions[3].
    for (const auto& [checked, caption] : cases) {
        chart.checked = checked;
        EXPECT_EQ(checkedCaption(chart), caption) << checked;
    }
}

} // namespace
} // namespace vsc::test
