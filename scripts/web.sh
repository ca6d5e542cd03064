#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator in a browser into build/web/site/ (installing what is missing): the core,
# vanthir-sheet's actions and reports and our pictures in WebAssembly, and the page, finished
# (minified by esbuild from npm, named by hash, compressed). Serve it with
#   scripts/serve-web.py            (http://127.0.0.1:8000/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten brotli nodejs webp
command -v npm >/dev/null || scripts/ensure-packages.sh npm
npm ci --prefix src/web/finish --no-audit --no-fund --loglevel=error
# art/ draws the pictures with Qt, on this machine: the test preset's build draws them.
cmake --preset test >/dev/null
cmake --build --preset test --target vanthir_pictures
cmake --preset web >/dev/null
cmake --build --preset web
echo "The site, $(du -cb build/web/site/* | tail -1 | cut -f1) bytes in all:"
ls -l build/web/site
