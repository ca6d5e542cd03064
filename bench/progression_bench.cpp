// SPDX-License-Identifier: GPL-3.0-or-later
// The progression of a mid-game sheet over levels 1-600: a figures-only copy per level, settled
// pass by pass. The target: within 5 ms.
#include <benchmark/benchmark.h>

#include "engine/progression.h"
#include "mid_game_sheets.h"

namespace vsc::bench {
namespace {

void Progression600(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    size_t unsettled = 0;
    for (auto _ : state) {
        const std::vector<LevelFigures> levels = progression(*calc, 1, 600);
        unsettled = 0;
        for (const LevelFigures& l : levels)
            unsettled += l.settled ? 0 : 1;
        benchmark::DoNotOptimize(levels.data());
    }
    state.counters["unsettled"] = double(unsettled);
}

} // namespace

BENCHMARK_CAPTURE(Progression600, Philar600, kSheets[0])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Progression600, KitaraSword600, kSheets[1])->Unit(benchmark::kMillisecond);

} // namespace vsc::bench
