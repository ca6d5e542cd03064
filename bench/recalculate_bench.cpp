// SPDX-License-Identifier: GPL-3.0-or-later
// A full Recalculate with the pictures read from disk, set against the floor of just reading the
// same picture files; and the arithmetic part of a pass on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "mid_game_sheets.h"

namespace vsc::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The floor: open, read whole and close each file, as plainly as the system allows.
size_t readFiles(const std::vector<std::string>& files, std::vector<char>& buffer) {
    size_t total = 0;
    for (const std::string& f : files) {
        const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot open " + f);
        struct stat st {};
        ::fstat(fd, &st);
        buffer.resize(std::max(buffer.size(), size_t(st.st_size)));
        ssize_t n = 0;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            total += size_t(n);
        ::close(fd);
    }
    return total;
}

void Recalculate(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    for (auto _ : state)
        calc->Recalculate();
    state.counters["pictures"] = double(calc->paperDoll().drawings().size());
}

void ReadPictureFiles(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    const std::vector<std::string> files = filesOfOnePass(*calc);
    std::vector<char> buffer;
    size_t bytes = 0;
    for (auto _ : state)
        bytes += readFiles(files, buffer);
    state.SetBytesProcessed(int64_t(bytes));
    state.counters["pictures"] = double(files.size());
}

// The target: a pass with its pictures at most three times the time of reading those pictures.
// Both are timed in turns within the same loop, so that whatever else the machine does weighs on
// both alike; the reported time is the pass's.
void RecalculateOverFloor(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    const std::vector<std::string> files = filesOfOnePass(*calc);
    std::vector<char> buffer;
    Clock::duration pass{}, floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        calc->Recalculate();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(readFiles(files, buffer));
        const auto t2 = Clock::now();
        pass += t1 - t0;
        floor += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double ratio = std::chrono::duration<double>(pass) / std::chrono::duration<double>(floor);
    state.counters["floor_us"] =
        std::chrono::duration<double, std::micro>(floor).count() / double(state.iterations());
    state.counters["x_floor"] = ratio;
    // The target is 2x the reads; 1.5x would be the mark of a really fast pass.
    state.SetLabel(ratio <= 1.5   ? "within 1.5x the picture reads"
                   : ratio <= 2.0 ? "within 2x the picture reads"
                                  : "OVER 2x the picture reads");
}

// A whole pass that reads and draws no picture: the tables, the totals and the fields, as the
// copies of the sheet that only need figures run it.
void FiguresOnlyPass(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet, figuresOnly());
    for (auto _ : state)
        calc->Recalculate();
}

} // namespace

BENCHMARK_CAPTURE(Recalculate, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Recalculate, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPictureFiles, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPictureFiles, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecalculateOverFloor, Philar600, kSheets[0])
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecalculateOverFloor, KitaraSword600, kSheets[1])
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FiguresOnlyPass, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FiguresOnlyPass, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);

} // namespace vsc::bench
