#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers.sh, in a repository of its own: it names each source file that lacks the
# identifier and no other file, adds it as the first line (after "#!" in scripts) and then passes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
repo="$(mktemp -d)"
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q .
mkdir scripts src
cp "$root/scripts/spdx-headers.sh" scripts/
spdx="SPDX-License-Identifier: GPL-3.0-or-later"
printf '// %s\n#pragma once\n' "$spdx" >src/done.h
printf '#pragma once\nint f();\n' >src/bare.h
printf '#include "bare.h"\n' >src/bare.cpp
printf '#!/bin/sh\n# %s\necho done\n' "$spdx" >done.sh
printf '#!/usr/bin/env bash\necho bare\n' >tool
printf 'add_subdirectory(src)\n' >CMakeLists.txt
printf '#!/usr/bin/env python3\nprint(1)\n' >tool.py
printf 'notes, not source\n' >notes.txt
printf '# %s\n' "$spdx" >src/wrong.cpp # a C++ file takes "//"
git add -A
git rm -q --cached scripts/spdx-headers.sh # the files under test only

failures=0
expect() { # expect WHAT COMMAND...: the command must succeed
  if ! "${@:2}"; then
    echo "failed: $1"
    failures=$((failures + 1))
  fi
}
if output="$(scripts/spdx-headers.sh)"; then
  echo "failed: the check passed with files missing the identifier"
  failures=$((failures + 1))
fi
named="$(sed -n 's/: does not open with.*//p' <<<"$output" | sort | tr '\n' ' ')"
expect "names exactly the bare files (named: $named)" \
  test "$named" == "CMakeLists.txt src/bare.cpp src/bare.h src/wrong.cpp tool tool.py "

scripts/spdx-headers.sh --add >/dev/null
expect "the check passes after --add" scripts/spdx-headers.sh >/dev/null
expect "C++: the first line" test "$(head -n 2 src/bare.h)" == "// $spdx
#pragma once"
expect "a script keeps #! first" test "$(head -n 3 tool)" == "#!/usr/bin/env bash
# $spdx
echo bare"
expect "Python after #!" test "$(sed -n 2p tool.py)" == "# $spdx"
expect "CMake" test "$(head -n 1 CMakeLists.txt)" == "# $spdx"
expect "a file that had it is left alone" test "$(cat done.sh)" == "#!/bin/sh
# $spdx
echo done"
expect "not source, left alone" test "$(cat notes.txt)" == "notes, not source"
before="$(git diff | sha1sum)"
scripts/spdx-headers.sh --add >/dev/null
expect "a second --add changes nothing" test "$(git diff | sha1sum)" == "$before"
[ "$failures" -eq 0 ] && echo "all passed"
