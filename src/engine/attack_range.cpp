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

// The smallest value of the figure in from..to at which the term reaches `least` (once reached,
// it stays reached as the figure rises); to + 1 where there is none. One function, not a
// template over what is asked: the page's core is built for size.
int64_t firstReaching(const PlanTerm& term, PlanFigure figure, int64_t from, int64_t to, int64_t least) {
    int64_t lo = from, hi = to + 1; // the answer lies in lo..hi
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (valueAt(term, figure, mid) >= least)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The least value above `value` (terms are 32-bit, so a bound this high is never reached).
int64_t above(int64_t value) { return value == std::numeric_limits<int64_t>::max() ? value : value + 1; }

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
    for (const PlanConstraint* c : constraints)
        switch (c->kind) {
        case PlanConstraint::AtMost:
            hi = std::min(hi, firstReaching(c->term, figure, kLowest, kHighest, above(c->bound)) - 1);
            break;
        case PlanConstraint::AtLeast:
        case PlanConstraint::Kill:
            lo = std::max(lo, firstReaching(c->term, figure, kLowest, kHighest, c->bound));
            break;
        case PlanConstraint::Keep: throw std::logic_error("planner: keep is read as its four constraints");
        }
    return rangeOf(lo, hi);
}

AttackRange sameValueRange(const PlanTerm& term, int32_t at, AttackRange within, PlanFigure figure) {
    const int64_t value = valueAt(term, figure, at);
    const int64_t lo = firstReaching(term, figure, within.lo, at, value);
    const int64_t hi = firstReaching(term, figure, at, within.hi, above(value)) - 1;
    return rangeOf(lo, hi);
}

} // namespace vsc
