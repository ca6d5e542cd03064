#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the finished site (build/web/site) on the loopback address, as a real server should:

    scripts/serve-web.py [--port 8000] [--bind 127.0.0.1] [--directory build/web/site]

- a file is sent compressed when the browser takes it and the site holds it so (NAME.br for
  brotli, NAME.gz for gzip, made when the site was finished), with Vary: Accept-Encoding;
- a file whose name carries the hash of its bytes (page.1f2e3d4c5b.js) may be kept for a year
  (Cache-Control: immutable); the page, its service worker and its manifest are checked every time;
- WebAssembly and the manifest go with their own media types.
Only files inside the folder are served (the standard handler's rules), never a listing."""
import argparse
import functools
import http.server
import os
import re

HASHED = re.compile(r'\.[0-9a-f]{10}\.[A-Za-z0-9]+$')
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]
TYPES = {
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.js': 'text/javascript',
    '.json': 'application/json',
    '.bin': 'application/octet-stream',
}


def accepted(header):
    """The encodings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = re.search(r'q\s*=\s*([0-9.]+)', params)
        if name and not (q and float(q.group(1)) == 0):
            taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'  # connections kept open for the page's several files
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def list_directory(self, path):
        self.send_error(404, 'Not found')
        return None

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            # The folder's page, without the standard handler's redirects and listings.
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404, 'Not found')
            return None
        taken = accepted(self.headers.get('Accept-Encoding'))
        sent, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in taken and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        try:
            f = open(sent, 'rb')
        except OSError:
            self.send_error(404, 'Not found')
            return None
        try:
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Length', str(size))
            if encoding:
                self.send_header('Content-Encoding', encoding)
            self.send_header('Vary', 'Accept-Encoding')
            if HASHED.search(os.path.basename(path)):
                self.send_header('Cache-Control', 'public, max-age=31536000, immutable')
            else:
                self.send_header('Cache-Control', 'no-cache')
            self.send_header('X-Content-Type-Options', 'nosniff')
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise

    def log_message(self, format, *args):
        pass  # quiet: the browser tests start one per test program


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--directory', default=os.path.join(root, 'build', 'web', 'site'))
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        server.serve_forever()


if __name__ == '__main__':
    main()
