#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the bitmap fuzz target into the folder given: two of the generated
# icons, and small bitmaps of every shape the reader takes (24 and 32 bits, rows from the bottom
# and from the top, rows that need padding, a larger info header, magenta to leave out) or must
# refuse (a palette, compression, a row cut short, another signature).
set -euo pipefail
out=${1:?usage: make-bitmap-seeds.sh FOLDER PICTURE-FOLDER}
pictures=${2:?usage: make-bitmap-seeds.sh FOLDER PICTURE-FOLDER}
mkdir -p "$out"
cp "$pictures/images/ring0050.bmp" "$out/icon-ring"
cp "$pictures/images/Azoth.bmp" "$out/icon-weapon"

# Little-endian bytes of a number, as printf escapes.
le() {
    local value=$(($1)) count=$2 out=""
    for ((i = 0; i < count; i++)); do
        out+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))
    done
    printf '%s' "$out"
}

# bitmap FILE WIDTH HEIGHT DEPTH [INFO-SIZE [COMPRESSION [SIGNATURE [PIXEL-BYTES]]]]: the pixels
# are a pattern of the row and column, magenta at every third pixel.
bitmap() {
    local file=$1 width=$2 height=$3 depth=$4 info=${5:-40} compression=${6:-0} signature=${7:-BM}
    local rows=$((height < 0 ? -height : height)) step=$((depth / 8))
    local stride=$(((width * step + 3) / 4 * 4))
    local offset=$((14 + info)) data=$((rows * stride))
    local pixels=${8:-$data}
    {
        printf '%s' "$signature"
        printf "$(le $((offset + data)) 4)$(le 0 4)$(le "$offset" 4)"
        printf "$(le "$info" 4)$(le "$width" 4)$(le "$height" 4)$(le 1 2)$(le "$depth" 2)"
        printf "$(le "$compression" 4)$(le "$data" 4)$(le 2835 4)$(le 2835 4)$(le 0 4)$(le 0 4)"
        for ((i = 40; i < info; i++)); do printf '\x00'; done
        local row="" y x
        for ((y = 0; y < rows; y++)); do
            row=""
            for ((x = 0; x < width; x++)); do
                if (((x + y) % 3 == 0)); then
                    row+='\xff\x00\xff'
                else
                    row+=$(printf '\\x%02x\\x%02x\\x%02x' $((x * 40 % 256)) $((y * 60 % 256)) $(((x + y) * 20 % 256)))
                fi
                if ((step == 4)); then row+='\x00'; fi
            done
            for ((x = width * step; x < stride; x++)); do row+='\x00'; done
            printf "$row"
        done
    } >"$out/$file"
    truncate -s $((offset + pixels)) "$out/$file"
}

bitmap one-pixel 1 1 24
bitmap padded-rows 5 3 24
bitmap wide-tail 7 2 24
bitmap top-down 3 -4 24
bitmap deep 4 2 32
bitmap deep-top-down 5 -3 32
bitmap large-header 2 2 24 124
bitmap palette 4 4 8
bitmap compressed 4 4 24 40 1
bitmap cut-short 6 4 24 40 0 BM 50
bitmap other-signature 2 2 24 40 0 BA
