#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/src/app/vanthir-calc "$@"
