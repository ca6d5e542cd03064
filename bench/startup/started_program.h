// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up benchmarks share: starting a program afresh with its output in a pipe, and
// running the program measured and its floor in turns.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace vsc::bench {

using Clock = std::chrono::steady_clock;

// A program just started, what it prints to be read from `output`; its errors go nowhere.
struct Started {
    pid_t pid = 0;
    int output = -1;
    Clock::time_point at; // taken just before the program was started
};

inline Started start(const std::vector<std::string>& command) {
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

    Started started;
    started.at = Clock::now();
    const int spawned = posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }
    started.output = fds[0];
    return started;
}

// User and system time together.
inline double cpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the program measured and its floor once each an iteration, the one that goes first changing
// every time, so that the machine's other work weighs on both alike. An iteration's time is the
// measured program's. Returns the sums of their runs (Run has +=), the measured program's first.
template <typename Run, typename Measured, typename Floor>
std::pair<Run, Run> inTurns(benchmark::State& state, Measured measured, Floor floor) {
    Run measuredSum, floorSum;
    bool measuredFirst = true;
    for (auto _ : state) {
        const Run a = measuredFirst ? measured() : floor();
        const Run b = measuredFirst ? floor() : measured();
        const Run& m = measuredFirst ? a : b;
        measuredSum += m;
        floorSum += measuredFirst ? b : a;
        state.SetIterationTime(m.seconds);
        measuredFirst = !measuredFirst;
    }
    return {measuredSum, floorSum};
}

} // namespace vsc::bench
