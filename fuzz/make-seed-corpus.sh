#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the character-file fuzz target into the folder given: valid files as
# the calculator saves them, for several characters, levels, weapons and options, and sheets at and
# just over the 1 MiB a character file may have.
set -euo pipefail
out=${1:?usage: make-seed-corpus.sh FOLDER}
mkdir -p "$out"

# seed FILE CHARACTER LEVEL PELLETS STR SPR DEX POW, then the fifteen byte values: three ring
# choices, the weapon type and the eleven options (necklace, rings 1-3, helmet, armour, boots,
# gloves, belt, trousers, shield).
seed() {
    local file="$out/$1"
    shift
    : >"$file"
    for _ in 1 2 3 4 5 6 7; do
        printf '%s\n' "$1" >>"$file"
        shift
    done
    for b in "$@"; do
        # shellcheck disable=SC2059 # the escape is built on purpose
        printf "\\x$(printf %02x $((b & 255)))" >>"$file"
    done
}

seed startup Philar 1 0 0 0 0 0 1 4 4 0 0 0 0 0 0 0 0 0 0 0 0
seed philar-600 Philar 600 12 0 250 0 900 2 4 4 0 2 2 3 4 1 2 3 4 1 2 3
seed kitara-sword-600 Kitara 600 5 300 300 300 306 1 4 4 1 0 2 0 0 4 4 4 4 4 4 4
seed vuduz-450 vuduz 450 0 100 400 0 400 3 2 1 0 1 1 1 1 0 0 0 0 0 0 0
seed canon-launcher Canon 620 30 500 0 500 300 1 4 4 6 0 0 0 0 2 2 2 2 2 2 2
seed destino-bow Destino 520 0 400 0 600 50 1 4 4 2 0 0 0 0 3 3 3 3 3 3 3
seed jarexx-spear Jarexx 610 0 700 0 300 200 1 4 4 4 4 0 0 0 0 1 2 3 4 0 1
seed lavita-wand LAVITA 600 10 0 600 600 20 1 4 4 5 0 0 0 0 1 1 1 1 1 1 1
seed lunarena-bow Lunarena 90 0 50 50 40 40 1 4 4 2 0 0 0 0 0 0 0 0 0 0 0
seed sadad-sword Sadad 40 2 20 20 20 24 1 4 4 1 0 0 0 0 0 0 0 0 0 0 0
seed no-character Phil 100 0 1 2 3 4 1 4 4 0 0 0 0 0 0 0 0 0 0 0 0
seed out-of-range Philar 650 0 -1 0 0 0 0 9 -1 7 7 7 7 7 7 7 7 7 7 7 -128
seed crlf $'Philar\r' $'600\r' $'0\r' $'1\r' $'2\r' $'3\r' $'4\r' 1 4 4 0 0 0 0 0 0 0 0 0 0 0 0

# A long text, or filler after the last byte, up to the cap (1,048,576 bytes) and one byte over.
# The start-up sheet without its name takes 28 bytes.
long_name() { head -c "$1" /dev/zero | tr '\0' a; }
seed at-cap-long-name "$(long_name $((1048576 - 28)))" 1 0 0 0 0 0 1 4 4 0 0 0 0 0 0 0 0 0 0 0 0
seed over-cap-long-name "$(long_name $((1048576 - 28 + 1)))" 1 0 0 0 0 0 1 4 4 0 0 0 0 0 0 0 0 0 0 0 0
cp "$out/startup" "$out/at-cap-filler"
head -c $((1048576 - 34)) /dev/zero | tr '\0' x >>"$out/at-cap-filler"
cp "$out/at-cap-filler" "$out/over-cap-filler"
printf x >>"$out/over-cap-filler"
