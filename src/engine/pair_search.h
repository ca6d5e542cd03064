// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pairs of AllocStr and AllocDex of a bow whose Attack reads both: a pair's Attack is
// strPart[s] + dexPart[d], wrapping at 32 bits, and all a goal asks of a pair beyond its two
// allocations is a range of that Attack. Where both parts never fall as the allocation grows, the
// Dex allocations that give one AllocStr an Attack in a range form one run for each of the three
// ways the 32-bit sum can come out (wrapped up, not wrapped, wrapped down), found by bisection; the
// search then takes each run 64 allocations to a machine word, set against a set of sums. Where a
// part falls somewhere, it visits every pair.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/bit_set.h"

namespace vsc {

// The pairs asked about: AllocStr in strs, AllocDex in dexes, s + d below the tables' size, Attack
// within lo..hi (none when lo > hi).
struct PairSet {
    const BitSet* strs = nullptr;
    const BitSet* dexes = nullptr;
    int32_t lo = std::numeric_limits<int32_t>::min();
    int32_t hi = std::numeric_limits<int32_t>::max();
};

// Told of the work a search does, a little at a time (a search that may be stopped counts it).
struct PairWork {
    void (*count)(void* context, uint64_t work) = nullptr;
    void* context = nullptr;
};

class PairSearch {
public:
    // The parts per allocation 0..size-1, the same size for both; kept by reference. `work`, when
    // given, is told of the work done, a little at a time (a search that may be stopped counts it).
    PairSearch(const std::vector<int32_t>& strPart, const std::vector<int32_t>& dexPart, PairWork work = {});

    int32_t size() const { return size_; }
    // Whether a part falls somewhere, so that every pair is visited.
    bool visitsEveryPair() const { return !rising_; }

    // The sums s + d of the pairs.
    BitSet sums(const PairSet& pairs) const;
    // The AllocStr values, and the AllocDex values, of the pairs whose sum is in `sums`.
    BitSet strsWith(const PairSet& pairs, const BitSet& sums) const;
    BitSet dexesWith(const PairSet& pairs, const BitSet& sums) const;
    // The highest and the lowest Attack of the pairs whose sum is in `sums`, if there is one.
    std::optional<int32_t> highestAttack(const PairSet& pairs, const BitSet& sums) const;
    std::optional<int32_t> lowestAttack(const PairSet& pairs, const BitSet& sums) const;

private:
    struct Side {
        const std::vector<int32_t>* part;
        const BitSet* set;
    };
    // A run y1..y2 of inner allocations along which Attack is outer[x] + inner[y] + shift, never
    // falling.
    struct Run {
        int32_t y1, y2;
        int64_t shift;
    };
    // The runs of inner allocations (x + y below size) whose Attack lies in lo..hi, for one
    // allocation x of the outer side; into `runs`, emptied first.
    void runsOf(const Side& outer, const Side& inner, int32_t x, int32_t lo, int32_t hi,
                std::vector<Run>& runs) const;
    BitSet membersWith(const Side& outer, const Side& inner, const PairSet& pairs, const BitSet& sums) const;
    std::optional<int32_t> extremeAttack(const PairSet& pairs, const BitSet& sums, bool highest) const;

    const std::vector<int32_t>& strPart_;
    const std::vector<int32_t>& dexPart_;
    PairWork work_;
    int32_t size_;
    bool rising_;
};

} // namespace vsc
