// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step between a plot axis's labels: a round figure, so that the labels read 0, 20,000,
// 40,000 and not 23,029, 46,058.
#include <cstdint>

namespace vsc {

// The smallest of 1, 2 and 5 times a power of ten (1, 2, 5, 10, 20, 50, ...) that covers `span`
// in at most `mostSteps` steps; 1 for a span of 0 or less. `mostSteps` is at least 1.
[[nodiscard]] int64_t roundAxisStep(int64_t span, int mostSteps);

} // namespace vsc
