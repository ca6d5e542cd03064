#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator in a browser into build/web/site/ (installing what is missing): the core,
# vanthir-sheet's actions and reports and our pictures in WebAssembly, and the page. Serve it with
#   scripts/serve-site.py 8000   (compressed; python3 -m http.server serves it too)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten
# art/ draws the pictures with Qt, on this machine: the test preset's build draws them.
cmake --preset test >/dev/null
cmake --build --preset test --target vanthir_pictures
# esbuild, which minifies the page's JavaScript and CSS, as the lock file has it (its binary comes
# in a package of its own: no install script needs to run).
command -v npm >/dev/null || scripts/ensure-packages.sh npm
(cd src/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
cmake --preset web -DVSC_ESBUILD="$PWD/src/web/node_modules/.bin/esbuild" >/dev/null
cmake --build --preset web
echo "The site, $(du -cb build/web/site/* | tail -1 | cut -f1) bytes in all:"
ls -l build/web/site
