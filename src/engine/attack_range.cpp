// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/attack_range.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/planner.h"

namespace vsc {

namespace {

int64_t valueAt(const PlanTerm& term, PlanFigure figure, int64_t attack) {
    PlanValues values;
    values.figures[figure] = int32_t(attack);
    return termValue(term, values);
}

// The smallest Attack in from..to where `holds`, which once true stays true as Attack rises;
// to + 1 where there is none.
template <typename Holds> int64_t firstWhere(int64_t from, int64_t to, Holds holds) {
    int64_t lo = from, hi = to + 1; // the answer lies in lo..hi
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();

AttackRange rangeOf(int64_t lo, int64_t hi) {
    if (lo > hi)
        return {};
    return {int32_t(lo), int32_t(hi)};
}

} // namespace

AttackRange attackRangeOf(const std::vector<const PlanConstraint*>& constraints, PlanFigure figure) {
    int64_t lo = kLowest, hi = kHighest;
    for (const PlanConstraint* c : constraints) {
        const PlanTerm& term = c->term;
        const int64_t bound = c->bound;
        switch (c->kind) {
        case PlanConstraint::AtMost:
            hi = std::min(hi, firstWhere(kLowest, kHighest, [&](int64_t a) {
                                  return valueAt(term, figure, a) > bound;
                              }) - 1);
            break;
        case PlanConstraint::AtLeast:
        case PlanConstraint::Kill:
            lo = std::max(lo, firstWhere(kLowest, kHighest,
                                         [&](int64_t a) { return valueAt(term, figure, a) >= bound; }));
            break;
        case PlanConstraint::Keep: throw std::logic_error("planner: keep is read as its four constraints");
        }
    }
    return rangeOf(lo, hi);
}

AttackRange sameValueRange(const PlanTerm& term, int32_t at, AttackRange within, PlanFigure figure) {
    const int64_t value = valueAt(term, figure, at);
    const int64_t lo =
        firstWhere(within.lo, at, [&](int64_t a) { return valueAt(term, figure, a) >= value; });
    const int64_t hi =
        firstWhere(at, within.hi, [&](int64_t a) { return valueAt(term, figure, a) > value; }) - 1;
    return rangeOf(lo, hi);
}

} // namespace vsc
