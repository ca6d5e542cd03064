// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's sets of points: members found, and sums of two sets, held to a plain count over
// every pair, for sizes that end inside a word, on one and across words.
#include "engine/bit_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace vsc {
namespace {

BitSet setOf(int32_t size, const std::set<int32_t>& members) {
    BitSet bits(size);
    for (int32_t m : members)
        bits.set(m);
    return bits;
}

// Random members, in runs now and then (the sums work run by run).
std::set<int32_t> randomMembers(std::mt19937& random, int32_t size) {
    std::set<int32_t> members;
    const int32_t count = std::uniform_int_distribution<int32_t>(0, 6)(random);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t from = std::uniform_int_distribution<int32_t>(0, size - 1)(random);
        const int32_t length = std::uniform_int_distribution<int32_t>(1, i % 2 ? 1 : 70)(random);
        for (int32_t m = from; m < from + length && m < size; ++m)
            members.insert(m);
    }
    return members;
}

TEST(BitSet, FindsMembersAndGapsAsAPlainSetDoes) {
    std::mt19937 random(7);
    for (int32_t size : {1, 63, 64, 65, 130, 300}) {
        for (int trial = 0; trial < 40; ++trial) {
            const std::set<int32_t> members = randomMembers(random, size);
            const BitSet bits = setOf(size, members);
            EXPECT_EQ(bits.any(), !members.empty());
            const std::vector<int32_t> table = bits.nextTable();
            ASSERT_EQ(table.size(), size_t(size) + 1);
            EXPECT_EQ(table[size_t(size)], -1);
            for (int32_t i = -2; i <= size + 1; ++i) {
                SCOPED_TRACE(testing::Message() << "size " << size << ", at " << i);
                EXPECT_EQ(bits.test(i), members.count(i) == 1);
                const auto next = members.lower_bound(std::max(i, 0));
                const int32_t expected = next == members.end() ? -1 : *next;
                EXPECT_EQ(bits.next(i), i >= size ? -1 : expected);
                if (i >= 0 && i < size) {
                    EXPECT_EQ(table[size_t(i)], expected);
                }
                int32_t gap = std::max(i, 0);
                while (gap < size && members.count(gap))
                    ++gap;
                if (i < size) {
                    EXPECT_EQ(bits.nextGap(i), gap);
                }
            }
        }
    }
}

TEST(BitSet, SumsEveryPairBelowTheSize) {
    std::mt19937 random(11);
    for (int32_t size : {1, 64, 65, 200}) {
        for (int trial = 0; trial < 60; ++trial) {
            const std::set<int32_t> x = randomMembers(random, size);
            const std::set<int32_t> y = randomMembers(random, size);
            std::set<int32_t> sums;
            for (int32_t a : x)
                for (int32_t b : y)
                    if (a + b < size)
                        sums.insert(a + b);
            const BitSet got = BitSet::sumset(setOf(size, x), setOf(size, y), size);
            for (int32_t v = 0; v < size; ++v)
                ASSERT_EQ(got.test(v), sums.count(v) == 1) << "size " << size << ", sum " << v;

            // A set shifted onto itself: the shift of the set before, not of what it became.
            BitSet shifted = setOf(size, x);
            const int32_t by = std::uniform_int_distribution<int32_t>(0, size)(random);
            shifted.orShifted(shifted, by);
            for (int32_t v = 0; v < size; ++v)
                ASSERT_EQ(shifted.test(v), x.count(v) == 1 || (v >= by && x.count(v - by) == 1))
                    << "size " << size << ", shift " << by << ", at " << v;
        }
    }
}

} // namespace
} // namespace vsc
