# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's pictures as lossless WebP: the picture files (pictures.bin, one after another, and
their list pictures.json) become one picture per width, the files of that width stacked top to
bottom, and a list that tells the core's thread how to write each file again byte for byte: its
header as it was (the headers listed once, each file naming its own), then its rows from the picture, bottom row first where the file has it so,
each row padded to four bytes with zeros. WebP's lossless coding sends the pictures in some 18 KB
less than brotli sends the files. A file that is not such a picture (not 24 bits, compressed,
padded with other than zeros, with bytes after its rows) stays in pictures.bin as it is.
Every picture written is decoded again (dwebp) and held to the files' pixels."""
import base64
import json
import os
import struct
import subprocess
import tempfile


def bmp_rows(data):
    """(width, height, bottom_up, header length, RGB rows top first), or None for a file that
    cannot be written again from its pixels alone."""
    if len(data) < 54 or data[:2] != b'BM':
        return None
    offset, info = struct.unpack_from('<II', data, 10)
    width, height, planes, bits, compression = struct.unpack_from('<iiHHI', data, 18)
    if info < 40 or planes != 1 or bits != 24 or compression != 0 or width <= 0 or height == 0:
        return None
    rows = abs(height)
    stride = (width * 3 + 3) // 4 * 4
    if offset < 54 or offset + stride * rows != len(data):
        return None
    picture = []
    for r in range(rows):
        row = data[offset + r * stride:offset + (r + 1) * stride]
        if any(row[width * 3:]):
            return None  # padding the pixels alone cannot give back
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2:width * 3:3], row[1:width * 3:3], row[0:width * 3:3]
        picture.append(bytes(rgb))
    if height > 0:
        picture.reverse()  # a file keeps its bottom row first
    return width, rows, height > 0, offset, picture


def write_ppm(path, width, rows):
    with open(path, 'wb') as f:
        f.write(b'P6\n%d %d\n255\n' % (width, len(rows)) + b''.join(rows))


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if fields[0] != b'P6' or fields[3] != b'255':
        raise SystemExit(f'{path}: not the picture dwebp was asked for')
    return int(fields[1]), int(fields[2]), fields[4]


def pack(folder, cwebp, dwebp):
    """Turns folder's pictures.bin and pictures.json into WebP strips and a new pictures.json."""
    index_path = os.path.join(folder, 'pictures.json')
    packed_path = os.path.join(folder, 'pictures.bin')
    with open(index_path, encoding='utf-8') as f:
        index = json.load(f)
    with open(packed_path, 'rb') as f:
        packed = f.read()
    files, kept, strips, headers = [], bytearray(), {}, {}
    at = 0
    for entry in index:
        data = packed[at:at + entry['size']]
        at += entry['size']
        parsed = bmp_rows(data)
        if parsed is None:
            files.append({'path': entry['path'], 'size': entry['size'], 'raw': len(kept)})
            kept += data
            continue
        width, height, bottom_up, offset, rows = parsed
        strip = strips.setdefault(width, [])
        header = headers.setdefault(base64.b64encode(data[:offset]).decode(), len(headers))
        files.append({'path': entry['path'], 'size': entry['size'], 'strip': width,
                      'top': len(strip), 'height': height, 'bottomUp': bottom_up, 'header': header})
        strip.extend(rows)
    names = {}
    with tempfile.TemporaryDirectory() as work:
        for width, rows in strips.items():
            source = os.path.join(work, f'{width}.ppm')
            name = f'pictures-{width}.webp'
            write_ppm(source, width, rows)
            subprocess.run([cwebp, '-quiet', '-lossless', '-z', '9', '-exact', source, '-o', os.path.join(folder, name)],
                           check=True)
            back = os.path.join(work, f'{width}.back.ppm')
            subprocess.run([dwebp, '-quiet', '-ppm', os.path.join(folder, name), '-o', back], check=True)
            if read_ppm(back) != (width, len(rows), b''.join(rows)):
                raise SystemExit(f'{name}: its pixels are not the pictures\' own')
            names[width] = name
    strip_names = sorted(names.values())
    for entry in files:
        if 'strip' in entry:
            entry['strip'] = strip_names.index(names[entry['strip']])
    os.remove(packed_path)
    raw = None
    if kept:
        raw = 'pictures.bin'
        with open(packed_path, 'wb') as f:
            f.write(kept)
    with open(index_path, 'w', encoding='utf-8') as f:
        json.dump({'strips': strip_names, 'headers': list(headers), 'raw': raw, 'files': files}, f,
                  separators=(',', ':'))
