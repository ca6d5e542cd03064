#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the site: the page's files as the server hands them out.

    finish_site.py --unfinished DIR --site DIR [--esbuild PATH] [--brotli PATH] [--startup-fields JSON]
                   [--cwebp PATH --dwebp PATH]

- The page's scripts that follow one another in index.html are joined into one file (its name that
  of the first, "joined-" before it), but for those kept apart (page.js, which the page's own
  names start from, and offline.js): each file sent costs its own compression's start.
- Scripts and style sheets are minified by esbuild, the licence's line kept (esbuild keeps the
  names at the top of a script: the page's scripts share them).
- Every file but the few whose address must stay the same (the page itself, its service worker and
  its manifest) gets a name that carries a hash of its bytes, page.js becoming page.1f2e3d4c5b.js,
  so that a server may let browsers keep it for a year; the names in the files that mention it
  are changed to match, before their own hashes are taken.
- A service worker may hold the token "@SITE_FILES@" (a JSON list of every file of the site, its
  own excepted) and "@SITE_VERSION@" (a hash of them all); they are filled in.
- Each file is also written compressed beside itself (NAME.br with brotli, NAME.gz with gzip)
  where that makes it smaller, for a server that sends what the browser takes.
- With --startup-fields (startup_fields.cjs's JSON: each field's id and text, the boxes ticked), the
  page's fields carry the start-up sheet's texts and ticks, so that its first figures show before
  the core loads.
- With --cwebp and --dwebp, the pictures (pictures.bin and its list) go as lossless WebP
  (picture_strips.py).
The site folder is made anew: nothing of an earlier finish stays in it."""
import argparse
import gzip
import html
import hashlib
import json
import os
import re
import shutil
import subprocess
import tempfile

import picture_strips

LICENCE = 'SPDX-License-Identifier: GPL-3.0-or-later'
KEPT_NAMES = {'index.html', 'sw.js', 'manifest.webmanifest'}
SERVICE_WORKER = 'sw.js'
TEXT_SUFFIXES = ('.html', '.js', '.css', '.json', '.webmanifest', '.svg')
MINIFIED_SUFFIXES = ('.js', '.css')
# The scripts that stay files of their own.
APART_SCRIPTS = {'page.js', 'offline.js'}
SCRIPT_TAG = re.compile(r'<script src="([\w.-]+\.js)" defer></script>\s*')
# Formats that are compressed already gain nothing from a second compression.
PACKED_SUFFIXES = ('.png', '.jpg', '.webp', '.woff2', '.gz', '.br')


def is_text(name):
    return name.endswith(TEXT_SUFFIXES)


def minify(esbuild, path):
    kind = 'css' if path.endswith('.css') else 'js'
    licence = ('/* ' + LICENCE + ' */') if kind == 'css' else ('// ' + LICENCE)
    subprocess.run([esbuild, path, '--minify', '--log-level=warning', '--legal-comments=none',
                    f'--banner:{kind}={licence}', f'--outfile={path}', '--allow-overwrite'], check=True)


def hashed(name, data):
    stem, dot, suffix = name.rpartition('.')
    digest = hashlib.sha256(data).hexdigest()[:10]
    return f'{stem}.{digest}.{suffix}' if dot else f'{name}.{digest}'


def mention(name):
    # A file's name as another file mentions it: in quotes, in url(...), or after "./".
    return re.compile(r'(?<=["\'`(/])' + re.escape(name) + r'(?=["\'`)?#])')


def fill_fields(folder, startup):
    """Gives each field of the page its start-up text (an input's value attribute, an output's
    content), and ticks the ring buttons and boosters that are ticked at start."""
    path = os.path.join(folder, 'index.html')
    with open(path, encoding='utf-8') as f:
        page = f.read()

    def fill(control, text):
        nonlocal page
        empty = re.compile(r'(<output\b[^>]*\bid="' + re.escape(control) + r'"[^>]*>)(</output>)')
        found = empty.search(page)
        if found:
            page = page[:found.end(1)] + html.escape(text, quote=False) + page[found.start(2):]
        else:
            add(control, f'value="{html.escape(text, quote=True)}"')

    def add(control, attribute):
        nonlocal page
        tag = re.compile(r'<input\b[^>]*\bid="' + re.escape(control) + r'"[^>]*>')
        found = tag.search(page)
        if not found or re.search(r'\s' + attribute.split('=')[0] + r'\b', found.group(0)):
            return
        filled = found.group(0)[:-1].rstrip('/').rstrip() + f' {attribute}>'
        page = page[:found.start()] + filled + page[found.end():]

    for control, text in startup['values'].items():
        fill(control, text)
    for control in startup['checked']:
        add(control, 'checked')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(page)


def join_scripts(folder):
    """Joins each run of the page's deferred scripts, in their order, into one file."""
    path = os.path.join(folder, 'index.html')
    with open(path, encoding='utf-8') as f:
        page = f.read()
    runs, run = [], []
    at = 0
    for tag in SCRIPT_TAG.finditer(page):
        name = tag.group(1)
        if tag.start() != at or name in APART_SCRIPTS:
            runs.append(run)
            run = []
        if name not in APART_SCRIPTS:
            run.append(tag)
        at = tag.end()
    runs.append(run)
    for run in reversed([r for r in runs if len(r) > 1]):
        joined = 'joined-' + run[0].group(1)
        with open(os.path.join(folder, joined), 'w', encoding='utf-8') as out:
            for tag in run:
                script = os.path.join(folder, tag.group(1))
                with open(script, encoding='utf-8') as f:
                    out.write(f.read() + '\n;\n')
                os.remove(script)
        page = page[:run[0].start()] + f'<script src="{joined}" defer></script>\n' + page[run[-1].end():]
    with open(path, 'w', encoding='utf-8') as f:
        f.write(page)


def rename_all(folder):
    """Gives every file whose name may change a hashed name, those it mentions first."""
    names = sorted(os.listdir(folder))
    texts = {n: open(os.path.join(folder, n), encoding='utf-8').read() for n in names if is_text(n)}
    patterns = {n: mention(n) for n in names if n not in KEPT_NAMES}
    mentions = {n: {m for m, p in patterns.items() if m != n and p.search(texts[n])} for n in texts}
    final = {}
    pending = [n for n in names if n not in KEPT_NAMES] + [n for n in names if n in KEPT_NAMES]
    while pending:
        ready = [n for n in pending if mentions.get(n, set()) <= final.keys()]
        if not ready:
            raise SystemExit(f'files mention each other in a circle: {", ".join(pending)}')
        for name in ready:
            pending.remove(name)
            path = os.path.join(folder, name)
            if name in texts:
                text = texts[name]
                for other in sorted(mentions[name]):
                    text = patterns[other].sub(final[other], text)
                data = text.encode('utf-8')
            else:
                with open(path, 'rb') as f:
                    data = f.read()
            final[name] = name if name in KEPT_NAMES else hashed(name, data)
            os.remove(path)
            with open(os.path.join(folder, final[name]), 'wb') as f:
                f.write(data)
    return final


def fill_service_worker(folder):
    path = os.path.join(folder, SERVICE_WORKER)
    if not os.path.exists(path):
        return
    files = sorted(n for n in os.listdir(folder) if n != SERVICE_WORKER)
    version = hashlib.sha256()
    for name in files:
        with open(os.path.join(folder, name), 'rb') as f:
            version.update(name.encode() + b'\0' + f.read())
    with open(path, encoding='utf-8') as f:
        text = f.read()
    text = text.replace('"@SITE_FILES@"', json.dumps(files)).replace('@SITE_VERSION@', version.hexdigest()[:12])
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def compress(folder, brotli):
    for name in sorted(os.listdir(folder)):
        if name.endswith(PACKED_SUFFIXES):
            continue
        path = os.path.join(folder, name)
        with open(path, 'rb') as f:
            data = f.read()
        packed = {'.gz': gzip.compress(data, compresslevel=9, mtime=0)}
        if brotli:
            packed['.br'] = subprocess.run([brotli, '--best', '--stdout', path], check=True,
                                           stdout=subprocess.PIPE).stdout
        for suffix, bytes_ in packed.items():
            if len(bytes_) < len(data):
                with open(path + suffix, 'wb') as f:
                    f.write(bytes_)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--unfinished', required=True)
    parser.add_argument('--site', required=True)
    parser.add_argument('--esbuild')
    parser.add_argument('--brotli')
    parser.add_argument('--startup-fields')
    parser.add_argument('--cwebp')
    parser.add_argument('--dwebp')
    args = parser.parse_args()
    parent = os.path.dirname(os.path.abspath(args.site))
    with tempfile.TemporaryDirectory(dir=parent) as work:
        folder = os.path.join(work, 'site')
        shutil.copytree(args.unfinished, folder)
        if args.startup_fields:
            with open(args.startup_fields, encoding='utf-8') as f:
                fill_fields(folder, json.load(f))
        if args.cwebp and args.dwebp and os.path.exists(os.path.join(folder, 'pictures.bin')):
            picture_strips.pack(folder, args.cwebp, args.dwebp)
        join_scripts(folder)
        if args.esbuild:
            for name in os.listdir(folder):
                if name.endswith(MINIFIED_SUFFIXES):
                    minify(args.esbuild, os.path.join(folder, name))
        rename_all(folder)
        fill_service_worker(folder)
        compress(folder, args.brotli)
        shutil.rmtree(args.site, ignore_errors=True)
        os.rename(folder, args.site)


if __name__ == '__main__':
    main()
