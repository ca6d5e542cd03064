#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer window soak than CI's: builds the window's soak in the sanitize preset (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for seeds 1..SEEDS of EVENTS random
# events each (defaults 20 and 5000). VSC_SOAK_SEED=<seed> in the environment runs that seed alone,
# VSC_SOAK_LOG=1 prints every event.
#   scripts/soak.sh [seeds] [events]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang llvm
scripts/ensure-packages.sh "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target ui_window_soak_test
export VSC_SOAK_SEEDS="${1:-20}" VSC_SOAK_EVENTS="${2:-5000}"
ctest --preset sanitize -R '^ui_window_soak_test$' --timeout 0 -V
