// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/wrap.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Checks the bonus point count, its red warning and the HP and MP pools by writing fields of a
// fresh calculator and reading the results back. The bonus tests set level, pellets or
// allocations; text that is empty or no number counts as 0, so level "" with 4 pellets leaves 8.
// The pool tests steer the Power and Spirit totals through the allocations and use Destino to keep
// equipment out of the sums.
TEST(BonusPoints, FollowLevelPelletsAndAllocations) {
    struct Case {
        const char* level;
        const char* pellets;
        int32_t expected;
    };
    const Case cases[] = {
        {"1", "0", 2},
        {"99", "0", 198},
        {"100", "0", 201},
        {"600", "0", 1206},
        {"250", "3", 508},
        {"", "4", 8},
        {"abc", "0", 0},
        {"-100", "0", -201},
        {"2147483647", "0", 21474834}, // 2 × level wraps to -2, level / 100 adds 21474836
    };
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->writeText(FieldId::PowerPellets, c.pellets);
        calc->writeText(FieldId::Level, c.level);
        EXPECT_EQ(calc->number(FieldId::BonusPointsLeft), c.expected) << c.level << " / " << c.pellets;
    }
}

TEST(BonusPoints, RedOnlyBelowZero) {
    auto calc = shownCalc();
    calc->writeText(FieldId::AllocStr, "2");
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "0");
    EXPECT_FALSE(calc->bonusPointsRed());
    calc->writeText(FieldId::AllocSpr, "1");
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "-1");
    EXPECT_TRUE(calc->bonusPointsRed());
    EXPECT_EQ(calc->allocatedTotal(), 3);
    calc->Button4Click();
    EXPECT_FALSE(calc->bonusPointsRed());
}

TEST(Pools, HpAndMpTruncateEachQuotientOnItsOwn) {
    // Destino at level 1 wears nothing that gives Spirit or Power, and both grow 10 a point,
    // so the totals are 10 + 10 × allocation.
    struct Case {
        int32_t total;
        int32_t pool;
    };
    // With t = total - 10 the pool is t × t / 150 + t / 15 + 50, each quotient cut toward zero
    // before the sum. Total 200 gives t = 190, so 240 + 12 + 50 = 302, where one shared division
    // would give 303.
    const Case cases[] = {{10, 50}, {100, 110}, {200, 302}, {400, 1090}, {0, 50}, {-10, 51}};
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, "Destino");
        calc->writeNumber(FieldId::AllocPow, (c.total - 10) / 10);
        calc->writeNumber(FieldId::AllocSpr, (c.total - 10) / 10);
        ASSERT_EQ(calc->number(FieldId::TotalPow), c.total);
        ASSERT_EQ(calc->number(FieldId::TotalSpr), c.total);
        EXPECT_EQ(calc->number(FieldId::HP), c.pool) << c.total;
        EXPECT_EQ(calc->number(FieldId::MP), c.pool) << c.total;
    }
}

TEST(Pools, HugeTotalsWrapWithoutFault) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Destino");
    calc->writeText(FieldId::AllocPow, "214748364"); // 10 × that + 10 wraps past the top
    // TotalPow wraps to -2147483646, and taking 10 off wraps again to t = 2147483640. Its square
    // wraps to 64, so HP is 0 + 143165576 + 50.
    const int32_t t = wrapSub(calc->number(FieldId::TotalPow), 10);
    EXPECT_EQ(calc->number(FieldId::HP), wrapAdd(wrapAdd(wrapMul(t, t) / 150, t / 15), 50));
}

} // namespace
} // namespace vsc::test
