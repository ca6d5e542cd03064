// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's answer as the window and the page show it: the table's rows with their changes,
// the kills and the monsters newly one-hit, each constraint's value and margin, the summary
// sentence, and with no answer how far each constraint gets alone. The sheet is a bare level-10
// Philar (20 points; each point of Strength is 8, of Spirit 20, of Power 10): its figures are
// worked out by hand below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/plan_report.h"
#include "pictures/pictures.h"
#include "support/bare_sheet.h"

namespace vsc {
namespace {

using test::bareLevel10Philar;

PlanReport reportFor(const SheetState& sheet, const char* goalText) {
    const PlanGoal goal = parseGoal(goalText);
    return planReport(sheet, goal, planFor(sheet, goal));
}

const PlanReportRow* rowNamed(const PlanReport& report, std::string_view name) {
    for (const PlanReportRow& row : report.rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// Every item off: the totals are 10 plus the points, HP and MP are t*t/150 + t/15 + 50 of the
// total less 10, and Magic Attack is ten times the Spirit (100 now). HP >= 60 takes 4 points of
// Power (62); the other 16 go to Spirit for MP 753 and Magic Attack 3,300. SS (the checked button,
// since the goal names no skill) hits for Magic Attack x 0.474: 47 now, 1,564 planned, which
// one-hits the first three monsters of the chart.
TEST(PlanReport, AnAnswerInRowsKillsAndConstraints) {
    const PlanReport report = reportFor(bareLevel10Philar(), "max  MP , HP >= 60");
    ASSERT_EQ(report.status, PlanAnswer::Found);
    EXPECT_EQ(report.goal, "max MP, HP>=60");
    EXPECT_FALSE(report.minLevel);
    EXPECT_EQ(report.pointsLeft, 0);
    EXPECT_EQ(report.ringChoices, (std::array<std::string, 3>{})); // no ring counts

    const std::vector<PlanReportRow> expected{
        {"AllocStr", "0", "0", 0},      {"AllocSpr", "0", "16", 16},         {"AllocDex", "0", "0", 0},
        {"AllocPow", "0", "4", 4},      {"BonusPointsLeft", "20", "0", -20}, {"TotalStr", "10", "10", 0},
        {"TotalSpr", "10", "330", 320}, {"TotalDex", "10", "10", 0},         {"TotalPow", "10", "50", 40},
    };
    ASSERT_GE(report.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(report.rows[i], expected[i]) << expected[i].name;
    ASSERT_NE(rowNamed(report, "HP"), nullptr);
    EXPECT_EQ(*rowNamed(report, "HP"), (PlanReportRow{"HP", "50", "62", 12}));
    EXPECT_EQ(*rowNamed(report, "MP"), (PlanReportRow{"MP", "50", "753", 703}));
    EXPECT_EQ(*rowNamed(report, "MagicAttack"), (PlanReportRow{"MagicAttack", "100", "3300", 3200}));
    // The kills come last, after the eleven figures.
    EXPECT_EQ(report.rows.back(), (PlanReportRow{"kills SS", "0", "3", 3}));
    EXPECT_EQ(report.rows.size(), 4 + 11 + 1u);

    ASSERT_EQ(report.kills.size(), 1u);
    EXPECT_EQ(report.kills[0], (PlanSkillKills{"SS", 0, 3, {"Ganster", "Hooligan", "Spy(1)"}}));
    ASSERT_EQ(report.constraints.size(), 1u);
    EXPECT_EQ(report.constraints[0], (PlanConstraintValue{"HP>=60", 50, 62, 2}));
    EXPECT_TRUE(report.alone.empty());

    EXPECT_EQ(planSummary(report), "Best for max MP, HP>=60: Str 0, Spr 16, Dex 0, Pow 4; 0 bonus "
                                   "points left.");
    EXPECT_EQ(planAside(report), "Newly one-hit with SS: Ganster, Hooligan, Spy(1).");
}

// The Ganster has 800 hit points: 8 Spirit points make Magic Attack 1,700 and SS 805 (5 to spare),
// and leave 12 points. A skill the goal names is the one counted, whatever the chart has checked;
// at most as many kills planned as now, the line says no monster is new.
TEST(PlanReport, TheSkillsTheGoalNamesAndTheirMargins) {
    SheetState sheet = bareLevel10Philar();
    sheet.chart.checked = 14; // PP
    const PlanReport kill = reportFor(sheet, "max BonusPointsLeft, kill Ganster with SS, MP<=300");
    ASSERT_EQ(kill.status, PlanAnswer::Found);
    ASSERT_EQ(kill.kills.size(), 1u);
    EXPECT_EQ(kill.kills[0], (PlanSkillKills{"SS", 0, 1, {"Ganster"}}));
    // MP with TotalSpr 170 (t = 160): 25600/150 + 160/15 + 50 = 170 + 10 + 50.
    EXPECT_EQ(kill.constraints, (std::vector<PlanConstraintValue>{{"kill Ganster with SS", 47, 805, 5},
                                                                  {"MP<=300", 50, 230, 70}}));
    EXPECT_EQ(planSummary(kill), "Best for max BonusPointsLeft, kill Ganster with SS, MP<=300: Str 0, Spr 8, "
                                 "Dex 0, Pow 0; 12 bonus points left.");
    EXPECT_EQ(rowNamed(kill, "kills PP"), nullptr);
    // Naming none, the checked button's skill is counted: PP hits for 100 x 0.3 x 2.2 = 66 now and
    // 4,100 x 0.66 = 2,706 with all 20 points in Spirit, up to the Spy (2) (the Thug has 3,500).
    const PlanReport checked = reportFor(sheet, "max MagicAttack");
    ASSERT_EQ(checked.kills.size(), 1u);
    EXPECT_EQ(checked.kills[0],
              (PlanSkillKills{"PP", 0, 5, {"Ganster", "Hooligan", "Spy(1)", "Robber", "Spy (2)"}}));

    // All points in Power: SS does 47 still; and a second skill named gets its own line.
    const PlanReport none = reportFor(sheet, "max TotalPow, damage SS>=0, kills PP<=0");
    ASSERT_EQ(none.kills.size(), 2u);
    EXPECT_EQ(none.kills[0], (PlanSkillKills{"SS", 0, 0, {}}));
    EXPECT_EQ(none.kills[1].skill, "PP");
    EXPECT_EQ(planAside(none),
              "SS one-hits no monster it did not before.\nPP one-hits no monster it did not before.");
}

// TotalStr 100 takes 12 points of 8 (106, 6 to spare); level 6 is the first with 12 points. The
// level is the first row, and the summary names it first; one point left is "point".
TEST(PlanReport, TheLowestLevel) {
    const PlanReport report = reportFor(bareLevel10Philar(), "min Level, TotalStr>=100");
    ASSERT_EQ(report.status, PlanAnswer::Found);
    EXPECT_TRUE(report.minLevel);
    ASSERT_FALSE(report.rows.empty());
    EXPECT_EQ(report.rows[0], (PlanReportRow{"Level", "10", "6", -4}));
    EXPECT_EQ(report.constraints, (std::vector<PlanConstraintValue>{{"TotalStr>=100", 10, 106, 6}}));
    EXPECT_EQ(planSummary(report), "Best for min Level, TotalStr>=100: Level 6, Str 12, Spr 0, Dex 0, Pow 0; "
                                   "0 bonus points left.");

    const PlanReport onePoint = reportFor(bareLevel10Philar(), "max TotalStr, BonusPointsLeft>=1");
    ASSERT_EQ(onePoint.status, PlanAnswer::Found);
    EXPECT_EQ(onePoint.pointsLeft, 1);
    const std::string summary = planSummary(onePoint);
    EXPECT_TRUE(summary.ends_with("; 1 bonus point left.")) << summary;
}

// No allocation meets it: the message, each constraint's value now and none planned, and the best
// each reaches alone: HP with all 20 points in Power (t = 200: 266 + 13 + 50), MP with all in
// Spirit (t = 400: 1066 + 26 + 50).
TEST(PlanReport, NoAnswerAndEachConstraintAlone) {
    const SheetState sheet = bareLevel10Philar();
    const PlanGoal goal = parseGoal("max MP, HP>=100000000, MP>=1");
    const PlanAnswer answer = planFor(sheet, goal);
    const PlanReport report = planReport(sheet, goal, answer);
    EXPECT_EQ(report.status, PlanAnswer::NoneMeets);
    EXPECT_TRUE(report.rows.empty());
    EXPECT_TRUE(report.kills.empty());
    EXPECT_EQ(report.constraints,
              (std::vector<PlanConstraintValue>{{"HP>=100000000", 50, std::nullopt, std::nullopt},
                                                {"MP>=1", 50, std::nullopt, std::nullopt}}));
    EXPECT_EQ(report.alone,
              (std::vector<PlanConstraintAlone>{{"HP>=100000000", "HP", 329}, {"MP>=1", "MP", 1142}}));
    EXPECT_EQ(planSummary(report), "No allocation meets the goal");
    EXPECT_EQ(planAside(report),
              "Each constraint alone:\nHP>=100000000: HP 329 at best.\nMP>=1: MP 1142 at best.");

    // A search no longer wanted stops before its next constraint.
    int asked = 0;
    const PlanReport stopped = planReport(sheet, goal, answer, [&asked] { return ++asked == 1; });
    EXPECT_EQ(stopped.alone, (std::vector<PlanConstraintAlone>{{"HP>=100000000", "HP", 329}}));
    EXPECT_EQ(asked, 2);

    // For the lowest level, planning each constraint alone would search every level again.
    const PlanReport lowest = reportFor(sheet, "min Level, TotalStr>=9700");
    EXPECT_EQ(lowest.status, PlanAnswer::NoneMeets);
    EXPECT_TRUE(lowest.alone.empty());
    EXPECT_EQ(planAside(lowest), "");
}

// The sheet the program starts with wears its three rings, whose choices are free: the answer
// takes the first choice for each where none makes a difference, and the rows show each ring's
// choice now and planned, with no change to count.
TEST(PlanReport, FreeRings) {
    StatCalc c(figuresOnly());
    c.FormShow();
    c.typeText(FieldId::Level, "10");
    const PlanReport report = reportFor(c.snapshot(), "max MP, HP>=60");
    ASSERT_EQ(report.status, PlanAnswer::Found);
    EXPECT_EQ(report.ringChoices, (std::array<std::string, 3>{"Str", "Str", "Str"}));
    const std::vector<PlanReportRow> rings{{"Ring 1", "Str", "Str", std::nullopt},
                                           {"Ring 2", "Pow", "Str", std::nullopt},
                                           {"Ring 3", "Pow", "Str", std::nullopt}};
    ASSERT_GE(report.rows.size(), 7u);
    EXPECT_EQ(std::vector<PlanReportRow>(report.rows.begin() + 4, report.rows.begin() + 7), rings);
    EXPECT_NE(planSummary(report).find(", Pow 4, Ring 1 Str, Ring 2 Str, Ring 3 Str; 0 bonus points left."),
              std::string::npos)
        << planSummary(report);
}

TEST(PlanReport, TooManyPoints) {
    SheetState many = bareLevel10Philar();
    many.fields[index(FieldId::PowerPellets)] = "4991"; // 20 + 9982 points
    const PlanReport report = reportFor(many, "max HP, TotalStr>=100000");
    EXPECT_EQ(report.status, PlanAnswer::TooManyPoints);
    EXPECT_EQ(planSummary(report), "Too many bonus points to plan");
    EXPECT_EQ(planAside(report), "");
    EXPECT_TRUE(report.alone.empty());
}

TEST(PlanReport, RingChoiceNames) {
    const std::pair<int32_t, std::string_view> cases[] = {{0, ""},    {1, "Str"}, {2, "Spr"},
                                                          {3, "Dex"}, {4, "Pow"}, {5, ""}};
    for (const auto& [choice, name] : cases)
        EXPECT_EQ(ringChoiceName(choice), name) << choice;
}

} // namespace
} // namespace vsc
