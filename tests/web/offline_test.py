#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page installable and offline, in a real browser: after one visit it reloads and works
without the network (the server stopped, the browser told it is offline), its manifest makes it
installable, and a newer version of the site is offered to the player, who takes it with a reload.

    offline_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet

Exits 77 (skipped) when the site or the browser is missing, unless VSC_WEB_TESTS_REQUIRED=1 says
that they must run.
"""
import argparse
import json
import os
import re
import shutil
import struct
import sys
import tempfile
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None
KITARA = ['--type', 'Character=Kitara', '--type', 'Level=555', '--click', 'CheckBox3']

# Resolves once a service worker controls the page (it claims the page on its first visit).
CONTROLLED = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(() => {
  const check = () => navigator.serviceWorker.controller ? done(true) : setTimeout(check, 50);
  check();
}, (e) => done(String(e)));
"""


def png_size(path):
    """The width and height a PNG file's header gives."""
    with open(path, 'rb') as png:
        head = png.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        raise AssertionError(f'{path} is no PNG')
    return struct.unpack('>II', head[16:24])


def wait_for(driver, script, what, seconds=30):
    deadline = time.monotonic() + seconds
    while not driver.execute_script(script):
        if time.monotonic() > deadline:
            raise AssertionError(f'{what} did not happen within {seconds} s')
        time.sleep(0.05)


class OfflineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = browser.Sheet(ARGS.sheet)

    @classmethod
    def tearDownClass(cls):
        cls.sheet.close()

    def setUp(self):
        # A copy of the site of its own for each test, which the test may change.
        self.folder = tempfile.mkdtemp(prefix='vanthir-site-')
        shutil.copytree(ARGS.site, self.folder, dirs_exist_ok=True)
        self.addCleanup(shutil.rmtree, self.folder)

    def fields(self, driver):
        shown = driver.execute_script(
            "return Object.fromEntries(['Level', 'AllocStr', 'BonusPointsLeft', 'Attack'].map(n =>"
            " [n, document.querySelector(`[data-field=${n}]`).value]))")
        return {name: browser.figure_number(text) for name, text in shown.items()}

    def test_after_one_visit_the_page_reloads_and_works_without_the_network(self):
        code = self.sheet.code(KITARA)
        server = browser.SiteServer(self.folder).__enter__()
        try:
            with browser.chromium() as driver:
                browser.open_page(driver, server.url('index.html#' + code))
                self.assertIs(driver.execute_async_script(CONTROLLED), True)
                # The network gone: the server stopped, and the browser told it is offline.
                server.__exit__(None, None, None)
                driver.execute_cdp_cmd('Network.enable', {})
                driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                    'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
                with self.assertRaises(OSError):
                    urllib.request.urlopen(server.url('index.html'), timeout=5)
                driver.refresh()
                browser.wait_until_ready(driver)
                self.assertEqual(self.fields(driver), {
                    k: v for k, v in self.sheet.json(['--paste', code])['fields'].items()
                    if k in ('Level', 'AllocStr', 'BonusPointsLeft', 'Attack')})
                # It works: "+" under Strength changes the figures, as vanthir-sheet's do.
                driver.find_element('id', 'Button1').click()
                expected = self.sheet.json(['--paste', code, '--click', 'Button1'])['fields']
                self.assertEqual(self.fields(driver)['AllocStr'], '1')
                self.assertEqual(self.fields(driver), {
                    k: v for k, v in expected.items() if k in ('Level', 'AllocStr', 'BonusPointsLeft', 'Attack')})
                # Another page of it, opened afresh while offline, starts too.
                browser.open_page(driver, server.url('index.html'))
                self.assertEqual(self.fields(driver)['Level'], '1')
        finally:
            server.__exit__(None, None, None)

    def test_the_manifest_makes_the_page_installable(self):
        with browser.SiteServer(self.folder) as server, browser.chromium() as driver:
            browser.open_page(driver, server.url('index.html'))
            self.assertIs(driver.execute_async_script(CONTROLLED), True)
            self.assertEqual(driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}), {'installabilityErrors': []})
            shown = driver.execute_cdp_cmd('Page.getAppManifest', {})
            self.assertEqual(shown['errors'], [])
            self.assertEqual(shown['url'], server.url('manifest.webmanifest'))
            with open(os.path.join(self.folder, 'manifest.webmanifest'), encoding='utf-8') as file:
                manifest = json.load(file)
            self.assertEqual(manifest['name'], 'Ferro Vanthir 3.8e Calc')
            self.assertEqual(manifest['display'], 'standalone')
            self.assertEqual(manifest['theme_color'], '#245edb')
            self.assertEqual(driver.execute_script("return document.querySelector('meta[name=theme-color]').content"),
                             '#245edb')
            # The icons are the PNGs the manifest says, of the sizes it says.
            sizes = set()
            for icon in manifest['icons']:
                self.assertEqual(icon['type'], 'image/png')
                width, height = png_size(os.path.join(self.folder, icon['src']))
                self.assertEqual(f'{width}x{height}', icon['sizes'])
                sizes.add(width)
            self.assertEqual(sizes, {192, 512})

    def test_a_newer_version_is_offered_and_taken_with_a_reload(self):
        with browser.SiteServer(self.folder) as server, browser.chromium() as driver:
            browser.open_page(driver, server.url('index.html'))
            self.assertIs(driver.execute_async_script(CONTROLLED), True)
            update = driver.find_element('id', 'update')
            self.assertFalse(update.is_displayed())
            caches = 'const done = arguments[arguments.length - 1]; caches.keys().then(done)'
            (before,) = driver.execute_async_script(caches)
            self.assertTrue(before.startswith('vanthir-calc-'))
            # A new version of the site: a page file and its worker changed.
            with open(os.path.join(self.folder, self.style_sheet()), 'a', encoding='utf-8') as css:
                css.write('\n/* a newer version */\n')
            worker = os.path.join(self.folder, 'sw.js')
            # The server sends a compressed copy where there is one: the changed files go without.
            for name in (self.style_sheet(), 'sw.js'):
                for suffix in ('.br', '.gz'):
                    if os.path.exists(os.path.join(self.folder, name + suffix)):
                        os.remove(os.path.join(self.folder, name + suffix))
            with open(worker, encoding='utf-8') as file:
                text = file.read()
            with open(worker, 'w', encoding='utf-8') as file:
                file.write(text.replace(before[len('vanthir-calc-'):], 'newer'))
            driver.find_element('id', 'Button1').click()  # a change, which the reload keeps
            browser.open_page(driver, server.url('index.html#' + browser.page_sheet(driver)['code']))
            wait_for(driver, "return !document.getElementById('update').hidden", 'the offer of the newer version')
            update = driver.find_element('id', 'update')
            self.assertTrue(update.is_displayed())
            self.assertEqual(update.text.split('\n'), ['A newer version of the calculator is ready.', 'Reload'])
            # Until taken, the page in use is the older one.
            self.assertNotIn('a newer version', self.page_css(driver))
            driver.find_element('id', 'updateReload').click()
            wait_for(driver, "return document.body && document.body.dataset.ready === 'yes'"
                             " && document.getElementById('update').hidden", 'the reload')
            browser.wait_until_ready(driver)
            self.assertIn('a newer version', self.page_css(driver))
            self.assertEqual(driver.execute_async_script(caches), ['vanthir-calc-newer'])
            self.assertEqual(self.fields(driver)['AllocStr'], '1')

    def style_sheet(self):
        """The page's style sheet in the finished site, named by its hash (page.1f2e3d4c5b.css)."""
        (name,) = [n for n in os.listdir(self.folder) if re.fullmatch(r'page\.[0-9a-f]{10}\.css', n)]
        return name

    def page_css(self, driver):
        """The style sheet the page has now, as the service worker gave it."""
        return driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            " fetch(arguments[0]).then(r => r.text()).then(done, e => done(String(e)))", self.style_sheet())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    ARGS, rest = browser.run_test_program(parser)
    browser.run_cases(rest)


if __name__ == '__main__':
    main()
