#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's pictures as lossless WebP: every picture file comes back byte for byte from the
strips and the list the finisher writes, and a file the pixels alone cannot give back goes as it
is.

    picture_strips_test.py --finish-folder src/web/finish

Exits 77 (skipped) without Debian's webp (cwebp, dwebp), unless VSC_WEB_TESTS_REQUIRED=1."""
import argparse
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def bitmap(width, height, pixel, padding=0, bits=24, trailing=b''):
    """A BMP file of `width` x |height| (bottom row first when height > 0) whose pixel (x, y), y
    counted from the top, is pixel(x, y) as (r, g, b)."""
    stride = (width * bits // 8 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes([b, g, r]) if bits == 24 else bytes([r])
        row += bytes([padding]) * (stride - len(row))
        rows.append(bytes(row))
    if height > 0:
        rows.reverse()
    data = b''.join(rows) + trailing
    header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
    header += struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(data), 2835, 2835, 0, 0)
    return header + data


def noise(seed):
    return lambda x, y: ((x * 37 + y * 11 + seed) % 256, (x * y + seed * 7) % 256, (x ^ y ^ seed) % 256)


# Name, file, whether it goes as a picture (True) or as it is (False).
CASES = [
    ('icon.bmp', bitmap(32, 32, noise(1)), True),
    ('icon2.bmp', bitmap(32, 32, noise(2)), True),
    ('top_down.bmp', bitmap(32, -32, noise(3)), True),
    ('odd_width.bmp', bitmap(5, 3, noise(4)), True),  # each row padded with 1 byte
    ('padded_with_ones.bmp', bitmap(5, 3, noise(5), padding=1), False),
    ('eight_bits.bmp', bitmap(8, 2, noise(6), bits=8), False),
    ('bytes_after_rows.bmp', bitmap(4, 4, noise(7), trailing=b'\x01\x02'), False),
    ('not_a_bitmap.txt', b'some text the core reads', False),
]


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    magic, width, height, depth, pixels = data.split(maxsplit=4)
    assert (magic, depth) == (b'P6', b'255')
    return int(width), int(height), pixels


def rebuilt(folder, index, entry):
    """A file written again from the finished folder as the core's thread writes it."""
    if 'raw' in entry:
        with open(os.path.join(folder, index['raw']), 'rb') as f:
            return f.read()[entry['raw']:entry['raw'] + entry['size']]
    strip = os.path.join(folder, index['strips'][entry['strip']])
    back = strip + '.ppm'
    subprocess.run(['dwebp', '-quiet', '-ppm', strip, '-o', back], check=True)
    width, _, pixels = read_ppm(back)
    header = base64.b64decode(index['headers'][entry['header']])
    stride = (width * 3 + 3) // 4 * 4
    out = bytearray(header) + bytes(stride * entry['height'])
    for r in range(entry['height']):
        row = entry['top'] + (entry['height'] - 1 - r if entry['bottomUp'] else r)
        for x in range(width):
            red, green, blue = pixels[(row * width + x) * 3:(row * width + x) * 3 + 3]
            out[len(header) + r * stride + 3 * x:len(header) + r * stride + 3 * x + 3] = bytes([blue, green, red])
    return bytes(out)


class PictureStripsTest(unittest.TestCase):
    def test_every_file_comes_back_byte_for_byte(self):
        sys.path.insert(0, ARGS.finish_folder)
        import picture_strips

        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, 'pictures.bin'), 'wb') as f:
                f.write(b''.join(data for _, data, _ in CASES))
            with open(os.path.join(folder, 'pictures.json'), 'w', encoding='utf-8') as f:
                json.dump([{'path': name, 'size': len(data)} for name, data, _ in CASES], f)
            picture_strips.pack(folder, shutil.which('cwebp'), shutil.which('dwebp'))
            with open(os.path.join(folder, 'pictures.json'), encoding='utf-8') as f:
                index = json.load(f)
            # One picture per width: the 32-pixel files share one, the 5-pixel one has its own.
            self.assertEqual(index['strips'], ['pictures-32.webp', 'pictures-5.webp'])
            self.assertEqual([entry['path'] for entry in index['files']], [name for name, _, _ in CASES])
            for (name, data, as_picture), entry in zip(CASES, index['files']):
                with self.subTest(name):
                    self.assertEqual('strip' in entry, as_picture)
                    self.assertEqual(rebuilt(folder, index, entry), data)
            # The three 32-pixel files stacked: the second starts where the first ends.
            self.assertEqual([entry.get('top') for entry in index['files'][:3]], [0, 32, 64])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--finish-folder', required=True)
    ARGS, rest = parser.parse_known_args()
    if not (shutil.which('cwebp') and shutil.which('dwebp')):
        if os.environ.get('VSC_WEB_TESTS_REQUIRED') == '1':
            sys.exit('cwebp and dwebp are needed (Debian webp)')
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
