// SPDX-License-Identifier: GPL-3.0-or-later
// The pairs of a bow whose Attack reads Strength and Dex, searched run by run, held to a plain walk
// over every pair: rising parts with flat stretches and sums that wrap both ways, parts that fall
// somewhere (every pair visited), sizes that end inside a word, on one and across words.
#include "engine/pair_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "rules/wrap.h"

namespace vsc {
namespace {

// Checks the pair search in two ways. A three-step case small enough to work out by hand fixes
// exact Attacks, including wrapped ones. Random parts, index sets and Attack ranges are then run
// through both the search and a double loop over the pairs, and the two must agree. Index sets are
// built as ordered sets and turned into bit sets for the search, and its bit sets are turned back
// the same way, so that a failed comparison prints plain indices.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

BitSet setOf(int32_t size, const std::set<int32_t>& members) {
    BitSet bits(size);
    for (int32_t m : members)
        bits.set(m);
    return bits;
}

// Walks from set bit to set bit until next gives a negative index. When the last bit is set, the
// final call starts at the size itself, so next must accept a start one past the last index.
std::set<int32_t> membersOf(const BitSet& bits) {
    std::set<int32_t> members;
    for (int32_t i = bits.next(0); i >= 0; i = bits.next(i + 1))
        members.insert(i);
    return members;
}

TEST(PairSearch, ReadsAttackAsTheSheetWrapsIt) {
    // Pairs with s + d below 3 and their Attack: (0,0) 2147483000, (0,1) 2147483100,
    // (0,2) -2147483296 (wrapped), (1,0) 2147483600, (1,1) -2147483596 (wrapped), (2,0) 2147483647.
    const std::vector<int32_t> strPart{2147483000, 2147483600, 2147483647};
    const std::vector<int32_t> dexPart{0, 100, 1000};
    const PairSearch search(strPart, dexPart);
    // Both parts rise, so the queries below go through the search by runs and not the walk over
    // every pair.
    ASSERT_FALSE(search.visitsEveryPair());
    const BitSet every = setOf(3, {0, 1, 2});
    const PairSet all{&every, &every};
    EXPECT_EQ(search.highestAttack(all, every), 2147483647);
    // The lowest comes from (1,1), not from the pair with the smallest parts: 2147483600 + 100
    // passes the top and wraps below the Attack of (0,2).
    EXPECT_EQ(search.lowestAttack(all, every), -2147483596);
    // Negative Attacks only, which here means the two wrapped pairs (0,2) and (1,1). Both have sum
    // 2, so one sum stands for two different Strengths and two different Dexes.
    const PairSet wrapped{&every, &every, kMin, -1};
    EXPECT_EQ(membersOf(search.sums(wrapped)), (std::set<int32_t>{2}));
    EXPECT_EQ(membersOf(search.strsWith(wrapped, every)), (std::set<int32_t>{0, 1}));
    EXPECT_EQ(membersOf(search.dexesWith(wrapped, every)), (std::set<int32_t>{1, 2}));
    EXPECT_EQ(search.highestAttack(wrapped, every), -2147483296);
    const PairSet positive{&every, &every, 0, kMax};
    EXPECT_EQ(membersOf(search.sums(positive)), (std::set<int32_t>{0, 1, 2}));
    // Sum 1 alone: (0,1) and (1,0).
    const BitSet one = setOf(3, {1});
    EXPECT_EQ(search.highestAttack(positive, one), 2147483600);
    EXPECT_EQ(search.lowestAttack(positive, one), 2147483100);
    EXPECT_EQ(membersOf(search.strsWith(positive, one)), (std::set<int32_t>{0, 1}));
    // A low bound above the high one admits no Attack: no sums, and no highest value rather than
    // some extreme number.
    const PairSet none{&every, &every, 5, 4};
    EXPECT_FALSE(search.sums(none).any());
    EXPECT_EQ(search.highestAttack(none, every), std::nullopt);
}

// A part that never falls, in steps of random height with flat stretches, starting anywhere (so
// that sums wrap up or down); or, when `falls`, one that falls somewhere.
std::vector<int32_t> randomPart(std::mt19937& random, int32_t size, bool falls) {
    std::vector<int32_t> part(static_cast<size_t>(size), 0);
    const int64_t start = std::uniform_int_distribution<int64_t>(kMin, kMax)(random);
    const int64_t step = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? int64_t(1) << 28 : 1000;
    // Kept in 64 bits because the rises can carry it far past kMax: 149 steps of up to 2^28 reach
    // about 4e10. Clamping each entry then gives a flat stretch at kMax instead of a fall.
    int64_t v = start;
    for (int32_t i = 0; i < size; ++i) {
        part[size_t(i)] = int32_t(std::clamp<int64_t>(v, kMin, kMax));
        if (std::uniform_int_distribution<int>(0, 3)(random) != 0)
            v += std::uniform_int_distribution<int64_t>(0, step)(random);
    }
    if (falls && size > 1) {
        const size_t at = std::uniform_int_distribution<size_t>(1, size_t(size) - 1)(random);
        // Leaves room for a value below it: were this entry kMin, the range drawn from on the next
        // line would be empty and its upper bound would overflow.
        part[at - 1] = std::max(part[at - 1], kMin + 1);
        part[at] = std::uniform_int_distribution<int32_t>(kMin, part[at - 1] - 1)(random);
    }
    return part;
}

std::set<int32_t> randomMembers(std::mt19937& random, int32_t size) {
    std::set<int32_t> members;
    // The density is in tenths: 10 takes every index, 1 about one in ten, so small sizes often
    // give an empty set.
    const int density = std::uniform_int_distribution<int>(1, 10)(random);
    for (int32_t i = 0; i < size; ++i)
        if (std::uniform_int_distribution<int>(0, 9)(random) < density)
            members.insert(i);
    return members;
}

// An Attack range: all of it, one side of a bound, a single value, nothing, or around a pair's Attack.
std::pair<int32_t, int32_t> randomRange(std::mt19937& random, int32_t near) {
    // The bounds wrap as Attack does, so near either end of the range a and b can land at opposite
    // extremes.
    const int32_t a = wrapAdd(near, std::uniform_int_distribution<int32_t>(-5000, 5000)(random));
    const int32_t b = wrapAdd(near, std::uniform_int_distribution<int32_t>(-5000, 5000)(random));
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0: return {kMin, kMax};
    case 1: return {a, kMax};
    case 2: return {kMin, a};
    case 3: return {a, a};
    // Reversed on purpose to give an empty range; only when a equals b does it hold one value.
    case 4: return {std::max(a, b), std::min(a, b)};
    default: return {std::min(a, b), std::max(a, b)};
    }
}

TEST(PairSearch, AgreesWithAWalkOverEveryPair) {
    // A fixed seed repeats the same cases on each run, so the size and trial in a failure's trace
    // are enough to find it again.
    std::mt19937 random(31);
    for (int32_t size : {1, 2, 7, 63, 64, 65, 150}) {
        for (int trial = 0; trial < 120; ++trial) {
            // The periods 5 and 7 mix the cases: in most trials neither part falls, in some just
            // one does, and in trials 33, 68 and 103 both do.
            const bool strFalls = trial % 5 == 3;
            const bool dexFalls = trial % 7 == 5;
            const std::vector<int32_t> strPart = randomPart(random, size, strFalls);
            const std::vector<int32_t> dexPart = randomPart(random, size, dexFalls);
            const BitSet strs = setOf(size, randomMembers(random, size));
            const BitSet dexes = setOf(size, randomMembers(random, size));
            const BitSet sums = setOf(size, randomMembers(random, size));
            // The range is centred on the Attack of Strength 0 with the last Dex, a pair on the
            // edge of the allowed triangle, so that narrow ranges often have something to find.
            const auto [lo, hi] = randomRange(random, wrapAdd(strPart[0], dexPart[size_t(size - 1)]));
            const PairSearch search(strPart, dexPart);

            std::set<int32_t> wantSums, wantStrs, wantDexes;
            std::optional<int32_t> wantHighest, wantLowest;
            for (int32_t s = 0; s < size; ++s)
                for (int32_t d = 0; s + d < size; ++d) {
                    // Wrapped before it is compared, since the range applies to the Attack after
                    // wrapping.
                    const int32_t attack = wrapAdd(strPart[size_t(s)], dexPart[size_t(d)]);
                    if (!strs.test(s) || !dexes.test(d) || attack < lo || attack > hi)
                        continue;
                    // Recorded before the filter on sums, because the sums query takes no set of
                    // sums while the other four do.
                    wantSums.insert(s + d);
                    if (!sums.test(s + d))
                        continue;
                    wantStrs.insert(s);
                    wantDexes.insert(d);
                    // Starting from kMin lets the first pair set the value, even one whose Attack
                    // is kMin. With no pair the optional stays empty, as the search must also
                    // answer.
                    wantHighest = std::max(wantHighest.value_or(kMin), attack);
                    wantLowest = std::min(wantLowest.value_or(kMax), attack);
                }
            // Holds pointers to the two bit sets, so they must outlive it.
            const PairSet pairs{&strs, &dexes, lo, hi};
            SCOPED_TRACE(testing::Message()
                         << "size " << size << " trial " << trial << " range " << lo << ".." << hi);
            // A part of one entry cannot fall, whatever was asked of randomPart, hence the
            // condition on size.
            EXPECT_EQ(search.visitsEveryPair(), size > 1 && (strFalls || dexFalls));
            EXPECT_EQ(membersOf(search.sums(pairs)), wantSums);
            EXPECT_EQ(membersOf(search.strsWith(pairs, sums)), wantStrs);
            EXPECT_EQ(membersOf(search.dexesWith(pairs, sums)), wantDexes);
            EXPECT_EQ(search.highestAttack(pairs, sums), wantHighest);
            EXPECT_EQ(search.lowestAttack(pairs, sums), wantLowest);
        }
    }
}

} // namespace
} // namespace vsc
