#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the command-line fuzz target into the folder given: argument lists of
# vanthir-sheet, each argument ended by a zero byte, that use every action and output option, and
# a few that vanthir-sheet must refuse. Files are named as the target holds them in memory
# (kitara.vth, startup.vth, short.vth, empty.vth, folder, missing.vth).
set -euo pipefail
out=${1:?usage: make-command-line-seeds.sh FOLDER}
mkdir -p "$out"

seed() {
    local file="$out/$1"
    shift
    : >"$file"
    for argument in "$@"; do
        printf '%s\0' "$argument" >>"$file"
    done
}

seed nothing
seed help --help
seed json --json
seed type-level --type Level=600 --type AllocSpr=300 --json
seed type-controls --type ComboBox1=Kitara --type Edit30=602 --click RadioButton3 --type Edit5=200
seed clicks --click Button1 --click Button3 --click Button5 --click Button7 --click Image2 --click CheckBox2
seed rings --type Level=650 --menu PopupRing1=3 --menu PopupRing2=4 --click RadioButton6 --recalc
seed menus --type Level=600 --menu PopupHelm=2 --menu PopupArmor=4 --menu PopupWeapon=3 --menu PopupNecks=-1
seed doll --doll 120,130 --doll-right 60,40 --hover 110,20 --doll 2147483647,-5
seed chart --type Character=vuduz --chart --click RadioButton16 --click RadioButton14
seed file kitara.vth --undo --redo --redo --json
seed open --open startup.vth --open short.vth --open folder --open missing.vth --code
seed save --type Level=30 --save missing.vth --undo --json
seed paste --paste VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF --json
seed compare --pin --type Level=300 --compare kitara.vth --compare-code VTH1:x --unpin --json
seed progression --type Level=40 --progression --levels 1-600
seed progression-json --progression --levels -5--1 --json
seed undo --type Level=10 --type Level=20 --undo --undo --redo --type Level=30 --redo --json
seed character-odd --type "Character=Sigrium " --type Level=+12abc --type PowerPellets=-2147483648
seed latin1 --type $'Character=Phil\xe9r' --json
# Refused.
seed unknown-option --frobnicate
seed missing-value --type
seed bad-levels --progression --levels 600-1
seed code-and-json --code --json
seed two-files kitara.vth startup.vth
seed bad-menu --menu PopupNothing=1
seed bad-point --doll 12
