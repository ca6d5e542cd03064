#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the site and runs the browser tests (headless Chromium, driven by Selenium, against the
# test build's vanthir-sheet), installing what is missing: the tests labelled `site`, those that
# ./test.sh skips on a machine without the site, a browser or webp. CI runs it after ./test.sh.
#   scripts/web-tests.sh [ctest options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten chromium chromium-driver python3-selenium
scripts/web.sh
# axe-core, which the accessibility tests load into the page, as the lock file has it.
command -v npm >/dev/null || scripts/ensure-packages.sh npm
(cd tests/web && npm ci --no-audit --no-fund)
cmake --build --preset test --target vanthir-sheet
# Here nothing may be missing: a test that cannot run fails instead of being skipped. Two at a time:
# each has its own server and browser, and mostly waits on them.
VSC_WEB_TESTS_REQUIRED=1 ctest --preset test -L '^site$' --no-tests=error --parallel 2 "$@"
