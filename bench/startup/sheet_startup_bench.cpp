// SPDX-License-Identifier: GPL-3.0-or-later
// vanthir-sheet --json as a whole process, from its start to its end, against the floor of any
// C++ program that prints a JSON document: one that prints "{}" and ends. The two are started in
// turns, so that the machine's other work weighs on both alike; what they print is read to the
// end through a pipe, as a script that runs the program reads it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;    // start to end, as a caller waits for it
    double cpuSeconds = 0; // user and system time
};

Run launch(const std::vector<std::string>& command) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }
    size_t printed = 0;
    char buf[65536];
    for (ssize_t n = 0; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        printed += size_t(n);
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed < 3)
        throw std::runtime_error(command[0] + " failed");
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {std::chrono::duration<double>(ended - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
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
    Run sheet, floor;
    bool sheetFirst = true;
    for (auto _ : state) {
        const Run a = launch(sheetFirst ? kSheet : kFloor);
        const Run b = launch(sheetFirst ? kFloor : kSheet);
        const Run& s = sheetFirst ? a : b;
        const Run& f = sheetFirst ? b : a;
        sheet.seconds += s.seconds;
        sheet.cpuSeconds += s.cpuSeconds;
        floor.seconds += f.seconds;
        floor.cpuSeconds += f.cpuSeconds;
        state.SetIterationTime(s.seconds);
        sheetFirst = !sheetFirst;
    }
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
