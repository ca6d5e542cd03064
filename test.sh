#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with warnings as errors and UBSan (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake --preset test >/dev/null
cmake --build --preset test
# As many tests at a time as there are cores this may use; each keeps to its own files.
ctest --preset test --parallel "$(nproc)" "$@"
