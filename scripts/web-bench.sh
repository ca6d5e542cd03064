#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the site and measures the page in headless Chromium from a local server: its sizes, the
# time to its first figures and one keystroke's recalculation and redraw, then its Lighthouse scores
# on a phone and a desktop (installing what is missing: Lighthouse from npm, at the version the lock
# file holds). Extra arguments go to bench/web/page_timings.py (--loads N, --keys N).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten chromium chromium-driver python3-selenium
scripts/web.sh >/dev/null
/usr/bin/python3 bench/web/page_timings.py --site build/web/site "$@"
npm ci --prefix bench/web/lighthouse --no-audit --no-fund --loglevel=error
/usr/bin/python3 bench/web/lighthouse_scores.py --site build/web/site \
    --lighthouse bench/web/lighthouse/node_modules/.bin/lighthouse
