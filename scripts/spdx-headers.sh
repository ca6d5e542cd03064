#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project opens with the SPDX identifier of its licence: C++ files with
# "// SPDX-License-Identifier: GPL-3.0-or-later", CMake, shell and Python files with the same
# after "# " (on the line after "#!" when there is one). Source files are the files git knows:
# *.cpp, *.h, CMakeLists.txt, *.cmake, *.sh, *.py and every file that starts with "#!".
#   scripts/spdx-headers.sh        lists the files without it and fails if there are any
#   scripts/spdx-headers.sh --add  adds it where it is missing (running it twice changes nothing)
set -euo pipefail
cd "$(dirname "$0")/.."
identifier="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment that opens files of this kind, or nothing when the file is no source file.
comment_for() {
  case "$1" in
  *.cpp | *.h) echo "//" ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
  *) if [[ "$(head -c 2 "$1")" == "#!" ]]; then echo "#"; fi ;;
  esac
}

missing=()
while IFS= read -r -d '' file; do
  [[ -f "$file" && ! -L "$file" ]] || continue
  comment="$(comment_for "$file")"
  [[ -n "$comment" ]] || continue
  line="$comment $identifier"
  if [[ "$(head -c 2 "$file")" == "#!" ]]; then
    [[ "$(sed -n 2p "$file")" == "$line" ]] && continue
    after=1 # the line after "#!"
  else
    [[ "$(sed -n 1p "$file")" == "$line" ]] && continue
    after=0
  fi
  missing+=("$file")
  [[ "${1:-}" == "--add" ]] || continue
  if ((after == 1)); then
    sed -i "1a\\$line" "$file"
  elif [[ -s "$file" ]]; then
    sed -i "1i\\$line" "$file"
  else
    echo "$line" >"$file"
  fi
done < <(git ls-files -z)

if [[ "${1:-}" == "--add" ]]; then
  echo "added the licence's SPDX identifier to ${#missing[@]} files"
elif ((${#missing[@]} > 0)); then
  for file in "${missing[@]}"; do
    echo "$file: does not open with the line \"$(comment_for "$file") $identifier\" (after a #! line)"
  done
  echo "scripts/spdx-headers.sh --add adds it" >&2
  exit 1
else
  echo "every source file carries the licence's SPDX identifier"
fi
