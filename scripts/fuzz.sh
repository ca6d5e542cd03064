#!/usr/bin/env bash
# A longer fuzz run of the character-file reader: builds the sanitize preset's fuzz target
# (installing what is missing) and fuzzes for the given number of seconds (default 600), keeping
# what it finds in build/sanitize/fuzz/corpus. A crash leaves its input as crash-* in this folder;
# run the target on that file to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/ensure-packages.sh clang libclang-rt-14-dev llvm
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target character_file_fuzz
fuzz=build/sanitize/fuzz
export QT_QPA_PLATFORM=offscreen
exec "$fuzz/character_file_fuzz" -max_total_time="$seconds" -max_len=4096 -create_missing_dirs=1 \
    -dict=fuzz/character_file.dict "$fuzz/corpus" "$fuzz/seeds"
