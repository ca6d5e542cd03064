#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised (installing what is missing) and runs them all: the core
# (a pass with its pictures against the floor of reading them, a figures-only pass, the chart,
# loading a character file), one keystroke through the window (with and without a step of its
# own), and start-up and peak memory against the floor window (the same widgets and texts, nothing
# computed) and a minimal Qt window, and vanthir-sheet --json as a whole process against a program
# that prints "{}". Extra arguments go to every benchmark program
# (for example --benchmark_filter=Recalculate).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
export QT_QPA_PLATFORM=offscreen
for program in core_bench keystroke_bench startup_bench sheet_startup_bench; do
    echo "== $program"
    build/bench/bench/$program --benchmark_counters_tabular=true "$@" 2> >(grep -v propagateSizeHints >&2)
done
