#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the site again when the web preset has been configured (scripts/web.sh does that), so that
# the browser tests see the page of this source; exits 77 (skipped) when it has not.
set -euo pipefail
build="$1"
if [ ! -f "$build/build.ninja" ]; then
  echo "no web build in $build (scripts/web.sh makes one): the browser tests are skipped"
  exit 77
fi
exec cmake --build "$build"
