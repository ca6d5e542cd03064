#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the site and measures the page in headless Chromium from a local server: its sizes, the
# time to its first figures and one keystroke's recalculation and redraw (installing what is
# missing). Extra arguments go to bench/web/page_timings.py (--loads N, --keys N).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten chromium chromium-driver python3-selenium
scripts/web.sh >/dev/null
/usr/bin/python3 bench/web/page_timings.py --site build/web/site "$@"
