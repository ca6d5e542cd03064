#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core, vanthir-sheet, their tests and the fuzz targets with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (installing what is missing), then runs every
# test of that build, the short fuzz runs of every fuzz target included, as many at a time as there
# are cores. (The page's browser tests run in the test build alone: scripts/web-tests.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang llvm
# The sanitizer and fuzzer runtimes come in a package named after the installed clang's version.
scripts/ensure-packages.sh "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
