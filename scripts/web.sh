#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator in a browser into build/web/site/ (installing what is missing): the core,
# vanthir-sheet's actions and reports and our pictures in WebAssembly, and the page. Serve it with
#   python3 -m http.server --bind 127.0.0.1 --directory build/web/site 8000
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh emscripten
# art/ draws the pictures with Qt, on this machine: the test preset's build draws them.
cmake --preset test >/dev/null
cmake --build --preset test --target vanthir_pictures
cmake --preset web >/dev/null
cmake --build --preset web
echo "The site, $(du -cb build/web/site/* | tail -1 | cut -f1) bytes in all:"
ls -l build/web/site
