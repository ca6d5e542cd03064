#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check passes on this checkout and fails on each include planted in a copy of it that
# looks up a layer, reaches sideways, or brings Qt below the views.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-layers.sh"

"$check" "$root" || { echo "the layer check fails on the checkout itself"; exit 1; }

copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
planted=(
  'catalogue/planted.h:#include "engine/stat_calc.h"'
  'rules/planted.cpp:#include "catalogue/item.h"'
  'chart/planted.h:  #  include "catalogue/tables.h"'
  'engine/planted.cpp:#include "storage/character_file.h"'
  'pictures/planted.h:#include <QImage>'
  'storage/planted.cpp:#include <QtCore/QFile>'
  'headless/planted.cpp:#include "ui/main_window.h"'
  'headless/planted.cpp:#include <QCoreApplication>'
  'headless/planted.h:#include "qtbridge/qt_pictures.h"'
  'web/planted.cpp:#include <QString>'
  'web/planted.h:#include "qtbridge/qt_pictures.h"'
  'web/planted.cpp:#include "app/planted.h"'
)
failures=0
for plant in "${planted[@]}"; do
  file="${plant%%:*}"
  include="${plant#*:}"
  rm -rf "$copy/src"
  cp -r "$root/src" "$copy/src"
  printf '%s\n' "$include" >"$copy/src/$file"
  if output="$("$check" "$copy")"; then
    echo "not caught: $include in src/$file"
    failures=$((failures + 1))
  elif ! grep -q "src/$file:1:" <<<"$output"; then
    echo "caught, but not named: $include in src/$file ($output)"
    failures=$((failures + 1))
  fi
done
# A folder the check does not know is refused too.
rm -rf "$copy/src" && cp -r "$root/src" "$copy/src" && mkdir "$copy/src/newfolder"
if "$check" "$copy" >/dev/null; then
  echo "not caught: a folder without a layer"
  failures=$((failures + 1))
fi
echo "$((${#planted[@]} + 1 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
