#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as it goes over the network: served by scripts/serve-web.py, as players serve it,
the browser gets its files compressed and works; the page shows the start-up sheet's figures before
its WebAssembly arrives; its JavaScript and CSS are minified.

    fast_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet

Exits 77 (skipped) when the site or the browser is missing, unless VSC_WEB_TESTS_REQUIRED=1 says
that they must run.
"""
import argparse
import contextlib
import os
import re
import sys
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')


@contextlib.contextmanager
def served(site):
    """The serving command over the site; yields the site's address."""
    with browser.SiteServer(site) as server:
        yield server.url()


def finished(stem, suffix):
    """The finished site's file for a page file (page.js is page.1f2e3d4c5b.js there)."""
    names = [n for n in os.listdir(ARGS.site) if re.fullmatch(re.escape(stem) + r'(\.[0-9a-f]{10})?' + re.escape(suffix), n)]
    assert len(names) == 1, (stem, suffix, names)
    return names[0]


class FastTest(unittest.TestCase):
    def test_the_page_works_through_the_serving_command(self):
        sheet = browser.Sheet(ARGS.sheet)
        try:
            code = sheet.code(['--type', 'Character=Kitara', '--type', 'Level=300'])
            with served(ARGS.site) as url, browser.chromium() as driver:
                browser.open_page(driver, url + 'index.html#' + code)
                driver.find_element('id', 'Button1').click()
                expected = sheet.json(['--paste', code, '--click', 'Button1'])
                self.assertEqual(browser.page_fields(driver, driver.execute_script(
                    'return window.vanthir.wiring()')), expected['fields'])
                # What came over the network, compressed, against what it unpacked to.
                sizes = driver.execute_script(
                    "return performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
                    ".map(e => [e.name.split('/').pop().split('#')[0] || 'index.html', e.encodedBodySize,"
                    " e.decodedBodySize])")
                fetched = {name: (encoded, decoded) for name, encoded, decoded in sizes}
                for name in ['index.html'] + [finished(stem, suffix) for stem, suffix in
                                              [('page', '.js'), ('page', '.css'), ('core_worker', '.js')]]:
                    self.assertIn(name, fetched)
                    encoded, decoded = fetched[name]
                    self.assertEqual(decoded, os.path.getsize(os.path.join(ARGS.site, name)), name)
                    self.assertLess(encoded, decoded * 0.6, name)
                # The core's own files come to its thread, whose fetches the page does not list: asked
                # for as a browser asks, they come compressed too.
                for name in [finished('vanthir-core', '.js'), finished('vanthir-core', '.wasm')]:
                    request = urllib.request.Request(url + name, headers={'Accept-Encoding': 'br, gzip'})
                    with urllib.request.urlopen(request, timeout=10) as answer:
                        encoded = len(answer.read())
                        self.assertIn(answer.headers['Content-Encoding'], ('br', 'gzip'), name)
                    self.assertLess(encoded, os.path.getsize(os.path.join(ARGS.site, name)) * 0.6, name)
        finally:
            sheet.close()

    def test_the_start_up_figures_show_before_the_webassembly_arrives(self):
        sheet = browser.Sheet(ARGS.sheet)
        try:
            start_up = sheet.json([])['fields']
            code = sheet.code(['--type', 'Character=Kitara', '--type', 'Level=300'])
            with served(ARGS.site) as url:
                with browser.chromium() as driver:
                    browser.open_page(driver, url + 'index.html')
                    wiring = driver.execute_script('return window.vanthir.wiring()')
                # Each in a fresh browser, which has no service worker to answer for the network.
                for fragment in ('', '#' + code):
                    with self.subTest(address='index.html' + fragment), browser.chromium() as driver:
                        # The WebAssembly held back: asked for, and never answered.
                        driver.execute_cdp_cmd('Fetch.enable', {'patterns': [{'urlPattern': '*vanthir-core.*.wasm*'}]})
                        driver.execute_cdp_cmd('Page.navigate', {'url': url + 'index.html' + fragment})
                        wait = time.monotonic() + 30
                        while driver.execute_script(
                                "return document.readyState === 'loading' || !document.getElementById('Edit16')"
                                " || performance.getEntriesByType('resource').every(e => !/\\/page\\.[0-9a-f]{10}\\.js$/.test(e.name))"):
                            self.assertLess(time.monotonic(), wait)
                            time.sleep(0.05)
                        time.sleep(0.5)
                        self.assertIsNone(driver.execute_script('return document.body.dataset.ready || null'))
                        shown = browser.page_fields(driver, wiring)
                        colours = driver.execute_script(
                            "return [...document.querySelectorAll('.page input:not([type]), .page output')].map(i => getComputedStyle(i).color)")
                        if fragment:
                            # A link's sheet is not the start-up one: its figures wait, unseen.
                            self.assertEqual(set(colours), {'rgba(0, 0, 0, 0)'})
                        else:
                            self.assertEqual(shown, start_up)
                            self.assertNotIn('rgba(0, 0, 0, 0)', colours)
                            self.assertEqual([driver.find_element('id', f'RadioButton{n}').is_selected()
                                              for n in range(1, 13)],
                                             [n in (1, 8, 12) for n in range(1, 13)])  # Str, Pow, Pow
                        # Once it arrives, the link's figures are shown.
                        driver.execute_cdp_cmd('Fetch.disable', {})
                        browser.open_page(driver, url + 'index.html' + fragment)
                        self.assertNotIn('rgba(0, 0, 0, 0)', driver.execute_script(
                            "return [...document.querySelectorAll('.page input:not([type]), .page output')]"
                            ".map(i => getComputedStyle(i).color)"))
                        self.assertEqual(browser.page_fields(driver, wiring),
                                         sheet.json(['--paste', code] if fragment else [])['fields'])
        finally:
            sheet.close()

    def test_the_pages_javascript_and_css_are_minified(self):
        for name in ('page.js', 'offline.js', 'page.css', 'vanthir-core.js'):
            with self.subTest(file=name):
                stem, suffix = os.path.splitext(name)
                with open(os.path.join(ARGS.site, finished(stem, suffix)), encoding='utf-8') as file:
                    lines = file.read().splitlines()
                # Each file: the licence's line, then the code without its comments and layout; the
                # page's own files smaller than their source.
                self.assertIn('SPDX-License-Identifier: GPL-3.0-or-later', lines[0][:80])
                source = os.path.join(SOURCE, 'src', 'web', 'page', name)
                if os.path.isfile(source):
                    self.assertLess(os.path.getsize(os.path.join(ARGS.site, finished(stem, suffix))),
                                    0.85 * os.path.getsize(source))
                self.assertLess(len(lines), 12)
                comments = [line[:80] for line in lines[1:] if line.lstrip().startswith(('//', '/*'))]
                self.assertEqual(comments, [])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    ARGS, rest = browser.run_test_program(parser)
    browser.run_cases(rest)


if __name__ == '__main__':
    main()
