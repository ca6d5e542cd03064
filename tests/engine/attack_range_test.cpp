// SPDX-License-Identifier: GPL-3.0-or-later
// What a goal asks of a bow's pair, as a range of its Attack: bounds on Attack, on NULL's damage
// (half the Attack, rounded toward zero, so negative bounds land one off from positive ones) and
// monsters to one-hit, alone and together; the same of a skill of Spirit and the Magic Attack;
// and the Attacks that share a term's value.
#include "engine/attack_range.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vsc {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

AttackRange rangeOfGoal(const std::string& text, PlanFigure figure = FigAttack) {
    const PlanGoal goal = parseGoal(text);
    std::vector<const PlanConstraint*> constraints;
    for (const PlanConstraint& c : goal.constraints)
        constraints.push_back(&c);
    return attackRangeOf(constraints, figure);
}

TEST(AttackRange, OfTheConstraintsOnAPair) {
    struct Case {
        const char* goal;
        int32_t lo, hi;
    };
    const Case cases[] = {
        {"max Attack", kMin, kMax},
        {"max Attack, Attack>=100, Attack<=60000", 100, 60000},
        {"max Attack, damage NULL>=-3", -7, kMax},
        {"max Attack, damage NULL<=10", kMin, 21},
        {"max Attack, damage NULL<=-1", kMin, -2},
        {"max Attack, kill Yeti with NULL", 209600, kMax},
        {"max Attack, kill Yeti with NULL, Attack<=209601", 209600, 209601},
        {"max Attack, Attack>=2147483647", kMax, kMax},
        {"max Attack, Attack<=-2147483648", kMin, kMin},
    };
    for (const Case& c : cases) {
        const AttackRange range = rangeOfGoal(c.goal);
        EXPECT_EQ(range.lo, c.lo) << c.goal;
        EXPECT_EQ(range.hi, c.hi) << c.goal;
    }
    // SS: 0.15 x 3.16 = 0.474 of the Magic Attack; 221,097 gives 104,799.98, 221,098 gives 104,800.45.
    const AttackRange yeti = rangeOfGoal("max MP, kill Yeti with SS", FigMagicAttack);
    EXPECT_EQ(yeti.lo, 221098);
    EXPECT_EQ(yeti.hi, kMax);
    // Puri: 0.3 x 2.28 = 0.684; at most 100 damage up to 147 (100.55, rounded down to 100), not 148
    // (101.23).
    const AttackRange few = rangeOfGoal("max MP, damage Puri<=100, damage Puri>=-1", FigMagicAttack);
    EXPECT_EQ(few.lo, -2); // -2 gives -1.37, rounded toward zero to -1; -3 gives -2.05
    EXPECT_EQ(few.hi, 147);
    for (const char* none :
         {"max Attack, Attack>=5, Attack<=4", "max Attack, kill Yeti with NULL, Attack<=209599",
          "max Attack, damage NULL>=1073741824"}) {
        const AttackRange range = rangeOfGoal(none);
        EXPECT_GT(range.lo, range.hi) << none;
    }
}

TEST(AttackRange, OfTheAttacksThatShareATermsValue) {
    const PlanTerm damage = parseGoal("max damage NULL").objectives.front().target;
    const PlanTerm attack = parseGoal("max Attack").objectives.front().target;
    struct Case {
        const PlanTerm* term;
        int32_t at, withinLo, withinHi, lo, hi;
    };
    const Case cases[] = {
        {&damage, 21, kMin, kMax, 20, 21}, {&damage, 0, kMin, kMax, -1, 1},
        {&damage, -7, kMin, kMax, -7, -6}, {&damage, 21, 21, 30, 21, 21},
        {&attack, 500, 0, 900, 500, 500},  {&damage, kMax, kMin, kMax, kMax - 1, kMax},
    };
    for (const Case& c : cases) {
        const AttackRange range = sameValueRange(*c.term, c.at, {c.withinLo, c.withinHi});
        EXPECT_EQ(range.lo, c.lo) << c.at;
        EXPECT_EQ(range.hi, c.hi) << c.at;
    }
}

} // namespace
} // namespace vsc
