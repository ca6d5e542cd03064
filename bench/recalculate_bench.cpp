// SPDX-License-Identifier: GPL-3.0-or-later
// A full Recalculate with the pictures from disk, set against the floor of just reading the same
// picture files; the look-ups a pass makes in every folder, on their own; and the arithmetic part
// of a pass on its own.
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

// Every path one pass looks at, in order: for each picture, each folder up to the one it is in.
std::vector<std::string> lookUpsOfOnePass(StatCalc& calc) {
    calc.Recalculate();
    std::vector<std::string> paths;
    for (const DollDrawing& d : calc.paperDoll().drawings()) {
        const std::string found = picturesOnDisk()->resolve(d.file);
        for (const std::string& folder : picturesOnDisk()->folders()) {
            paths.push_back(folder.empty() ? slashPath(d.file) : folder + '/' + slashPath(d.file));
            if (paths.back() == found)
                break;
        }
    }
    return paths;
}

// What a source that looks every folder up on every pass cannot do without: a stat of each path.
void lookUp(const std::vector<std::string>& paths) {
    struct stat st {};
    for (const std::string& p : paths)
        benchmark::DoNotOptimize(::stat(p.c_str(), &st));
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

// The target: a pass with its pictures at most half the time of reading those pictures. The pass,
// the reads and the look-ups alone are timed in turns within the same loop, so that whatever else
// the machine does weighs on all alike; the reported time is the pass's.
void RecalculateOverFloor(benchmark::State& state, const MidGameSheet& sheet) {
    auto calc = shownSheet(sheet);
    const std::vector<std::string> files = filesOfOnePass(*calc);
    const std::vector<std::string> lookUps = lookUpsOfOnePass(*calc);
    std::vector<char> buffer;
    Clock::duration pass{}, floor{}, looking{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        calc->Recalculate();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(readFiles(files, buffer));
        const auto t2 = Clock::now();
        lookUp(lookUps);
        const auto t3 = Clock::now();
        pass += t1 - t0;
        floor += t2 - t1;
        looking += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double ratio = std::chrono::duration<double>(pass) / std::chrono::duration<double>(floor);
    state.counters["floor_us"] =
        std::chrono::duration<double, std::micro>(floor).count() / double(state.iterations());
    state.counters["x_floor"] = ratio;
    state.counters["look_ups"] = double(lookUps.size());
    state.counters["look_x_floor"] =
        std::chrono::duration<double>(looking) / std::chrono::duration<double>(floor);
    state.SetLabel(ratio <= 0.5 ? "within 0.5x the picture reads" : "OVER 0.5x the picture reads");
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
