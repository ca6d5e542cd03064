// SPDX-License-Identifier: GPL-3.0-or-later
// The levelling route from level 1 with nothing placed to a planned level-600 build with 100
// pellets (1,406 points), by two objectives: 600 levels, each a search in its box. Target: within
// 300 ms. Philar's three free rings make each level's search choose rings too.
#include <benchmark/benchmark.h>

#include "engine/route.h"

namespace vsc::bench {
namespace {

void kitaraSword(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara");
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "100");
    c.WeaponsClick(10);
}
void philarFree(StatCalc& c) {
    c.typeText(FieldId::Character, "Philar");
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "100");
}

// The sheet holds the answer of `build` for `planned`; the route goes to it by `objectives`.
void RouteTo(benchmark::State& state, void (*build)(StatCalc&), const char* planned, const char* objectives) {
    StatCalc calc(figuresOnly());
    calc.FormShow();
    build(calc);
    calc.Recalculate();
    const PlanAnswer answer = planFor(calc.snapshot(), parseGoal(planned));
    if (answer.status != PlanAnswer::Found) {
        state.SkipWithError("no build to go to");
        return;
    }
    applyCandidate(calc, answer.candidate, false);
    const SheetState sheet = calc.snapshot();
    const std::vector<PlanObjective> order = parseGoal(objectives).objectives;
    Route route;
    for (auto _ : state) {
        route = routeFor(sheet, std::nullopt, order);
        benchmark::DoNotOptimize(route);
    }
    state.counters["levels"] = double(route.levels.size());
    state.SetLabel(std::string(planned) + " by " + objectives);
}

BENCHMARK_CAPTURE(RouteTo, KitaraSword, kitaraSword, "max kills GW, HP>=20000", "max kills GW then max HP")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteTo, PhilarFreeRings, philarFree, "max kills SS, HP>=20000", "max kills SS then max HP")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vsc::bench
