// SPDX-License-Identifier: GPL-3.0-or-later
// The planner on level-600 sheets with 100 pellets (1,406 points): goals of every kind. Targets:
// each within 10 ms where no ring is free, 50 ms with Philar's three free rings; every goal of the
// list (PlanList) on the two bows whose Attack reads Strength and Dex within 10 ms, and on every
// sheet of the list at 10,000 points within 200 ms; min Level with a goal no level meets (all 600
// levels tried) within 100 ms. Each reports the figures-only passes it spent ("passes") beside the
// candidates a search of every one would evaluate ("candidates").
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/planner.h"
#include "rules/field_text.h"

namespace vsc::bench {
namespace {

void at600(StatCalc& c, const char* character, const char* pellets) {
    c.typeText(FieldId::Character, character);
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, pellets);
}

void weaponType(StatCalc& c, int32_t type) {
    for (int i = 0; i < 4 && c.weaponType() != type; ++i)
        c.Image1MouseUp(MouseButton::Left, 60, 180);
}

// Kitara with Chrysaor (Defence fed back) and an Individuality ring, given whole.
void kitaraChrysaor(StatCalc& c) {
    at600(c, "Kitara", "100");
    c.WeaponsClick(10);
    c.Ring1Click(3);
}
// Lavita with the Prismatic Bow: Attack reads Strength and Dex.
void lavitaBow(StatCalc& c) {
    at600(c, "Lavita", "100");
    c.WeaponsClick(10);
}
// Kitara with the Wand of Sacrifice.
void kitaraWand(StatCalc& c) {
    at600(c, "Kitara", "100");
    weaponType(c, WeaponWand);
    c.WeaponsClick(10);
    c.Ring1Click(4);
}
// Philar's three rings given whole (options 2, 3, 1): none free.
void philarGiven(StatCalc& c) {
    at600(c, "Philar", "100");
    c.Ring1Click(2);
    c.Ring2Click(3);
    c.Ring3Click(1);
}
// Philar with ring options 0: three free rings.
void philarFree(StatCalc& c) { at600(c, "Philar", "100"); }
void philarFree10000(StatCalc& c) { at600(c, "Philar", "4397"); } // 10,000 points
void lavitaBow10000(StatCalc& c) {
    at600(c, "Lavita", "4397");
    c.WeaponsClick(10);
}
void philarAnyLevel(StatCalc& c) { c.typeText(FieldId::PowerPellets, "100"); }
void kitaraAnyLevel(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara");
    c.typeText(FieldId::PowerPellets, "100");
}

double candidates(const SheetState& sheet, const PlanGoal& goal) {
    double total = 0;
    const int32_t pellets = readNumber(sheet.fields[index(FieldId::PowerPellets)]);
    const bool minLevel = goal.minLevel();
    const int32_t shown = readNumber(sheet.fields[index(FieldId::Level)]);
    for (int32_t level = minLevel ? 1 : shown; level <= (minLevel ? 600 : shown); ++level) {
        const double b = bonusPointsAt(level, pellets);
        const PlanModel model(sheet, level, minLevel);
        double rings = 1;
        for (size_t i = 0; i < model.freeRings().size(); ++i)
            rings *= 4;
        total += (b + 1) * (b + 2) * (b + 3) * (b + 4) / 24 * rings;
    }
    return total;
}

void Plan(benchmark::State& state, const std::function<void(StatCalc&)>& build, const char* goalText) {
    StatCalc calc(figuresOnly());
    calc.FormShow();
    build(calc);
    calc.Recalculate();
    const SheetState sheet = calc.snapshot();
    const PlanGoal goal = parseGoal(goalText);
    PlanAnswer answer;
    for (auto _ : state) {
        answer = planFor(sheet, goal);
        benchmark::DoNotOptimize(answer);
    }
    state.counters["passes"] = double(answer.figurePasses);
    state.counters["candidates"] = candidates(sheet, goal);
    state.counters["found"] = answer.status == PlanAnswer::Found ? 1 : 0;
    state.SetLabel(goalText);
}

// Cancel during the slowest goals there are (every level, 10,000 points at 600, Philar's free
// rings, 64 constraints, met at no level: minutes of work): the search runs on a thread of its
// own for 100 ms, is told to stop, and the time until the thread has ended is measured. Target:
// within 50 ms.
void PlanCancelled(benchmark::State& state) {
    StatCalc calc(figuresOnly());
    calc.FormShow();
    calc.typeText(FieldId::PowerPellets, "4397");
    calc.Recalculate();
    const SheetState sheet = calc.snapshot();
    std::string text = "min Level";
    for (int i = 1; i <= 63; ++i)
        text += ", kills GW>=-" + std::to_string(i);
    const PlanGoal goal = parseGoal(text + ", TotalPow>=1000000000");
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::atomic<bool> wanted{true};
        bool stopped = false;
        std::thread search([&] {
            try {
                planFor(sheet, goal, [&] { return wanted.load(); });
            } catch (const PlanStopped&) {
                stopped = true;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state.ResumeTiming();
        const auto told = std::chrono::steady_clock::now();
        wanted = false;
        search.join();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - told).count();
        longest = std::max(longest, ms);
        if (!stopped)
            state.SkipWithError("the search ended before it was told to stop");
    }
    state.counters["longest_ms"] = longest;
}

// The sheets of the list, at level 600 with a number of pellets: those above, and the two bows
// whose Attack reads Strength and Dex.
struct ListSheet {
    const char* name;
    void (*build)(StatCalc&, const char* pellets);
};
const ListSheet kListSheets[] = {
    {"KitaraChrysaor",
     [](StatCalc& c, const char* pellets) {
         at600(c, "Kitara", pellets);
         c.WeaponsClick(10);
         c.Ring1Click(3);
     }},
    {"KitaraWand",
     [](StatCalc& c, const char* pellets) {
         at600(c, "Kitara", pellets);
         weaponType(c, WeaponWand);
         c.WeaponsClick(10);
         c.Ring1Click(4);
     }},
    {"LavitaPrismatic",
     [](StatCalc& c, const char* pellets) {
         at600(c, "Lavita", pellets);
         c.WeaponsClick(10);
     }},
    {"LavitaTyphinic",
     [](StatCalc& c, const char* pellets) {
         at600(c, "Lavita", pellets);
         c.WeaponsClick(11);
     }},
    {"PhilarGiven",
     [](StatCalc& c, const char* pellets) {
         at600(c, "Philar", pellets);
         c.Ring1Click(2);
         c.Ring2Click(3);
         c.Ring3Click(1);
     }},
    {"PhilarFree", [](StatCalc& c, const char* pellets) { at600(c, "Philar", pellets); }},
};
// Every goal of the list above at one level.
const char* const kListGoals[] = {
    "max Attack",
    "max kills GW, HP>=30000",
    "max HP, MP>=5000, Defence>=20000",
    "max BonusPointsLeft, kill Yeti with GW",
    "min Defence, Attack>=50000, BonusPointsLeft<=0",
    "max damage GoD, TotalPow>=3000",
    "max damage NULL, HP>=20000",
    "max BonusPointsLeft, kill Soul Stalker with NULL",
    "max TotalDex, Attack<=60000, HP>=10000",
    "max MP",
    "max damage SS, HP>=25000, BonusPointsLeft<=0",
    "max kills SS, HP>=30000",
    "max Attack, Defence>=30000",
    "max kills SS, HP>=100000",
    "max kills NULL, kills NULL<=45",
    "max kills NULL then max HP, kills NULL<=45",
    "max damage NULL then min AllocDex, Attack<=60000",
};

// PlanList/SHEET/POINTS/N: goal N of the list; the bows at 1,406 points, every sheet at 10,000.
[[maybe_unused]] const bool kListRegistered = [] {
    for (const ListSheet& sheet : kListSheets)
        for (const auto& [points, pellets] : {std::pair{"1406", "100"}, std::pair{"10000", "4397"}}) {
            const std::string name = sheet.name;
            if (std::string(points) == "1406" && name.rfind("Lavita", 0) != 0)
                continue;
            int n = 0;
            for (const char* goal : kListGoals) {
                const auto build = sheet.build;
                const char* const p = pellets;
                benchmark::RegisterBenchmark(
                    ("PlanList/" + name + "/" + points + "/" + std::to_string(++n)).c_str(),
                    [build, p, goal](benchmark::State& state) {
                        Plan(
                            state, [build, p](StatCalc& c) { build(c, p); }, goal);
                    })
                    ->Unit(benchmark::kMillisecond);
            }
        }
    return true;
}();

} // namespace

BENCHMARK(PlanCancelled)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

#define VSC_PLAN(name, build, goal) BENCHMARK_CAPTURE(Plan, name, build, goal)->Unit(benchmark::kMillisecond)

// No ring free: within 10 ms each.
VSC_PLAN(KitaraChrysaor_MaxAttack, kitaraChrysaor, "max Attack");
VSC_PLAN(KitaraChrysaor_KillsGW, kitaraChrysaor, "max kills GW, HP>=30000");
VSC_PLAN(KitaraChrysaor_HP, kitaraChrysaor, "max HP, MP>=5000, Defence>=20000");
VSC_PLAN(KitaraChrysaor_FewestForYeti, kitaraChrysaor, "max BonusPointsLeft, kill Yeti with GW");
VSC_PLAN(KitaraChrysaor_MinDefence, kitaraChrysaor, "min Defence, Attack>=50000, BonusPointsLeft<=0");
VSC_PLAN(KitaraWand_DamageGoD, kitaraWand, "max damage GoD, TotalPow>=3000");
VSC_PLAN(LavitaBow_DamageNULL, lavitaBow, "max damage NULL, HP>=20000");
VSC_PLAN(LavitaBow_FewestForWyvern, lavitaBow, "max BonusPointsLeft, kill Soul Stalker with NULL");
VSC_PLAN(LavitaBow_DexUnderAttackCap, lavitaBow, "max TotalDex, Attack<=60000, HP>=10000");
VSC_PLAN(PhilarGiven_MaxMP, philarGiven, "max MP");
VSC_PLAN(PhilarGiven_SS, philarGiven, "max damage SS, HP>=25000, BonusPointsLeft<=0");
// Three free rings: within 50 ms each.
VSC_PLAN(PhilarFree_KillsSS, philarFree, "max kills SS, HP>=30000");
VSC_PLAN(PhilarFree_MaxMP, philarFree, "max MP");
VSC_PLAN(PhilarFree_AttackDefence, philarFree, "max Attack, Defence>=30000");
// 10,000 points: within 200 ms.
VSC_PLAN(PhilarFree10000_MaxMP, philarFree10000, "max MP");
VSC_PLAN(PhilarFree10000_KillsSS, philarFree10000, "max kills SS, HP>=100000");
VSC_PLAN(LavitaBow10000_DamageNULL, lavitaBow10000, "max damage NULL, HP>=20000");
VSC_PLAN(LavitaBow10000_KillsNULL, lavitaBow10000, "max kills NULL, kills NULL<=45");
// min Level, no level meets it: within 100 ms.
VSC_PLAN(PhilarMinLevel_NoneMeets, philarAnyLevel, "min Level, kill Wyvern with SS, TotalStr>=100000");
VSC_PLAN(PhilarMinLevel_Wyvern, philarAnyLevel, "min Level, kill Wyvern with SS");
VSC_PLAN(KitaraMinLevel_Buccis, kitaraAnyLevel, "min Level, kill Buccis with GW");

} // namespace vsc::bench
