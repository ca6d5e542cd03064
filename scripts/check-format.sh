#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project does not follow .clang-format (installing clang-format if
# it is missing). Data tables that read better in their own shape sit between
# "// clang-format off" and "// clang-format on". Every source file must open with the licence's
# SPDX identifier (scripts/spdx-headers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "every C++ file follows .clang-format"
scripts/spdx-headers.sh
