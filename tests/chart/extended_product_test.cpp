// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/extended_product.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "chart/skills.h"

namespace vsc::test {
namespace {

// Tests skill damage and the software version of 80-bit extended multiplication beneath it. Known
// figures and captions are checked first. Then the product is compared with the processor's own
// long double after each of its two multiplications, over boundary, random and deliberately
// awkward inputs; those comparisons are skipped where long double has another format. The last
// test fixes how a product becomes an int32_t: cut toward zero, or the smallest int32_t when it
// does not fit.
struct SkillCase {
    int button;
    const char* caption;
    int32_t input; // Magic Attack, or Attack for "NULL"
    int32_t damage;
};

// Round figures that plain double arithmetic gets one higher for the first six.
const SkillCase kSkillCases[] = {
    {13, "PS", 500, 160},     {14, "MV", 200, 98},    {16, "Storm", 200, 120}, {16, "GoD", 250, 182},
    {15, "Hatred", 500, 272}, {15, "Puri", 750, 512}, {13, "SS", 1000, 474},   {15, "Wraith", 1000, 540},
    {16, "NULL", 7, 3},       {13, "NULL", -7, -3},   {14, "NULL", 0, 0},
};

// On paper 500 × 0.7 × 0.46 is 161, but the doubles nearest to 0.7 and 0.46 multiply to slightly
// less. Extended precision keeps that shortfall and cutting gives 160, while a double rounds it
// away and gives 161.
TEST(SkillDamage, RoundFiguresComeOutAsTheGameShowsThem) {
    for (const SkillCase& c : kSkillCases) {
        const bool nullSkill = std::string_view(c.caption) == kNullSkill;
        // The argument a skill should ignore gets 999, so reading the wrong one shows: "NULL" at 7
        // would give 499 instead of 3.
        const int32_t attack = nullSkill ? c.input : 999;
        const int32_t magicAttack = nullSkill ? 999 : c.input;
        EXPECT_EQ(SkillDamage(c.button, c.caption, attack, magicAttack), c.damage)
            << c.caption << " at " << c.input;
    }
    // Plain double arithmetic would show 161 here.
    EXPECT_EQ(static_cast<int32_t>(500 * 0.7 * 0.46), 161);
}

TEST(SkillDamage, EachButtonKnowsOnlyItsOwnCaptions) {
    EXPECT_EQ(SkillDamage(13, "SS", 0, 1000), 474);
    EXPECT_EQ(SkillDamage(14, "SS", 0, 1000), 0);
    EXPECT_EQ(SkillDamage(16, "Hit", 0, 1000), 0); // the fourth button's caption at start
    EXPECT_EQ(SkillDamage(13, "ss", 0, 1000), 0);  // case matters
    EXPECT_EQ(SkillDamage(16, "NULL", 9, 1000), 4);
}

// The FPU's own extended arithmetic serves as the independent reference where long double is it.
bool longDoubleIsExtended() { return LDBL_MANT_DIG == 64; }

// Exact only where long double has a 64-bit significand, so callers test longDoubleIsExtended()
// first.
long double asLongDouble(const Extended& e) {
    const long double v = std::ldexp(static_cast<long double>(e.significand), e.exponent);
    return e.negative ? -v : v;
}

int32_t fpuProduct(int32_t value, double first, double second) {
    // Being volatile, the variable is stored after each multiplication, so both steps are rounded
    // to the format separately, as in the code under test.
    volatile long double step = static_cast<long double>(value) * static_cast<long double>(first);
    step = step * static_cast<long double>(second);
    return static_cast<int32_t>(step);
}

// Checks both rounding steps against the FPU, not only the truncated figure.
void expectSameAsFpu(int32_t value, double first, double second) {
    // Equality is exact, with no tolerance. Checking the first step separately matters because a
    // wrong last bit there could vanish when the final figure is cut.
    const Extended a = extendedTimes(extendedFromInt(value), first);
    volatile long double fa = static_cast<long double>(value) * static_cast<long double>(first);
    ASSERT_EQ(asLongDouble(a), fa) << value << " x " << first;
    const Extended b = extendedTimes(a, second);
    volatile long double fb = fa * static_cast<long double>(second);
    ASSERT_EQ(asLongDouble(b), fb) << value << " x " << first << " x " << second;
    ASSERT_EQ(extendedProduct(value, first, second), fpuProduct(value, first, second))
        << value << " x " << first << " x " << second;
}

std::vector<int32_t> boundaryInputs() {
    std::vector<int32_t> v{0,
                           1,
                           -1,
                           2,
                           -2,
                           3,
                           7,
                           100,
                           1000,
                           std::numeric_limits<int32_t>::max(),
                           std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::min() + 1};
    // Stops at bit 30, since 1 << 31 does not fit int32_t. Bit 4, for instance, adds 15, 16 and 17
    // with their negatives.
    for (int bit = 1; bit < 31; ++bit) {
        const int32_t p = int32_t(1) << bit;
        for (int32_t x : {p - 1, p, p + 1})
            v.insert(v.end(), {x, -x});
    }
    // Round decimal inputs, where the products sit just beside whole numbers.
    for (int64_t x = 10; x <= 1000000000; x *= 10)
        for (int64_t k = 1; k <= 50 && x * k <= std::numeric_limits<int32_t>::max(); ++k)
            v.insert(v.end(), {int32_t(x * k), int32_t(-x * k)});
    for (int32_t x = 1; x <= 20000; ++x)
        v.push_back(x);
    return v;
}

TEST(ExtendedProduct, MatchesTheFpuForEverySkillAcrossTheWholeRange) {
    if (!longDoubleIsExtended())
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    std::vector<int32_t> inputs = boundaryInputs();
    // The fixed seed repeats the same inputs on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240531);
    std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
    for (int i = 0; i < 100000; ++i)
        inputs.push_back(any(random));

    for (const SkillFormula& f : kSkillFormulas)
        for (int32_t x : inputs)
            expectSameAsFpu(x, f.first, f.second);
    // "NULL" works on Attack and is compared here as a product with 0.5 and 1.0.
    for (int32_t x : inputs)
        ASSERT_EQ(SkillDamage(13, kNullSkill, x, 0), fpuProduct(x, 0.5, 1.0)) << x;
}

// Factors with few significant bits make the exact products land halfway between two
// extended values often, so ties to even are tried in both steps and in both directions.
TEST(ExtendedProduct, MatchesTheFpuOnHalfwayProducts) {
    if (!longDoubleIsExtended())
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    std::mt19937_64 random(77);
    std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
    int ties = 0;
    for (int i = 0; i < 200000; ++i) {
        // first: 33..38 significant bits, so x * first is 64..69 bits wide; second: 2..5 bits.
        const int firstBits = 33 + int(random() % 6);
        // The top bit is forced on to make the width exactly firstBits, and the lowest to make the
        // number odd. An odd x times an odd factor is odd, so a product 65 bits wide ends in a 1
        // just past the 64 kept: a tie.
        const uint64_t firstSignificand =
            (random() >> (64 - firstBits)) | (uint64_t(1) << (firstBits - 1)) | 1;
        const double first = std::ldexp(double(firstSignificand), -firstBits - int(random() % 3));
        const int secondBits = 2 + int(random() % 4);
        const uint64_t secondSignificand =
            (random() >> (64 - secondBits)) | (uint64_t(1) << (secondBits - 1)) | 1;
        const double second =
            std::ldexp(double(secondSignificand), -secondBits) * ((random() & 1) ? -1.0 : 1.0);
        const int32_t x = any(random) | int32_t(0x40000000) | 1; // wide enough to need rounding

        const Extended fx = extendedFromInt(x);
        const UInt128 exact = UInt128(fx.significand) * firstSignificand;
        const int dropped = bitWidth(exact) - 64;
        // A tie means the dropped bits are a 1 followed by zeros: with 3 dropped, the mask is 7
        // and the half is 4.
        if (dropped > 0 && (exact & ((UInt128(1) << dropped) - 1)) == (UInt128(1) << (dropped - 1)))
            ++ties;
        expectSameAsFpu(x, first, second);
    }
    // Guards the generator: if a change to the widths made ties rare, the comparisons could pass
    // without trying them.
    EXPECT_GT(ties, 1000);
}

TEST(ExtendedProduct, OutOfRangeGivesTheIndefiniteInteger) {
    EXPECT_EQ(extendedProduct(std::numeric_limits<int32_t>::max(), 2.0, 1.0),
              std::numeric_limits<int32_t>::min());
    // This product fits, and its correct value happens to equal the out-of-range result. The next
    // case, 2147483648, is one too large.
    EXPECT_EQ(extendedProduct(std::numeric_limits<int32_t>::min(), 1.0, 1.0),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(extendedProduct(std::numeric_limits<int32_t>::min(), -1.0, 1.0),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(extendedProduct(std::numeric_limits<int32_t>::max(), 1.0, 1.0),
              std::numeric_limits<int32_t>::max());
    // The product is far below the range of a double, yet it must come out as 0, not as out of
    // range.
    EXPECT_EQ(extendedProduct(3, 1e-300, 1e-300), 0);
    EXPECT_EQ(extendedProduct(-3, 0.5, 1.0), -1); // toward zero, not down
}

} // namespace
} // namespace vsc::test
