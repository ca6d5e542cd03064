// SPDX-License-Identifier: GPL-3.0-or-later
// Undo history: the memory a step costs and the time recording one takes. A full history of 100
// steps is built from one of three kinds of event: a booster ticked or cleared (the paper doll
// unchanged), a level that
// changes the items worn (a new picture every step), and the two in turns. The heap in use is
// read before and after, so the figure counts everything a step keeps: two sheets, their texts,
// and the pictures they do not share.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/undo_history.h"
#include "mid_game_sheets.h"

namespace vsc::bench {
namespace {

size_t heapInUse() { return mallinfo2().uordblks; }

enum class StepKind { Booster, Level, Both };

// The n-th event of a session of one kind. Levels alternate between two bands so the items change.
void event(StatCalc& calc, StepKind kind, int n) {
    const bool booster = kind == StepKind::Booster || (kind == StepKind::Both && n % 2 == 0);
    if (booster) {
        calc.clickBooster(1);
        return;
    }
    calc.typeText(FieldId::Level, n % 4 < 2 ? "450" : "600");
}

void UndoMemoryPerStep(benchmark::State& state, const MidGameSheet& sheet, StepKind kind) {
    constexpr int kSteps = 100;
    double bytesPerStep = 0;
    for (auto _ : state) {
        auto calc = shownSheet(sheet);
        const size_t before = heapInUse();
        {
            UndoHistory history;
            for (int n = 0; n < kSteps; ++n) {
                const SheetState was = calc->snapshot();
                event(*calc, kind, n);
                history.record(was, calc->state());
            }
            benchmark::DoNotOptimize(history.steps());
            bytesPerStep = double(heapInUse() - before) / double(history.steps());
        }
    }
    state.counters["KiB/step"] = bytesPerStep / 1024;
}

// Recording one step after an event: two copies of the sheet and the comparison that decides
// whether it is a step at all (the pictures by their pixels when they are not shared).
void UndoRecordStep(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    UndoHistory history;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SheetState was = calc->snapshot();
        event(*calc, StepKind::Both, n++);
        state.ResumeTiming();
        history.record(was, calc->state());
    }
}

} // namespace

BENCHMARK_CAPTURE(UndoMemoryPerStep, Philar600Booster, kSheets[0], StepKind::Booster)->Iterations(3);
BENCHMARK_CAPTURE(UndoMemoryPerStep, Philar600Level, kSheets[0], StepKind::Level)->Iterations(3);
BENCHMARK_CAPTURE(UndoMemoryPerStep, Philar600Both, kSheets[0], StepKind::Both)->Iterations(3);
BENCHMARK_CAPTURE(UndoMemoryPerStep, KitaraSword600Both, kSheets[1], StepKind::Both)->Iterations(3);
BENCHMARK_CAPTURE(UndoRecordStep, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRecordStep, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);

} // namespace vsc::bench
