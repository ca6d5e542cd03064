#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Longer fuzz runs: builds the sanitize preset's fuzz targets (installing what is missing) and
# fuzzes each in turn for the given number of seconds (default 600 each): the character-file
# reader, then pasted build codes. Each keeps what it finds in its own corpus under
# build/sanitize/fuzz (corpus, build-code-corpus). A crash leaves its input as crash-* in this
# folder; run the target that found it on that file to replay it. Every target runs even when one
# before it crashed; the script fails when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/ensure-packages.sh clang llvm "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target character_file_fuzz build_code_fuzz
fuzz=build/sanitize/fuzz
export QT_QPA_PLATFORM=offscreen

# target, dictionary, working corpus, seed corpus
targets=(
    "character_file_fuzz character_file.dict corpus seeds"
    "build_code_fuzz build_code.dict build-code-corpus build-code-seeds"
)
failed=()
for line in "${targets[@]}"; do
    read -r target dict corpus seeds <<<"$line"
    echo "== $target for $seconds s"
    if ! "$fuzz/$target" -max_total_time="$seconds" -max_len=4096 -create_missing_dirs=1 \
        -dict="fuzz/$dict" "$fuzz/$corpus" "$fuzz/$seeds"; then
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
