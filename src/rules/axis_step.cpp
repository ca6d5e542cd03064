// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/axis_step.h"

#include <algorithm>

namespace vsc {

int64_t roundAxisStep(int64_t span, int mostSteps) {
    const int64_t steps = std::max(mostSteps, 1);
    for (int64_t power = 1;; power *= 10)
        for (const int64_t m : {1, 2, 5}) {
            const int64_t step = m * power;
            if (span <= step * steps) // whole steps, so a span of 10 in 5 steps is 2 each
                return step;
        }
}

} // namespace vsc
