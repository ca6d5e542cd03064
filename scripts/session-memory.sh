#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory over a long session of the window: builds the optimised bench preset's
# session_memory (installing what is missing) and runs it on the offscreen platform, printing the
# resident set every so many random events (the window soak's events).
#   scripts/session-memory.sh [events] [every] [seed]     (defaults 100000, 5000, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target session_memory
QT_QPA_PLATFORM=offscreen build/bench/bench/session_memory "${1:-100000}" "${2:-5000}" "${3:-1}" \
    2> >(grep -v propagateSizeHints >&2)
