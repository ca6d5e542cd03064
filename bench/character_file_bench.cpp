// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a character file as File > Open does: read, apply (each text recalculates as it
// arrives), the character change and one more pass; and the reading of the bytes on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "mid_game_sheets.h"
#include "storage/character_file.h"

namespace vsc::bench {
namespace {

void LoadCharacterFile(benchmark::State& state, const MidGameSheet& sheet) {
    char folder[] = "/tmp/vanthir-bench-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a folder");
    const std::string path = std::string(folder) + "/sheet.vth";
    if (saveCharacterFile(*shownSheet(sheet), path) != FileStatus::Done)
        throw std::runtime_error("cannot save the sheet");
    // Every load starts from the start-up sheet, so that every field really changes.
    for (auto _ : state) {
        state.PauseTiming();
        auto calc = std::make_unique<StatCalc>(picturesOnDisk());
        calc->FormShow();
        state.ResumeTiming();
        if (openCharacterFile(*calc, path) != FileStatus::Done)
            throw std::runtime_error("cannot open the sheet");
        state.PauseTiming();
        calc.reset();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    ::rmdir(folder);
}

void DecodeCharacterFile(benchmark::State& state, const MidGameSheet& sheet) {
    const std::string bytes = encodeCharacterFile(shownSheet(sheet)->inputs());
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeCharacterFile(bytes));
}

} // namespace

BENCHMARK_CAPTURE(LoadCharacterFile, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadCharacterFile, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeCharacterFile, Philar600, kSheets[0]);

} // namespace vsc::bench
