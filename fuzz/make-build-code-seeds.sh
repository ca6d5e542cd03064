#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the build-code fuzz target into the folder given: the start-up sheet's
# code, the codes the seed program prints for several varied sheets (among them one of the 4,096
# characters a code may have and one of 4,097), and the same codes as people paste them (broken
# over lines, padded, with blanks around), plus a few texts that are not codes.
set -euo pipefail
out=${1:?usage: make-build-code-seeds.sh FOLDER SEED-PROGRAM}
program=${2:?usage: make-build-code-seeds.sh FOLDER SEED-PROGRAM}
mkdir -p "$out"

seed() { printf '%s' "$2" >"$out/$1"; }

startup="VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF"
seed startup "$startup"
seed startup-in-lines "$(printf '%s\r\n%s\n  %s\t' "${startup:0:5}" "${startup:5:30}" "${startup:35}")"

codes=$("$program")
while read -r name code; do
    seed "$name" "$code"
    # Padding to whole groups of four, which a code may carry at its end.
    body=${code#VTH1:}
    padding=$(((4 - ${#body} % 4) % 4))
    if [ "$padding" -gt 0 ]; then
        seed "$name-padded" "$code$(printf '%*s' "$padding" '' | tr ' ' '=')"
    fi
    seed "$name-blanks" " $code"$'\n'
done <<<"$codes"

# Texts that are not codes: another checksum, padding in the middle, a character outside the
# alphabet, a code cut short, the prefix alone.
seed wrong-checksum "${startup%?}E"
seed padding-inside "${startup:0:20}=${startup:20}"
seed outside-alphabet "${startup:0:20}+${startup:21}"
seed cut-short "${startup:0:40}"
seed prefix-only "VTH1:"
