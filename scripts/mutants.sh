#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants the faults listed in scripts/mutants/faults.txt one at a time in a copy of the project,
# rebuilds the copy with the test preset and runs the suite on each, then prints which faults the
# suite caught and which it missed. Fault names given as arguments run only those.
#
# The copy lives in build/mutants/tree and is kept between runs, so that a run rebuilds only what
# changed since the last one (the first run builds it all). Every fault is in the core, so the
# suite run for a fault is the core's six test programs (each links the whole core and tests whole
# sheets), the fault's own layer's first, stopping at the first that fails; the long random-event
# runs (Seeds/*) are left out, and so are the window's tests and vanthir-sheet's: relinking and
# running them all would take several times as long a fault. The unchanged project
# must pass all six core test programs first (MUTANTS_SKIP_BASELINE=1 skips that, for a rerun of
# a few faults right after a full run). A fault the compiler refuses counts as caught and says so.
# Not run in CI (only its --check-list): it rebuilds once per fault (one to three minutes each on a busy two-core
# machine).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
faults=scripts/mutants/faults.txt
copy=$root/build/mutants/tree
only=("$@")

# --check-list: only that every fault of the list still changes its file (CI runs this, so that a
# change of the code cannot leave a fault planted nowhere).
if [ "${1:-}" = --check-list ]; then
    stale=0
    while IFS=$'\t' read -r name file expression; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        if [ ! -f "$file" ] || sed -e "$expression" "$file" | cmp -s - "$file"; then
            echo "$name: the expression changes nothing in $file; fix $faults" >&2
            stale=1
        fi
    done <"$faults"
    [ $stale = 0 ] && echo "every fault of $faults changes its file"
    exit $stale
fi
scripts/ensure-packages.sh

# The copy holds the project's files (those git knows of or would add) as they are in the work
# tree; a file whose contents are the same keeps its time, so that ninja rebuilds only the rest.
sync_copy() {
    mkdir -p "$copy"
    local listed
    listed=$(mktemp)
    git ls-files --cached --others --exclude-standard | sort >"$listed"
    while IFS= read -r file; do
        [ -f "$file" ] || continue
        if ! cmp -s "$file" "$copy/$file"; then
            mkdir -p "$copy/$(dirname "$file")"
            cp "$file" "$copy/$file"
        fi
    done <"$listed"
    # Files that are no longer in the project (the build folder apart).
    (cd "$copy" && find . -path ./build -prune -o -type f -print | sed 's|^\./||' | sort) |
        comm -23 - "$listed" | while IFS= read -r gone; do rm -f "$copy/$gone"; done
    rm -f "$listed"
}

all_programs=(rules_tests catalogue_tests chart_tests pictures_tests storage_tests engine_tests)
programs=("${all_programs[@]}")
build_suite() {
    (cd "$copy" && cmake --preset test >/dev/null && cmake --build --preset test --target "${programs[@]}") \
        >"$copy/build.log" 2>&1
}
# Fails at the first program that fails.
run_suite() {
    local program
    for program in "${programs[@]}"; do
        if ! QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            timeout 900 "$copy/build/test/tests/$program" --gtest_brief=1 --gtest_filter='-Seeds/*' \
            >>"$copy/suite.log" 2>&1; then
            return 1
        fi
    done
}

sync_copy
echo "== the suite on the project as it is"
: >"$copy/suite.log"
if [ "${MUTANTS_SKIP_BASELINE:-}" = 1 ]; then
    echo "   skipped"
elif ! build_suite; then
    tail -30 "$copy/build.log" >&2
    echo "The unchanged project does not build; nothing planted" >&2
    exit 1
fi
if [ "${MUTANTS_SKIP_BASELINE:-}" != 1 ] && ! run_suite; then
    grep -E 'FAILED|Failure' "$copy/suite.log" | head -20 >&2
    echo "The suite fails on the unchanged project; nothing planted" >&2
    exit 1
fi

caught=()
missed=()
total=0
while IFS=$'\t' read -r name file expression; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then
        continue
    fi
    total=$((total + 1))
    sed -i -e "$expression" "$copy/$file"
    if cmp -s "$file" "$copy/$file"; then
        echo "== $name: the expression changed nothing in $file; fix the list" >&2
        exit 1
    fi
    echo "== $name ($file)"
    : >"$copy/suite.log"
    layer=$(echo "$file" | cut -d/ -f2)
    programs=("${layer}_tests")
    for program in "${all_programs[@]}"; do
        [ "$program" != "${layer}_tests" ] && programs+=("$program")
    done
    if ! build_suite; then
        echo "   caught: refused by the compiler"
        caught+=("$name (compiler)")
    elif run_suite; then
        echo "   MISSED: every test passed"
        missed+=("$name")
    else
        echo "   caught: $(grep -cE '^\[  FAILED  \]' "$copy/suite.log" || true) failing tests," \
            "first $(grep -m1 -oE '^\[  FAILED  \] [A-Za-z0-9_/.]+' "$copy/suite.log" | cut -c14- || true)"
        caught+=("$name")
    fi
    cp "$file" "$copy/$file" # put back, newer than its object, so the next build recompiles it
done <"$faults"

echo
echo "Caught ${#caught[@]} of $total faults."
if [ ${#missed[@]} -gt 0 ]; then
    echo "Missed:"
    printf '  %s\n' "${missed[@]}"
    exit 1
fi
