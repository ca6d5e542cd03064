// SPDX-License-Identifier: GPL-3.0-or-later
// vanthir-sheet --json as a whole process, from its start to its end, against the floor of any
// C++ program that prints a JSON document: one that prints "{}" and ends. The two are started in
// turns, so that the machine's other work weighs on both alike; what they print is read to the
// end through a pipe, as a script that runs the program reads it.
#include "started_program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using vsc::bench::Clock;

struct Run {
    double seconds = 0;    // start to end, as a caller waits for it
    double cpuSeconds = 0; // user and system time
    Run& operator+=(const Run& other) {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

Run launch(const std::vector<std::string>& command) {
    const vsc::bench::Started started = vsc::bench::start(command);
    size_t printed = 0;
    char buf[65536];
    for (ssize_t n = 0; (n = ::read(started.output, buf, sizeof buf)) > 0;)
        printed += size_t(n);
    ::close(started.output);
    int status = 0;
    rusage usage{};
    ::wait4(started.pid, &status, 0, &usage);
    const auto ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed < 3)
        throw std::runtime_error(command[0] + " failed");
    return {std::chrono::duration<double>(ended - started.at).count(), vsc::bench::cpuSeconds(usage)};
}

const std::vector<std::string> kSheet{VSC_SHEET_PROGRAM, "--json"};
const std::vector<std::string> kFloor{VSC_EMPTY_JSON_PROGRAM};

void Process(benchmark::State& state, const std::vector<std::string>* command) {
    for (auto _ : state)
        state.SetIterationTime(launch(*command).seconds);
}

// The ratio of the summed times, the two programs started in turns; the label says whether it is
// within its target.
void SheetOverFloor(benchmark::State& state, double target) {
    const auto [sheet, floor] = vsc::bench::inTurns<Run>(
        state, [] { return launch(kSheet); }, [] { return launch(kFloor); });
    const double time = sheet.seconds / floor.seconds;
    state.counters["sheet_ms"] = 1000 * sheet.seconds / double(state.iterations());
    state.counters["floor_ms"] = 1000 * floor.seconds / double(state.iterations());
    state.counters["x_floor_time"] = time;
    // Processor time is the steadier figure on a busy machine, where waiting for a core weighs on
    // wall time.
    state.counters["x_floor_cpu"] = sheet.cpuSeconds / floor.cpuSeconds;
    state.SetLabel(std::string("time ") + (time <= target ? "within " : "OVER ") +
                   std::to_string(target).substr(0, 3) + "x");
}

} // namespace

BENCHMARK_CAPTURE(Process, vanthir_sheet_json, &kSheet)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, empty_json, &kFloor)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SheetOverFloor, empty_json, 3.0)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
