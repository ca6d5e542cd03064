#!/usr/bin/env bash
# Builds the core, vanthir-sheet, their tests and the fuzz target with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (installing what is missing), then runs every
# test of that build, the short fuzz run of the character-file reader included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang libclang-rt-14-dev llvm
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize "$@"
