#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/package.sh) and checks it without installing it: unpacked
# into a temporary folder, its vanthir-sheet is run on a sheet from another working folder and
# must find its pictures where the package put them, drawing the very paper doll and figures that
# the build tree's pictures give; the manual page must name every option of --help; the file type
# must register; lintian must find no error. vanthir-sheet links no Qt library, and the package
# depends on the libpng it does link.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh lintian shared-mime-info
scripts/package.sh
deb="$(echo "$PWD"/build/package/vanthir-stat-calc_*.deb)" # the one package.sh just made
built=build/package/src/headless/vanthir-sheet

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

dpkg-deb -x "$deb" "$work/root"
# vanthir-sheet writes and reads PNG files through libpng, and needs nothing of Qt's.
dpkg-deb -f "$deb" Depends | grep -q 'libpng16-16' || fail "the package does not depend on libpng"
if ldd "$work/root/usr/bin/vanthir-sheet" | grep -i 'libqt'; then fail "the packaged vanthir-sheet links Qt"; fi
sheet="$work/root/usr/bin/vanthir-sheet"
for file in usr/bin/vanthir-calc usr/share/applications/vanthir-calc.desktop \
  usr/share/icons/hicolor/128x128/apps/vanthir-calc.png usr/share/mime/packages/vanthir-stat-calc.xml \
  usr/share/man/man1/vanthir-calc.1.gz usr/share/man/man1/vanthir-sheet.1.gz \
  usr/share/doc/vanthir-stat-calc/copyright usr/share/doc/vanthir-stat-calc/changelog.gz; do
  [[ -f "$work/root/$file" ]] || fail "$file is missing from the package"
done

# The progression plot's library, where vanthir-calc looks for it beside its own folder: all that
# it links to is found, and it has the entry the window calls.
plot="$work/root/usr/lib/vanthir-stat-calc/plot/libvanthir-progression-plot.so"
[[ -f "$plot" ]] || fail "the progression plot's library is missing from the package"
if ldd "$plot" | grep "not found"; then fail "the progression plot's library misses a library"; fi
nm -D --defined-only "$plot" | grep -qw vscMakeProgressionPlot || fail "the progression plot's library has no entry"

# A sheet that wears something in every position, saved by the build tree's program with the
# build tree's pictures; and the figures and paper doll that go with it.
"$built" --pictures build/package/pictures --type Character=Kitara --type Level=450 \
  --type PowerPellets=40 --click Button1 --click Button1 --save "$work/sheet.vth" \
  --paper-doll "$work/expected.png" --json >"$work/expected.json"

# The unpacked program, from a working folder with no pictures in it.
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && "$sheet" ../sheet.vth --json --paper-doll doll.png >sheet.json 2>errors.txt) ||
  fail "the unpacked vanthir-sheet failed: $(cat "$work/elsewhere/errors.txt")"
[[ ! -s "$work/elsewhere/errors.txt" ]] || fail "the unpacked vanthir-sheet said: $(cat "$work/elsewhere/errors.txt")"
cmp "$work/elsewhere/sheet.json" "$work/expected.json" || fail "the unpacked vanthir-sheet's figures differ"
cmp "$work/elsewhere/doll.png" "$work/expected.png" || fail "the unpacked vanthir-sheet drew another paper doll"

# Without the package's pictures it must miss them: they were found in the unpacked folder and
# nowhere else (neither the build tree nor an installed copy).
mv "$work/root/usr/share/vanthir-stat-calc" "$work/pictures-away"
if (cd "$work/elsewhere" && "$sheet" ../sheet.vth >/dev/null 2>errors.txt); then
  fail "vanthir-sheet found pictures without the package's: the check above proves nothing"
fi
grep -q "Cannot open file statcalc.bmp" "$work/elsewhere/errors.txt" || fail "unexpected: $(cat "$work/elsewhere/errors.txt")"

# The manual page names every option that --help lists.
zcat "$work/root/usr/share/man/man1/vanthir-sheet.1.gz" | sed 's/\\-/-/g' >"$work/page"
options="$("$sheet" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
[[ -n "$options" ]] || fail "vanthir-sheet --help lists no options"
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/page" || fail "the manual page leaves out $option"
done

# The desktop entry opens the type that the MIME package registers for *.vth.
mkdir -p "$work/mime/packages"
cp "$work/root/usr/share/mime/packages/vanthir-stat-calc.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -qx '50:application/x-vanthir-sheet:\*.vth' "$work/mime/globs2" || fail "*.vth is not registered"
grep -qx 'MimeType=application/x-vanthir-sheet;' "$work/root/usr/share/applications/vanthir-calc.desktop" ||
  fail "the desktop entry does not open application/x-vanthir-sheet"

lintian --fail-on error "$deb"
echo "the package unpacks and runs; lintian finds no error"
