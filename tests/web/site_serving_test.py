#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site as a server hands it out: finish_site.py's names and compressed copies, and
serve-web.py's answers, on a small site of our own (no browser, no WebAssembly needed).

    site_serving_test.py --finish src/web/finish/finish_site.py --server scripts/serve-web.py"""
import argparse
import gzip
import http.client
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

ARGS = None

# A page, a script that fetches a data file and a picture, a style sheet, and a service worker.
SITE = {
    'index.html': '<!doctype html><link rel="stylesheet" href="look.css"><script src="app.js" defer></script>'
                  '<link rel="manifest" href="manifest.webmanifest">',
    'app.js': "'use strict';\n// fetches its data\nfetch('data.json'); fetch(\"./icon.png\");\n" + 'x = 1;\n' * 200,
    'look.css': 'body { background: url(icon.png); }\n',
    'data.json': '[' + ','.join(['{"value": 12345}'] * 100) + ']',
    'icon.png': b'\x89PNG\r\n\x1a\n' + bytes(range(256)),
    'manifest.webmanifest': '{"icons": [{"src": "icon.png"}]}',
    'sw.js': 'const FILES = "@SITE_FILES@"; const VERSION = "v-@SITE_VERSION@";',
}
# Scripts one after another, the page's own kept apart among them.
SCRIPTS = ['one.js', 'two.js', 'page.js', 'three.js']
SITE['index.html'] += '\n' + ''.join(f'<script src="{n}" defer></script>\n' for n in SCRIPTS)
SITE.update({n: f"'use strict';\nvar {n[:-3]} = '{n}';\n" for n in SCRIPTS})
HASHED = r'\.[0-9a-f]{10}'


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class SiteServingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        unfinished = os.path.join(cls.folder, 'unfinished')
        os.mkdir(unfinished)
        for name, content in SITE.items():
            mode = 'wb' if isinstance(content, bytes) else 'w'
            with open(os.path.join(unfinished, name), mode) as f:
                f.write(content)
        cls.site = os.path.join(cls.folder, 'site')
        os.mkdir(cls.site)
        with open(os.path.join(cls.site, 'left-from-before.js'), 'w') as f:
            f.write('old')
        brotli = shutil.which('brotli')
        subprocess.run([sys.executable, ARGS.finish, '--unfinished', unfinished, '--site', cls.site]
                       + (['--brotli', brotli] if brotli else []), check=True)
        cls.names = sorted(os.listdir(cls.site))
        cls.port = free_port()
        cls.server = subprocess.Popen([sys.executable, ARGS.server, '--port', str(cls.port),
                                       '--directory', cls.site], stdout=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while True:
            try:
                socket.create_connection(('127.0.0.1', cls.port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.folder)

    def read(self, name):
        with open(os.path.join(self.site, name), 'rb') as f:
            return f.read()

    def named(self, stem, suffix):
        found = [n for n in self.names if re.fullmatch(re.escape(stem) + HASHED + re.escape(suffix), n)]
        self.assertEqual(len(found), 1, self.names)
        return found[0]

    def get(self, path, encodings=None):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        headers = {'Accept-Encoding': encodings} if encodings is not None else {}
        connection.request('GET', path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_files_are_named_by_hash_and_mentioned_by_those_names(self):
        script, style, data, icon = (self.named('app', '.js'), self.named('look', '.css'),
                                     self.named('data', '.json'), self.named('icon', '.png'))
        page = self.read('index.html').decode()
        self.assertIn(f'href="{style}"', page)
        self.assertIn(f'src="{script}"', page)
        code = self.read(script).decode()
        self.assertIn(data, code)
        self.assertIn(f'./{icon}', code)
        self.assertIn(f'url({icon})', self.read(style).decode())
        self.assertIn(f'"src": "{icon}"', self.read('manifest.webmanifest').decode())
        self.assertNotIn('left-from-before.js', self.names)

    def test_scripts_one_after_another_are_joined_in_their_order(self):
        joined, apart, alone = self.named('joined-one', '.js'), self.named('page', '.js'), self.named('three', '.js')
        page = self.read('index.html').decode()
        self.assertEqual(re.findall(r'<script src="([^"]+)"', page), [self.named('app', '.js'), joined, apart, alone])
        code = self.read(joined).decode()
        self.assertLess(code.index("var one = 'one.js';"), code.index("var two = 'two.js';"))
        self.assertNotIn('page.js', code)
        self.assertEqual([n for n in self.names if re.match(r'(one|two)\.', n)], [])

    def test_the_service_worker_lists_every_other_file(self):
        worker = self.read('sw.js').decode()
        files = re.search(r'const FILES = (\[.*?\]);', worker).group(1)
        plain = [n for n in self.names if not n.endswith(('.br', '.gz')) and n != 'sw.js']
        self.assertEqual(files, '[' + ', '.join(f'"{n}"' for n in plain) + ']')
        self.assertRegex(worker, r'const VERSION = "v-[0-9a-f]{12}";')

    def test_compressed_copies_where_they_are_smaller(self):
        data = self.named('data', '.json')
        self.assertEqual(gzip.decompress(self.read(data + '.gz')), self.read(data))
        self.assertNotIn(self.named('icon', '.png') + '.gz', self.names)  # packed already

    def test_the_server_sends_what_the_browser_takes(self):
        data = self.named('data', '.json')
        plain = self.read(data)
        cases = [  # Accept-Encoding, the encoding expected
            ('gzip, deflate, br', 'br' if os.path.exists(os.path.join(self.site, data + '.br')) else 'gzip'),
            ('gzip', 'gzip'),
            ('br;q=0, gzip', 'gzip'),
            ('gzip;q=0', None),
            ('', None),
        ]
        for accept, expected in cases:
            with self.subTest(accept=accept):
                response, body = self.get('/' + data, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader('Content-Encoding'), expected)
                self.assertEqual(response.getheader('Content-Type'), 'application/json')
                self.assertEqual(response.getheader('Vary'), 'Accept-Encoding')
                if expected == 'gzip':
                    body = gzip.decompress(body)
                if expected != 'br':
                    self.assertEqual(body, plain)

    def test_hashed_files_are_kept_for_a_year_the_page_is_asked_for_again(self):
        cases = [('/' + self.named('app', '.js'), 'public, max-age=31536000, immutable'),
                 ('/', 'no-cache'), ('/index.html', 'no-cache'), ('/sw.js', 'no-cache')]
        for path, expected in cases:
            with self.subTest(path=path):
                response, _ = self.get(path)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader('Cache-Control'), expected)

    def test_nothing_outside_the_site_and_no_listing(self):
        with open(os.path.join(self.folder, 'secret.txt'), 'w') as f:
            f.write('not for the web')
        for path in ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/missing.js']:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b'not for the web', body)
        os.mkdir(os.path.join(self.site, 'folder'))
        response, body = self.get('/folder/')
        self.assertEqual(response.status, 404)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--finish', required=True)
    parser.add_argument('--server', required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == '__main__':
    main()
