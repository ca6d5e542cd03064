// SPDX-License-Identifier: GPL-3.0-or-later
// Reading goals: every form the planner takes, and for a text it cannot read, a message that
// names the term at fault.
#include <gtest/gtest.h>

#include "engine/planner_goal.h"

namespace vsc {
namespace {

TEST(PlannerGoal, ReadsEveryForm) {
    const PlanGoal g = parseGoal("max kills GW, HP>=30000");
    EXPECT_EQ(g.objective, PlanGoal::Max);
    EXPECT_EQ(g.target.kind, PlanTerm::Kills);
    EXPECT_EQ(kPlanSkills[size_t(g.target.skill)].name, "GW");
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
    EXPECT_EQ(m.objective, PlanGoal::MinLevel);
    EXPECT_EQ(m.constraints[0].bound, 818000);
    EXPECT_EQ(m.constraints[1].term.figure, FieldId::Defence);

    const PlanGoal d = parseGoal("min damage NULL, MP<=-9223372036854775808");
    EXPECT_EQ(d.objective, PlanGoal::Min);
    EXPECT_EQ(d.target.kind, PlanTerm::Damage);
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
        {"max hp", "'hp'"},
        {"min Level, HP>30000", "'HP>30000'"},
        {"max HP, MP>=lots", "'lots'"},
        {"max HP, MP>=99999999999999999999", "'99999999999999999999'"},
        {"max HP, MP>=1.5", "'1.5'"},
        {"max HP, MP>=", "''"},
        {"max damage Fireball", "'Fireball'"},
        {"max kills", "'kills'"},
        {"max HP, kill Yetti with GW", "'Yetti'"},
        {"max HP, kill Spy(2) with GW", "'Spy(2)'"},
        {"max HP, kill Yeti with gw", "'gw'"},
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
    EXPECT_EQ(parseGoal(std::string(4090, ' ') + "max HP").objective, PlanGoal::Max);
    EXPECT_EQ(refused(std::string(4091, ' ') + "max HP"), "a goal of more than 4,096 characters");
}

} // namespace
} // namespace vsc
