#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the goal fuzz target into the folder given: goals of every form the
# planner reads, blanks and signs as players type them, goals at the limits, and a few that the
# reader must refuse. One goal a file, as the goal field holds it (no line feed at its end).
set -euo pipefail
out=${1:?usage: make-goal-seeds.sh FOLDER}
mkdir -p "$out"

n=0
seed() {
    n=$((n + 1))
    printf '%s' "$1" >"$out/goal-$n"
}

seed 'max BonusPointsLeft'
seed 'max kills GW, HP>=30000'
seed 'max Attack, HP>=20000, MP>=5000'
seed 'min Weight, BonusPointsLeft<=-3'
seed 'max damage SS, TotalPow>=3000'
seed 'min damage NULL, MP<=-9223372036854775808'
seed 'max MagicAttack, TotalSpr<=9223372036854775807'
seed 'max BonusPointsLeft, kill Yeti with GW'
seed 'max HP, kill Spy (2) with NULL, BonusPointsLeft>=1'
seed 'min Level'
seed 'min Level, kill Wyvern with GoD, Defence>=40000'
seed 'min Level, TotalStr>=100, BonusPointsLeft<=0'
seed 'min Defence, Attack>=50000, BonusPointsLeft<=0'
seed 'max TotalDex, Attack<=60000, HP>=10000'
seed 'min kills PS, damage Wraith>=-5'
seed '  max   Attack ,  HP >= 20000 , MP>= +5000 '
seed $'max\tdamage\tSS'
seed 'min Level,kill   Giant Bat (2)   with  NULL'
seed 'max HP, MP>=007'
seed 'max Attack then max HP, MP>=5000'
seed 'max kills GW then max HP then min AllocSpr, keep'
seed 'min Level then max HP, kill Wyvern with GoD'
seed 'min Level then min AllocPow then max MP, keep'
seed 'max kills NULL then min AllocStr then max TotalDex then max BonusPointsLeft'
seed 'min Weight then max Attack then min TotalDex, AllocStr>=1, AllocDex<=9223372036854775807'
seed 'max BonusPointsLeft then max Defence, keep, AllocPow<=-9223372036854775808'
seed 'max AllocDex then min AllocStr, Attack>=100'
# Refused.
seed 'max HP, MP>=+-5'
seed 'max HP, kill Yetiwith GW'
seed 'max HP, HP=>5'
seed 'max  '
seed 'max HP,'
seed 'max HP, MP>=99999999999999999999'
# At the limits: 64 constraints, and 4,096 characters.
goal='max HP'
for i in $(seq 1 64); do goal+=", MP>=$i"; done
seed "$goal"
seed "$goal, MP>=65"
seed "max HP, MP>=$(printf '0%.0s' $(seq 1 4083))7"
