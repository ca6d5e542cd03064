// SPDX-License-Identifier: GPL-3.0-or-later
// The one-hit chart: entering the page relabels the skills and fills the fifty bars.
#include <benchmark/benchmark.h>

#include "mid_game_sheets.h"

namespace vsc::bench {
namespace {

void HitChart(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    for (auto _ : state)
        calc->TabSheet2Enter();
    state.counters["damage"] = double(calc->chart().damage);
}

} // namespace

BENCHMARK_CAPTURE(HitChart, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HitChart, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);

} // namespace vsc::bench
