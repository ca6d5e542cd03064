// SPDX-License-Identifier: GPL-3.0-or-later
// Previews: what an event would change, computed on a figures-only copy of the sheet. A "+" is
// previewed as one click; a pop-up menu as each of its five items; at most eleven previews (one per
// option menu) are evaluated in a row. Each is set against a pinned reference, so that the
// comparison is counted too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/preview.h"
#include "engine/wiring.h"
#include "mid_game_sheets.h"

namespace vsc::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A comparison pinned to the sheet as it stands, so that every preview also sets itself against it.
Comparison pinnedTo(const StatCalc& calc) {
    Comparison comparison;
    comparison.pin(calc);
    return comparison;
}

// Labels a benchmark with whether its mean time per iteration is within the target.
void labelTarget(benchmark::State& state, Clock::duration spent, double targetMs) {
    const double mean = std::chrono::duration<double, std::milli>(spent).count() / double(state.iterations());
    const std::string limit = (targetMs < 1 ? "0.1" : std::to_string(int(targetMs))) + " ms";
    state.SetLabel(mean <= targetMs ? "within " + limit : "OVER " + limit);
}

// One preview of the "+" under Strength.
void PreviewPlus(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    const Comparison comparison = pinnedTo(*calc);
    const Event plus = [](StatCalc& c) { c.Button1Click(); };
    Clock::duration spent{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(preview(*calc, plus, comparison));
        spent += Clock::now() - t0;
    }
    labelTarget(state, spent, 0.1);
}

// The five items of one option menu, each previewed with the item its position would show.
void PreviewMenu(benchmark::State& state, const MidGameSheet& sheet, const MenuControl& menu) {
    auto calc = shownSheet(sheet);
    const Comparison comparison = pinnedTo(*calc);
    Clock::duration spent{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int32_t tag = 0; tag < int32_t(menu.items.size()); ++tag)
            benchmark::DoNotOptimize(preview(
                *calc, [&](StatCalc& c) { (c.*menu.handler)(tag); }, comparison, menu.position));
        spent += Clock::now() - t0;
    }
    labelTarget(state, spent, 1.0);
    state.counters["previews"] = double(menu.items.size());
}

// Eleven previews in a row: the next item of each option menu.
void PreviewEleven(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    const Comparison comparison = pinnedTo(*calc);
    Clock::duration spent{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (size_t m = 0; m < kWeaponMenu; ++m) {
            const MenuControl& menu = kMenus[m];
            benchmark::DoNotOptimize(preview(
                *calc, [&](StatCalc& c) { (c.*menu.handler)(1); }, comparison, menu.position));
        }
        spent += Clock::now() - t0;
    }
    labelTarget(state, spent, 1.0);
    state.counters["previews"] = double(kWeaponMenu);
}

// kMenus holds the option menus in a fixed order: PopupNecks, PopupRing1..3, PopupHelm, ...
const MenuControl& kHelmMenu = kMenus[4];
const MenuControl& kRingMenu = kMenus[1];

} // namespace

BENCHMARK_CAPTURE(PreviewPlus, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewPlus, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewMenu, HelmPhilar600, kSheets[0], kHelmMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewMenu, HelmKitaraSword600, kSheets[1], kHelmMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewMenu, Ring1Philar600, kSheets[0], kRingMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewMenu, Ring1KitaraSword600, kSheets[1], kRingMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewEleven, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PreviewEleven, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);

} // namespace vsc::bench
