#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the page's icon, our own: a cream V under a gold ring on the page's blue, as a PNG of the
size asked (square), anti-aliased. The whole square is painted, so a launcher may round it.

    draw_page_icon.py SIZE OUT.png
"""
import struct
import sys
import zlib

BLUE = (0x24, 0x5e, 0xdb)
CREAM = (0xf4, 0xef, 0xdc)
GOLD = (0xe8, 0xb8, 0x30)
# The V, in the unit square, and the ring above it (centre, outer and inner radius).
V = [(0.22, 0.30), (0.36, 0.30), (0.50, 0.66), (0.64, 0.30), (0.78, 0.30), (0.57, 0.82), (0.43, 0.82)]
RING = (0.5, 0.21, 0.085, 0.05)
SAMPLES = 3  # per pixel and axis


def inside(polygon, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def colour_at(x, y):
    cx, cy, outer, inner = RING
    if inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer:
        return GOLD
    if inside(V, x, y):
        return CREAM
    return BLUE


def draw(size):
    pixels = []
    for row in range(size):
        for column in range(size):
            total = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((column + (sx + 0.5) / SAMPLES) / size, (row + (sy + 0.5) / SAMPLES) / size)
                    total = [t + v for t, v in zip(total, c)]
            pixels.append(tuple(round(t / SAMPLES ** 2) for t in total))
    # The edges' blends are few: the icon goes as a palette PNG, a byte a pixel.
    palette = sorted(set(pixels))
    if len(palette) > 256:
        raise SystemExit('the icon has more colours than a palette holds')
    number = {colour: i for i, colour in enumerate(palette)}
    rows = [bytes([0] + [number[c] for c in pixels[row * size:(row + 1) * size]]) for row in range(size)]

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', size, size, 8, 3, 0, 0, 0)  # 8-bit palette indices
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'PLTE', b''.join(bytes(c) for c in palette))
            + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    size, out = int(sys.argv[1]), sys.argv[2]
    with open(out, 'wb') as png:
        png.write(draw(size))
