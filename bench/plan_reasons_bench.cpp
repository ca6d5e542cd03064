// SPDX-License-Identifier: GPL-3.0-or-later
// The answer explained when no allocation meets the goal: its reasons take searches of their own
// (each constraint alone, each left out, the levels, the pellets). Target: within 5 times the
// goal's own search, which each pair below measures first ("Own") and then explained ("Explained").
#include <benchmark/benchmark.h>

#include "engine/plan_reasons.h"

namespace vsc::bench {
namespace {

// The pellets are passed as text because they are typed into a field like the other two; level 600
// with "100" gives 1,406 points to allocate.
void at600(StatCalc& c, const char* character, const char* pellets) {
    c.typeText(FieldId::Character, character);
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, pellets);
}

// Weapon 10 depends on the character, Chrysaor here but the Prismatic Bow in lavitaBow, so at600
// has to run first.
void kitaraChrysaor(StatCalc& c) {
    at600(c, "Kitara", "100");
    c.WeaponsClick(10);
    c.Ring1Click(3);
}
// No pellets are typed, so that field keeps its start-up text.
void kitara437(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara");
    c.typeText(FieldId::Level, "437");
}
void lavitaBow(StatCalc& c) {
    at600(c, "Lavita", "100");
    c.WeaponsClick(10);
}
// With no ring clicked all three stay free, which multiplies the candidates by 4 * 4 * 4 = 64.
void philarFree(StatCalc& c) { at600(c, "Philar", "100"); }
void philarAnyLevel(StatCalc& c) { c.typeText(FieldId::PowerPellets, "100"); }

// FormShow comes before build, so that the events land on the start-up sheet.
SheetState sheetOf(void (*build)(StatCalc&)) {
    StatCalc calc(figuresOnly());
    calc.FormShow();
    build(calc);
    calc.Recalculate();
    return calc.snapshot();
}

// The sheet and the goal are made before the loop, so only the search is timed.
void Own(benchmark::State& state, void (*build)(StatCalc&), const char* goalText) {
    const SheetState sheet = sheetOf(build);
    const PlanGoal goal = parseGoal(goalText);
    for (auto _ : state)
        benchmark::DoNotOptimize(planFor(sheet, goal));
    state.SetLabel(goalText);
}

void Explained(benchmark::State& state, void (*build)(StatCalc&), const char* goalText) {
    const SheetState sheet = sheetOf(build);
    const PlanGoal goal = parseGoal(goalText);
    // Declared outside the loop because the counter below reads the last answer.
    PlanExplanation plan;
    for (auto _ : state) {
        plan = explainPlan(sheet, goal);
        benchmark::DoNotOptimize(plan);
    }
    // 0 confirms that no allocation met the goal, the case whose reasons are being timed.
    state.counters["found"] = plan.status == PlanAnswer::Found ? 1 : 0;
    state.SetLabel(goalText);
}

} // namespace

// Both lines take the same sheet, goal and unit, so their times divide directly; the call's own
// semicolon ends the second.
#define VSC_EXPLAINED(name, build, goal)                                                                     \
    BENCHMARK_CAPTURE(Own, name, build, goal)->Unit(benchmark::kMillisecond);                                \
    BENCHMARK_CAPTURE(Explained, name, build, goal)->Unit(benchmark::kMillisecond)

VSC_EXPLAINED(Kitara437_Yeti, kitara437, "max kills GW, kill Yeti with GW, HP>=20000");
VSC_EXPLAINED(KitaraChrysaor_HPOutOfReach, kitaraChrysaor, "max kills GW, HP>=100000000");
VSC_EXPLAINED(KitaraChrysaor_TwoAtOdds, kitaraChrysaor, "max Attack, HP>=200000, MP>=2000000");
VSC_EXPLAINED(LavitaBow_AttackOutOfReach, lavitaBow, "max damage NULL, HP>=20000, Attack>=10000000");
VSC_EXPLAINED(PhilarFree_KillsSS, philarFree, "max kills SS, HP>=1000000");
// All 600 levels have to fail before the answer is none.
VSC_EXPLAINED(PhilarMinLevel_NoneMeets, philarAnyLevel, "min Level, kill Wyvern with SS, TotalStr>=100000");

} // namespace vsc::bench
