// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pair_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "rules/wrap.h"

namespace vsc {

namespace {

// Finds which pairs of allocations give an Attack in a range, and which of those have their sum in
// a given set. For each outer allocation runsOf lists the inner runs whose Attack fits, and the
// public queries scan those runs 64 members at a time. One query collects the sums, two collect
// the members of one side, and two find the extreme Attack.
constexpr int64_t kTwoTo32 = int64_t(1) << 32;

// The lowest n bits (n in 1..64).
uint64_t lowBits(int32_t n) { return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; }

// The members y of `set` in y1..y2 whose y + x is in `sums`, 64 at a time from `from`.
uint64_t chunk(const BitSet& set, const BitSet& sums, int32_t x, int32_t from, int32_t y2) {
    // The mask cuts off members past y2: from 128 with y2 130 keeps 3 bits, and 64 or more
    // remaining members keep the whole word.
    return set.bitsAt(from) & sums.bitsAt(x + from) & lowBits(y2 - from + 1);
}

} // namespace

// The order of the parts is tested once, here, so the vectors must outlive this object and keep
// their contents. Equal neighbours still count as rising.
PairSearch::PairSearch(const std::vector<int32_t>& strPart, const std::vector<int32_t>& dexPart,
                       PairWork work)
    : strPart_(strPart), dexPart_(dexPart), work_(work), size_(int32_t(strPart.size())),
      rising_(std::is_sorted(strPart.begin(), strPart.end()) &&
              std::is_sorted(dexPart.begin(), dexPart.end())) {
    if (dexPart.size() != strPart.size())
        throw std::logic_error("pair search: parts of different sizes");
}

void PairSearch::runsOf(const Side& outer, const Side& inner, int32_t x, int32_t lo, int32_t hi,
                        std::vector<Run>& runs) const {
    runs.clear();
    if (lo > hi)
        return;
    const std::vector<int32_t>& q = *inner.part;
    const int64_t p = (*outer.part)[size_t(x)];
    const int32_t last = size_ - 1 - x; // the largest y with x + y below size
    uint64_t work = 1;
    if (!rising_) {
        for (int32_t y = inner.set->next(0); y >= 0 && y <= last; y = inner.set->next(y + 1)) {
            const int32_t attack = wrapAdd(int32_t(p), q[size_t(y)]);
            // Each hit becomes a run of one, its shift being the wrapped Attack minus the true
            // sum: parts of 2000000000 each give Attack -294967296 and shift -4294967296.
            if (attack >= lo && attack <= hi)
                runs.push_back({y, y, int64_t(attack) - p - q[size_t(y)]});
            ++work;
        }
    } else {
        // Attack = sum + shift, for the sums that come out that way.
        for (const int64_t shift : {-kTwoTo32, int64_t(0), kTwoTo32}) {
            // Solves lo <= p + q + shift <= hi for q, in 64 bits because the bounds can leave the
            // 32-bit range. With p 2000000000, lo -300000000, hi -200000000 and the shift of minus
            // 2^32, q must lie in 1994967296..2094967296. The range lo..hi is narrower than 2^32,
            // so the runs of different shifts never overlap.
            const int64_t from = int64_t(lo) - shift - p;
            const int64_t to = int64_t(hi) - shift - p;
            const auto begin = q.begin();
            const auto end = q.begin() + (last + 1);
            const int32_t y1 = int32_t(
                std::lower_bound(begin, end, from, [](int32_t a, int64_t b) { return a < b; }) - begin);
            // upper_bound gives the first y past the range; taking 1 makes y2 inclusive, and an
            // empty range ends with y2 below y1.
            const int32_t y2 =
                int32_t(std::upper_bound(begin, end, to, [](int64_t b, int32_t a) { return b < a; }) -
                        begin) -
                1;
            if (y1 <= y2) {
                runs.push_back({y1, y2, shift});
                // Counts the words a scan of the run takes: 65 members cost 64 / 64 + 1 = 2.
                work += uint64_t(y2 - y1) / 64 + 1;
            }
        }
    }
    if (work_.count)
        work_.count(work_.context, work);
}

BitSet PairSearch::sums(const PairSet& pairs) const {
    BitSet out(size_);
    std::vector<Run> runs;
    for (int32_t x = pairs.strs->next(0); x >= 0; x = pairs.strs->next(x + 1)) {
        runsOf({&strPart_, pairs.strs}, {&dexPart_, pairs.dexes}, x, pairs.lo, pairs.hi, runs);
        // Adding x turns a word of members into a word of sums: members from y = 64 with x = 5
        // land from 69 on. The mask keeps members past the run, whose Attack does not fit, out of
        // the result.
        for (const Run& r : runs)
            for (int32_t y = r.y1; y <= r.y2; y += 64)
                out.orBitsAt(x + y, pairs.dexes->bitsAt(y) & lowBits(r.y2 - y + 1));
    }
    return out;
}

BitSet PairSearch::membersWith(const Side& outer, const Side& inner, const PairSet& pairs,
                               const BitSet& sums) const {
    BitSet out(size_);
    std::vector<Run> runs;
    for (int32_t x = outer.set->next(0); x >= 0; x = outer.set->next(x + 1)) {
        runsOf(outer, inner, x, pairs.lo, pairs.hi, runs);
        // One partner is enough, so the test of out ends the scan of x at the first hit, for its
        // remaining runs too.
        for (const Run& r : runs)
            for (int32_t y = r.y1; y <= r.y2 && !out.test(x); y += 64)
                if (chunk(*inner.set, sums, x, y, r.y2))
                    out.set(x);
    }
    return out;
}

BitSet PairSearch::strsWith(const PairSet& pairs, const BitSet& sums) const {
    return membersWith({&strPart_, pairs.strs}, {&dexPart_, pairs.dexes}, pairs, sums);
}

BitSet PairSearch::dexesWith(const PairSet& pairs, const BitSet& sums) const {
    // Attack and the sum read the two alike, so the Dex side may go outside.
    return membersWith({&dexPart_, pairs.dexes}, {&strPart_, pairs.strs}, pairs, sums);
}

std::optional<int32_t> PairSearch::extremeAttack(const PairSet& pairs, const BitSet& sums,
                                                 bool highest) const {
    std::optional<int64_t> best;
    std::vector<Run> runs;
    for (int32_t x = pairs.strs->next(0); x >= 0; x = pairs.strs->next(x + 1)) {
        runsOf({&strPart_, pairs.strs}, {&dexPart_, pairs.dexes}, x, pairs.lo, pairs.hi, runs);
        for (const Run& r : runs) {
            // Along the run Attack never falls: its last member is its highest, its first the lowest.
            std::optional<int32_t> y;
            if (highest) {
                for (int32_t top = r.y2; top >= r.y1 && !y; top -= 64) {
                    // Clamped so that the window cannot reach below the run. With y1 10 and top 50
                    // the window starts at 10; if bit 40 is the highest set, 23 zeros lead and y =
                    // 10 + 63 - 23 = 50.
                    const int32_t from = std::max(r.y1, top - 63);
                    if (const uint64_t bits = chunk(*pairs.dexes, sums, x, from, top))
                        y = from + 63 - std::countl_zero(bits);
                }
            } else {
                // Scans upward, so the lowest set bit of the first nonzero word is the run's
                // lowest member.
                for (int32_t from = r.y1; from <= r.y2 && !y; from += 64)
                    if (const uint64_t bits = chunk(*pairs.dexes, sums, x, from, r.y2))
                        y = from + std::countr_zero(bits);
            }
            if (!y)
                continue;
            // The shift turns the 64-bit sum into the wrapped Attack, which lies in lo..hi, so the
            // cast on return loses nothing. Runs of different shifts are not ordered by Attack,
            // hence the comparison across all of them.
            const int64_t attack = int64_t(strPart_[size_t(x)]) + dexPart_[size_t(*y)] + r.shift;
            if (!best || (highest ? attack > *best : attack < *best))
                best = attack;
        }
    }
    if (!best)
        return std::nullopt;
    return int32_t(*best);
}

std::optional<int32_t> PairSearch::highestAttack(const PairSet& pairs, const BitSet& sums) const {
    return extremeAttack(pairs, sums, true);
}

std::optional<int32_t> PairSearch::lowestAttack(const PairSet& pairs, const BitSet& sums) const {
    return extremeAttack(pairs, sums, false);
}

} // namespace vsc
