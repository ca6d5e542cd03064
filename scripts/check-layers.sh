#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every folder under src/ includes only from itself and the layers below it, that no
# layer below the views includes a Qt header, and that the views built without Qt (vanthir-sheet
# in headless, the page in the browser in web) include neither a Qt header nor the Qt views. Prints
# each offending include and exits 1.
#   scripts/check-layers.sh [ROOT]   (ROOT: a checkout, by default this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# From the bottom up; folders of the same rank stand side by side and include nothing of each other.
declare -A rank=(
  [rules]=0
  [catalogue]=1 [chart]=1
  [pictures]=2
  [engine]=3
  [storage]=4
  [qtbridge]=5
  [headless]=6 [ui]=6
  [app]=7 [web]=7
)
lowest_view=5 # from here up a folder may use Qt
# Views that are built without Qt, and the folders whose code brings Qt with it.
declare -A no_qt=([web]=1 [headless]=1)
declare -A qt_folders=([qtbridge]=1 [ui]=1 [app]=1)

# #include "folder/file.h" or #include <Header>
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'

status=0
complain() {
  echo "$1"
  status=1
}

for dir in "$root"/src/*/; do
  layer="$(basename "$dir")"
  if [[ -z "${rank[$layer]+set}" ]]; then
    complain "src/$layer: a folder that has no place among the layers (add it to scripts/check-layers.sh)"
    continue
  fi
  while IFS= read -r -d '' file; do
    relative="${file#"$root"/}"
    line=0
    while IFS= read -r text; do
      line=$((line + 1))
      [[ "$text" =~ $include_pattern ]] || continue
      kind="${BASH_REMATCH[1]}"
      header="${BASH_REMATCH[2]}"
      if [[ "$kind" == "<" ]]; then
        if ((rank[$layer] < lowest_view)) && [[ "$header" =~ ^Q ]]; then
          complain "$relative:$line: includes <$header>, but $layer lies below the views and uses no Qt"
        elif [[ -n "${no_qt[$layer]+set}" && "$header" =~ ^Q ]]; then
          complain "$relative:$line: includes <$header>, but $layer is built without Qt"
        fi
        continue
      fi
      target="${header%%/*}"
      if [[ -n "${no_qt[$layer]+set}" && -n "${qt_folders[$target]+set}" ]]; then
        complain "$relative:$line: includes $header, but $layer is built without Qt"
        continue
      fi
      [[ "$target" == "$header" || "$target" == "$layer" || -z "${rank[$target]+set}" ]] && continue
      if ((rank[$target] >= rank[$layer])); then
        complain "$relative:$line: includes $header, but $target is not below $layer"
      fi
    done <"$file"
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
exit "$status"
