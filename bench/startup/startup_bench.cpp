// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the calculator's window against two floors, the fair floor window (the
// same widgets and texts, nothing computed) and a minimal Qt window: each run starts
// the program afresh (offscreen), times it from the start of the process to its first painted
// window, and takes the process's peak resident memory when it has ended. Both programs carry the
// same paint probe; the calculator's is built from its own main().
#include "started_program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vsc::bench::Clock;

struct Run {
    double seconds = 0;    // process start to first paint
    double cpuSeconds = 0; // processor time to first paint (the process ends there)
    double peakMiB = 0;    // peak resident memory of the whole run
    Run& operator+=(const Run& other) {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        peakMiB += other.peakMiB;
        return *this;
    }
};

Run launch(const char* program) {
    const vsc::bench::Started started = vsc::bench::start({program});
    std::string said;
    char buf[64];
    ssize_t n = 0;
    while (said.find('\n') == std::string::npos && (n = ::read(started.output, buf, sizeof buf)) > 0)
        said.append(buf, size_t(n));
    const auto painted = Clock::now();
    ::close(started.output);

    int status = 0;
    rusage usage{};
    ::wait4(started.pid, &status, 0, &usage);
    if (said != "painted\n")
        throw std::runtime_error(std::string(program) + " ended without painting its window");
    return {std::chrono::duration<double>(painted - started.at).count(), vsc::bench::cpuSeconds(usage),
            double(usage.ru_maxrss) / 1024.0};
}

void StartUp(benchmark::State& state, const char* program) {
    double peak = 0;
    for (auto _ : state) {
        const Run r = launch(program);
        state.SetIterationTime(r.seconds);
        peak += r.peakMiB;
    }
    state.counters["peak_rss_MiB"] = peak / double(state.iterations());
}

// The calculator against a floor, the two started in turns; the label says whether the ratios are within
// their targets.
void StartUpOverFloor(benchmark::State& state, const char* floorProgram, double timeTarget,
                      double memoryTarget) {
    const auto [calc, floor] = vsc::bench::inTurns<Run>(
        state, [] { return launch(VSC_CALC_PROBE); }, [floorProgram] { return launch(floorProgram); });
    const double time = calc.seconds / floor.seconds;
    const double memory = calc.peakMiB / floor.peakMiB;
    state.counters["x_floor_time"] = time;
    // Processor time is the steadier figure on a busy machine, where waiting for a core weighs on
    // wall time.
    state.counters["x_floor_cpu"] = calc.cpuSeconds / floor.cpuSeconds;
    state.counters["x_floor_rss"] = memory;
    const auto verdict = [](const char* what, double ratio, double target) {
        return std::string(what) + (ratio <= target ? " within " : " OVER ") +
               std::to_string(target).substr(0, 4) + "x";
    };
    state.SetLabel(verdict("time", time, timeTarget) + ", " + verdict("memory", memory, memoryTarget));
}

} // namespace

BENCHMARK_CAPTURE(StartUp, vanthir_calc, VSC_CALC_PROBE)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, minimal_window, VSC_MINIMAL_PROBE)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, floor_window, VSC_FLOOR_PROBE)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// The fair floor: the same widgets and texts the calculator shows at start, nothing computed.
BENCHMARK_CAPTURE(StartUpOverFloor, floor_window, VSC_FLOOR_PROBE, 1.15, 1.1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// For reference: the least a Qt window program does.
BENCHMARK_CAPTURE(StartUpOverFloor, minimal_window, VSC_MINIMAL_PROBE, 1.3, 1.3)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Each program ends at its first paint, so that its processor time is its start-up's.
    ::setenv("VSC_PROBE_EXIT_AT_PAINT", "1", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
