// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of small whole numbers held as bits, with the sums of two sets (the planner works out
// which totals of points the allocations allow on these).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vsc {

// A set of whole numbers 0..size-1.
class BitSet {
public:
    BitSet() = default;
    explicit BitSet(int32_t size) : size_(size), words_((size_t(size) + 63) / 64) {}

    int32_t size() const { return size_; }
    void set(int32_t i) { words_[size_t(i) >> 6] |= uint64_t(1) << (i & 63); }
    bool test(int32_t i) const {
        return i >= 0 && i < size_ && ((words_[size_t(i) >> 6] >> (i & 63)) & 1) != 0;
    }
    bool any() const {
        for (uint64_t w : words_)
            if (w)
                return true;
        return false;
    }
    // The first member at or after `from`, or -1.
    int32_t next(int32_t from) const { return find(from, false); }
    // The first number at or after `from` that is not a member, or size().
    int32_t nextGap(int32_t from) const {
        const int32_t at = find(from, true);
        return at < 0 ? size_ : at;
    }
    // The 64 numbers from `from` (>= 0) on, as bits: bit i says whether from + i is a member.
    uint64_t bitsAt(int32_t from) const {
        if (from >= size_)
            return 0;
        const size_t w = size_t(from) >> 6;
        const int b = from & 63;
        uint64_t bits = words_[w] >> b;
        if (b && w + 1 < words_.size())
            bits |= words_[w + 1] << (64 - b);
        return bits;
    }
    // Adds at + i for every bit i of `bits` (at >= 0), cut at size().
    void orBitsAt(int32_t at, uint64_t bits) {
        if (at >= size_ || !bits)
            return;
        const size_t w = size_t(at) >> 6;
        const int b = at & 63;
        words_[w] |= bits << b;
        if (b && w + 1 < words_.size())
            words_[w + 1] |= bits >> (64 - b);
        trim();
    }
    // this |= other shifted up by `shift` (>= 0), cut at size(). Safe when other is *this.
    void orShifted(const BitSet& other, int32_t shift) {
        const size_t ws = size_t(shift) >> 6;
        const int bs = shift & 63;
        for (size_t i = other.words_.size(); i-- > 0;) {
            const size_t j = i + ws;
            if (j >= words_.size())
                continue;
            const uint64_t w = other.words_[i];
            if (bs && j + 1 < words_.size())
                words_[j + 1] |= w >> (64 - bs);
            words_[j] |= w << bs;
        }
        trim();
    }
    // {a + b : a in x, b in y} below `size`.
    static BitSet sumset(const BitSet& x, const BitSet& y, int32_t size) {
        const BitSet& runs = x.runCount() <= y.runCount() ? x : y;
        const BitSet& other = &runs == &x ? y : x;
        BitSet out(size);
        for (int32_t lo = runs.next(0); lo >= 0 && lo < size; lo = runs.next(runs.nextGap(lo))) {
            const int32_t hi = runs.nextGap(lo) - 1;
            // other + [0, hi - lo], by doubling.
            BitSet spread(size);
            spread.orShifted(other, 0);
            for (int32_t covered = 1; covered <= hi - lo;) {
                const int32_t step = std::min(covered, hi - lo + 1 - covered);
                spread.orShifted(spread, step);
                covered += step;
            }
            out.orShifted(spread, lo);
        }
        return out;
    }
    // For every i in 0..size(), the first member at or after i (-1 for none).
    std::vector<int32_t> nextTable() const {
        std::vector<int32_t> table(size_t(size_) + 1, -1);
        for (int32_t i = size_ - 1; i >= 0; --i)
            table[size_t(i)] = test(i) ? i : table[size_t(i) + 1];
        return table;
    }

private:
    int32_t find(int32_t from, bool gap) const {
        if (from < 0)
            from = 0;
        if (from >= size_)
            return -1;
        size_t w = size_t(from) >> 6;
        uint64_t bits = (gap ? ~words_[w] : words_[w]) & (~uint64_t(0) << (from & 63));
        while (true) {
            if (bits) {
                const int32_t at = int32_t(w * 64) + std::countr_zero(bits);
                return at < size_ ? at : -1;
            }
            if (++w >= words_.size())
                return -1;
            bits = gap ? ~words_[w] : words_[w];
        }
    }
    int32_t runCount() const {
        int32_t runs = 0;
        uint64_t carry = 0;
        for (uint64_t w : words_) {
            runs += std::popcount(w & ~((w << 1) | carry));
            carry = w >> 63;
        }
        return runs;
    }
    void trim() {
        if (size_ & 63)
            words_.back() &= (uint64_t(1) << (size_ & 63)) - 1;
    }

    int32_t size_ = 0;
    std::vector<uint64_t> words_;
};

} // namespace vsc
