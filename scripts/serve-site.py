#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the calculator's page (build/web/site) on this machine, its files compressed with gzip for
a browser that takes them so (each compressed once, until the file changes), with the types a
browser wants for WebAssembly and the manifest, and asked to be checked again on each use (the
service worker keeps them for use offline).

    scripts/serve-site.py [--bind 127.0.0.1] [--directory build/web/site] [PORT]   (8000)
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

# Files worth compressing; pictures.gz is compressed already and goes as it is.
COMPRESSED = ('.html', '.css', '.js', '.json', '.wasm', '.webmanifest', '.svg')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript', '.gz': 'application/gzip'}
    packed = {}  # path -> (modification time, size, compressed bytes)

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?')[0].endswith('/'):
                return super().send_head()  # the move to the folder's own address
            path = os.path.join(path, 'index.html')
        wants_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not wants_gzip or not path.endswith(COMPRESSED) or not os.path.isfile(path):
            return super().send_head()
        status = os.stat(path)
        kept = Handler.packed.get(path)
        if not kept or kept[:2] != (status.st_mtime_ns, status.st_size):
            with open(path, 'rb') as file:
                kept = (status.st_mtime_ns, status.st_size, gzip.compress(file.read(), 9, mtime=0))
            Handler.packed[path] = kept
        since = self.headers.get('If-Modified-Since')
        if since and since == self.date_time_string(int(status.st_mtime)):
            self.send_response(304)
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(kept[2])))
        self.send_header('Last-Modified', self.date_time_string(int(status.st_mtime)))
        self.end_headers()
        return _Bytes(kept[2])

    def log_message(self, *args):
        if not self.server.quiet:
            super().log_message(*args)


class _Bytes:
    """What send_head hands back for copyfile to send: bytes in memory."""

    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('port', nargs='?', type=int, default=8000)
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--directory', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                            'build', 'web', 'site'))
    parser.add_argument('--quiet', action='store_true', help='no line for each request')
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.directory, 'index.html')):
        sys.exit(f'no site in {args.directory}: scripts/web.sh builds it')
    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        server.quiet = args.quiet
        print(f'Serving {os.path.abspath(args.directory)} at http://{args.bind}:{args.port}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
