#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Longer fuzz runs: builds the sanitize preset's fuzz targets (installing what is missing) and
# fuzzes each in turn for the given number of seconds (default 600 each): the character-file
# reader, pasted build codes, the bitmap reader, vanthir-sheet's command line and the planner's
# goals. Each keeps what it finds in its own corpus under build/sanitize/fuzz (corpus,
# build-code-corpus, bitmap-corpus, command-line-corpus, goal-corpus) and prints how many inputs it
# ran. Target names after the seconds run only those targets: scripts/fuzz.sh 600 bitmap_file_fuzz.
# A crash leaves its input as crash-* in this folder; run the target that found it on that file to
# replay it. Every target runs even when one before it crashed; the script fails when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
only=("${@:2}")
scripts/ensure-packages.sh clang llvm "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target character_file_fuzz build_code_fuzz bitmap_file_fuzz command_line_fuzz goal_fuzz
fuzz=build/sanitize/fuzz
export QT_QPA_PLATFORM=offscreen

# target, dictionary, working corpus, seed corpus, longest input (room for the seeds at and over
# the caps: a character file of 1 MiB, a build code or a goal of 4,096 characters)
targets=(
    "character_file_fuzz character_file.dict corpus seeds 1048600"
    "build_code_fuzz build_code.dict build-code-corpus build-code-seeds 4160"
    "bitmap_file_fuzz bitmap_file.dict bitmap-corpus bitmap-seeds 4096"
    "command_line_fuzz command_line.dict command-line-corpus command-line-seeds 4096"
    "goal_fuzz goal.dict goal-corpus goal-seeds 4160"
)
failed=()
summary=()
log=$(mktemp)
trap 'rm -f "$log" "$log.times"' EXIT
for line in "${targets[@]}"; do
    read -r target dict corpus seeds longest <<<"$line"
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $target " ]]; then
        continue
    fi
    echo "== $target for $seconds s"
    # The machine may be shared: the processor time the target got is printed beside its runs.
    if ! (
        status=0
        "$fuzz/$target" -max_total_time="$seconds" -max_len="$longest" -create_missing_dirs=1 \
            -dict="fuzz/$dict" "$fuzz/$corpus" "$fuzz/$seeds" || status=$?
        times >"$log.times" # a builtin in this shell: its second line is what the target used
        echo "processor time (user, system): $(tail -1 "$log.times")"
        exit $status
    ) 2>&1 | tee "$log"; then
        failed+=("$target")
    fi
    summary+=("$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo 'stopped early');" \
        "$(grep -o 'processor time.*' "$log" || true)")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
