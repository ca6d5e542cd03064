// SPDX-License-Identifier: GPL-3.0-or-later
// Reading goals: every form the planner takes, and for a text it cannot read, a message that
// names the term at fault.
#include <gtest/gtest.h>

#include "engine/planner_goal.h"

namespace vsc {
namespace {

TEST(PlannerGoal, ReadsEveryForm) {
    const PlanGoal g = parseGoal("max kills GW, HP>=30000");
    ASSERT_EQ(g.objectives.size(), 1u);
    EXPECT_EQ(g.objectives[0].kind, PlanObjective::Max);
    EXPECT_EQ(g.objectives[0].target.kind, PlanTerm::Kills);
    EXPECT_EQ(kPlanSkills[size_t(g.objectives[0].target.skill)].name, "GW");
    ASSERT_EQ(g.constraints.size(), 1u);
    EXPECT_EQ(g.constraints[0].kind, PlanConstraint::AtLeast);
    EXPECT_EQ(g.constraints[0].term.figure, FieldId::HP);
    EXPECT_EQ(g.constraints[0].bound, 30000);

    const PlanGoal k = parseGoal("max BonusPointsLeft, kill Spy (2) with GW");
    ASSERT_EQ(k.constraints.size(), 1u);
    EXPECT_EQ(k.constraints[0].kind, PlanConstraint::Kill);
    EXPECT_EQ(k.constraints[0].bound, 2000); // Spy (2)'s hit points
    EXPECT_EQ(k.constraints[0].term.kind, PlanTerm::Damage);

    const PlanGoal m = parseGoal("min Level, kill Wyvern with GoD, Defence>=40000");
    EXPECT_EQ(m.objectives.at(0).kind, PlanObjective::MinLevel);
    EXPECT_EQ(m.constraints[0].bound, 818000);
    EXPECT_EQ(m.constraints[1].term.figure, FieldId::Defence);

    const PlanGoal d = parseGoal("min damage NULL, MP<=-9223372036854775808");
    EXPECT_EQ(d.objectives.at(0).kind, PlanObjective::Min);
    EXPECT_EQ(d.objectives.at(0).target.kind, PlanTerm::Damage);
    EXPECT_EQ(d.constraints[0].kind, PlanConstraint::AtMost);
    EXPECT_EQ(d.constraints[0].bound, INT64_MIN);
}

// Blanks around terms and operators do not matter; the text written back reads the same.
TEST(PlannerGoal, BlanksAroundTermsAndOperators) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"max Attack,HP>=20000,MP>=5000", "max Attack, HP>=20000, MP>=5000"},
        {"  max   Attack ,  HP >= 20000 , MP>= +5000 ", "max Attack, HP>=20000, MP>=5000"},
        {"min Level,kill   Giant Bat (2)   with  NULL", "min Level, kill Giant Bat (2) with NULL"},
        {"max\tdamage\tSS", "max damage SS"},
        {"min Weight, BonusPointsLeft<=-3", "min Weight, BonusPointsLeft<=-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PlanGoal g = parseGoal(c.text);
        EXPECT_EQ(goalText(g), c.written);
        EXPECT_EQ(parseGoal(goalText(g)), g);
    }
}

// Each bad goal is refused with a message naming the term at fault.
TEST(PlannerGoal, ErrorsNameTheBadTerm) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"", "no objective"},
        {"maximum HP", "'maximum HP'"},
        {"max Atack", "'Atack'"},
        {"min Level, HP>30000", "'HP>30000'"},
        {"max HP, MP>=lots", "'lots'"},
        {"max HP, MP>=99999999999999999999", "'99999999999999999999'"},
        {"max HP, MP>=1.5", "'1.5'"},
        {"max HP, MP>=", "''"},
        {"max damage Fireball", "'Fireball'"},
        {"max kills", "'kills'"},
        {"max HP, kill Yetti with GW", "'Yetti'"},
        {"max HP, kill Yeti", "'kill Yeti'"},
        {"max HP,", "empty constraint"},
        {"max HP,, MP>=1", "empty constraint"},
        {"max Level", "'Level'"},
        {"min Level, Level>=5", "'Level'"},
        {"HP>=5", "'HP>=5'"},
        // A sign is written once, next to its digits; an operator whole, in its order.
        {"max HP, MP>=+-5", "'+-5'"},
        {"max HP, MP>=-+5", "'-+5'"},
        {"max HP, MP>=--5", "'--5'"},
        {"max HP, MP>=- 5", "'- 5'"},
        {"max HP, MP>=+", "'+'"},
        {"max HP, MP>=-", "'-'"},
        {"max HP, HP>=", "''"},
        {"max HP, HP=>5", "'HP=>5'"},
        {"max HP, HP> =5", "'HP> =5'"},
        {"max HP, HP=5", "'HP=5'"},
        // "with" stands alone, a blank before it and after.
        {"max HP, kill Yetiwith GW", "'kill Yetiwith GW'"},
        {"max HP, kill Yeti withGW", "'kill Yeti withGW'"},
        {"max HP, killYeti with GW", "'killYeti with GW'"},
        {"max HP, kill with GW", "'kill with GW'"},
        // A keyword is followed by a term.
        {"max  ", "'max'"},
        {"max", "'max'"},
        {"min\t", "'min'"},
        {"maxHP", "'maxHP'"},
        {"max damage", "'damage'"},
        {"max damageSS", "'damageSS'"},
        // Commas only between terms.
        {"max HP, MP>=5,", "empty constraint"},
        {"max HP, MP>=5, ", "empty constraint"},
        {"max HP,,", "empty constraint"},
        {",max HP", "no objective"},
        // A comma groups thousands only before exactly three digits; any other separates terms.
        {"max HP, HP>=30,0000", "'0000'"},
        {"max HP, HP>=30,00", "'00'"},
        {"max HP, HP>=,000", "''"},
        // Objectives: "then" between two, "min Level" first, at most four.
        {"max HP then min Level", "'min Level' can only be the first objective"},
        {"max HP then", "no objective after 'then'"},
        {"max HP then , MP>=1", "no objective after 'then'"},
        {"max HPthen max MP", "'HPthen max MP'"},
        {"then max HP", "'then max HP'"},
        {"max HP then max MP then max Attack then max Defence then max Weight", "more than 4 objectives"},
        {"max HP, keep it", "'keep it'"},
        {"max HP, keeps", "'keeps'"},
        {"max Lev el", "'Lev el'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseGoal(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const GoalError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// A goal is read as a player types it: keywords and names in any letter case, names with or
// without their blanks, thousands grouped with commas, objectives one after another.
TEST(PlannerGoal, ReadAsAPlayerTypesIt) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"Max HP", "max HP"},
        {"MAX magic attack", "max MagicAttack"},
        {"max Magic Attack, total str >= 5", "max MagicAttack, TotalStr>=5"},
        {"max kills gw", "max kills GW"},
        {"MAX DAMAGE g w", "max damage GW"},
        {"max HP, kill spy(2) with gw", "max HP, kill Spy (2) with GW"},
        {"max HP, KILL yeti WITH Gw", "max HP, kill Yeti with GW"},
        {"max HP, kill Spy(1) with NULL", "max HP, kill Spy(1) with NULL"},
        {"max HP, kill zombiehead2 with puri", "max HP, kill Zombie Head 2 with Puri"},
        {"max HP, HP>=30,000", "max HP, HP>=30000"},
        {"max HP, HP>=1,000,000", "max HP, HP>=1000000"},
        {"max HP, HP>=1234,567", "max HP, HP>=1234567"},
        {"max HP, HP>=-5,000, MP<=+2,500", "max HP, HP>=-5000, MP<=2500"},
        {"max HP, HP>=30,Attack>=5", "max HP, HP>=30, Attack>=5"},
        {"max HP, HP>=30,000,Attack>=5", "max HP, HP>=30000, Attack>=5"},
        {"max HP, HP>=30, 000", ""}, // refused below: a blank ends a number
        {"max Attack then max HP, MP>=5000", "max Attack then max HP, MP>=5000"},
        {"max Attack  THEN\tmin Weight then max kills GW then max HP",
         "max Attack then min Weight then max kills GW then max HP"},
        {"MIN LEVEL then max HP, kill Wyvern with GoD", "min Level then max HP, kill Wyvern with GoD"},
        {"max BonusPointsLeft, kill Yeti with GW, KEEP", "max BonusPointsLeft, kill Yeti with GW, keep"},
        {"max alloc spr, AllocStr<=10, allocdex>=3, AllocPow<=0",
         "max AllocSpr, AllocStr<=10, AllocDex>=3, AllocPow<=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (*c.written == '\0') {
            EXPECT_THROW(parseGoal(c.text), GoalError);
            continue;
        }
        const PlanGoal g = parseGoal(c.text);
        EXPECT_EQ(goalText(g), c.written);
        EXPECT_EQ(parseGoal(goalText(g)), g);
    }

    // The terms themselves, where the text alone could hide a mistake.
    const PlanGoal g = parseGoal("max Attack then min AllocDex, HP>=12,345, keep");
    ASSERT_EQ(g.objectives.size(), 2u);
    EXPECT_EQ(g.objectives[1].kind, PlanObjective::Min);
    EXPECT_EQ(g.objectives[1].target.figure, FieldId::AllocDex);
    ASSERT_EQ(g.constraints.size(), 2u);
    EXPECT_EQ(g.constraints[0].bound, 12345);
    EXPECT_EQ(g.constraints[1].kind, PlanConstraint::Keep);
    EXPECT_TRUE(parseGoal("min Level then max HP").minLevel());
    EXPECT_FALSE(parseGoal("max HP then max MP").minLevel());
}

// "keep" stands for the four allocations at least what the sheet has placed, where it stands.
TEST(PlannerGoal, KeepIsTheFourAllocationsPlaced) {
    const PlanGoal g = parseGoal("max HP, MP>=5, keep, Attack<=7");
    const std::vector<PlanConstraint> planned = plannedConstraints(g, {8913, 0, 12, 3});
    std::vector<std::string> texts;
    for (const PlanConstraint& c : planned)
        texts.push_back(constraintText(c));
    EXPECT_EQ(texts, (std::vector<std::string>{"MP>=5", "AllocStr>=8913", "AllocSpr>=0", "AllocDex>=12",
                                               "AllocPow>=3", "Attack<=7"}));
    EXPECT_EQ(goalText(g), "max HP, MP>=5, keep, Attack<=7");
}

// A goal is at most 4,096 characters with at most 64 constraints; one more of either is refused
// with a message that names the limit.
TEST(PlannerGoal, LongestGoalAndMostConstraints) {
    const auto constraints = [](size_t n) {
        std::string text = "max HP";
        for (size_t i = 0; i < n; ++i)
            text += ", MP>=1";
        return text;
    };
    EXPECT_EQ(parseGoal(constraints(64)).constraints.size(), 64u);
    const auto refused = [](const std::string& text) -> std::string {
        try {
            parseGoal(text);
        } catch (const GoalError& e) {
            return e.what();
        }
        return "accepted";
    };
    EXPECT_EQ(refused(constraints(65)), "a goal with more than 64 constraints");
    // "keep" counts as its four constraints.
    std::string keeps = "max HP";
    for (int i = 0; i < 16; ++i)
        keeps += ", keep";
    EXPECT_EQ(plannedConstraints(parseGoal(keeps), {}).size(), 64u);
    EXPECT_EQ(refused(keeps + ", MP>=1"), "a goal with more than 64 constraints");
    EXPECT_EQ(refused(constraints(500)), "a goal with more than 64 constraints");

    // "max HP, MP>=" and digits: 12 characters, the rest of the 4,096 the bound's digits, of
    // which leading zeros may take any number.
    const std::string longest = "max HP, MP>=" + std::string(4096 - 12 - 1, '0') + "7";
    ASSERT_EQ(longest.size(), 4096u);
    const PlanGoal g = parseGoal(longest);
    EXPECT_EQ(g.constraints.at(0).bound, 7);
    EXPECT_EQ(refused(longest + " "), "a goal of more than 4,096 characters");
    EXPECT_EQ(refused(std::string(4097, ' ')), "a goal of more than 4,096 characters");
    // Blanks count as characters too: the same goal padded past the limit.
    EXPECT_EQ(parseGoal(std::string(4090, ' ') + "max HP").objectives.at(0).kind, PlanObjective::Max);
    EXPECT_EQ(refused(std::string(4091, ' ') + "max HP"), "a goal of more than 4,096 characters");
}

} // namespace
} // namespace vsc
