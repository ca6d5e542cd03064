// SPDX-License-Identifier: GPL-3.0-or-later
// The steps between an axis's labels, written out by hand: round figures that cover the span in
// at most the steps allowed, and no larger than they need be.
#include <gtest/gtest.h>

#include "rules/axis_step.h"

namespace vsc {
namespace {

TEST(AxisStep, IsTheSmallestRoundFigureThatCoversTheSpan) {
    struct Case {
        int64_t span;
        int mostSteps;
        int64_t step;
    };
    const Case cases[] = {
        {0, 6, 1},
        {-5, 6, 1},
        {1, 6, 1},
        {6, 6, 1},
        {7, 6, 2},
        {12, 6, 2},
        {13, 6, 5},
        {30, 6, 5},
        {31, 6, 10},
        {60, 6, 10},
        {61, 6, 20},
        {115'145, 6, 20'000}, // the odd 23,029 steps of a Kitara 437 plot
        {120'000, 6, 20'000},
        {120'001, 6, 50'000},
        {300'001, 6, 100'000},
        {1'015'220, 5, 500'000},
        {1'015'220, 4, 500'000},
        {1'015'220, 2, 1'000'000},
        {4'294'967'295, 6, 1'000'000'000}, // every 32-bit figure, from the lowest to the highest
        {4'294'967'295, 4, 2'000'000'000},
        {10, 1, 10},
        {11, 1, 20},
        {7, 0, 10}, // no fewer than one step
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundAxisStep(c.span, c.mostSteps), c.step) << c.span << " in " << c.mostSteps;
}

} // namespace
} // namespace vsc
