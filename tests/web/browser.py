# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser: a local server for the site, headless Chromium driven by Selenium,
and vanthir-sheet to hold the page to. Each piece starts and stops with the tests that use it."""
import contextlib
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

# Chromium as root, without a screen and without reaching anything but the local server.
CHROMIUM_FLAGS = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--disable-extensions', '--mute-audio',
]


def missing_pieces():
    """What this machine lacks to run the browser tests, in words (empty when nothing)."""
    missing = [path for path in (CHROMIUM, CHROMEDRIVER) if not os.access(path, os.X_OK)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append('python3-selenium')
    return missing


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class SiteServer:
    """python3 -m http.server over the site folder, on a free port of the loopback address."""

    def __init__(self, folder):
        self.folder = folder
        self.port = free_port()
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [sys.executable, '-m', 'http.server', str(self.port), '--bind', '127.0.0.1',
             '--directory', self.folder],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while True:
            try:
                with urllib.request.urlopen(self.url('index.html'), timeout=2):
                    return self
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.__exit__(None, None, None)
                    raise RuntimeError('the local server did not start')
                time.sleep(0.1)

    def __exit__(self, *exc):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None

    def url(self, path=''):
        return f'http://127.0.0.1:{self.port}/{path}'


@contextlib.contextmanager
def chromium(width=1100, height=900, phone=False):
    """A fresh headless Chromium with a profile of its own, closed afterwards; as `phone`, a touch
    screen of that size (a window cannot be made that narrow)."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    with tempfile.TemporaryDirectory(prefix='vanthir-chromium-') as profile:
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS + [f'--user-data-dir={profile}', f'--window-size={width},{height}']:
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        try:
            driver.set_script_timeout(120)
            if phone:
                driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                       {'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True})
                driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
            yield driver
        finally:
            driver.quit()


def open_page(driver, url):
    """Opens the page afresh (not as a jump within the page it shows) and waits until its first
    sheet is shown."""
    driver.get('about:blank')
    driver.get(url)
    deadline = time.monotonic() + 30
    while driver.execute_script('return document.body && document.body.dataset.ready') != 'yes':
        if time.monotonic() > deadline:
            raise AssertionError('the page did not start: ' + str(driver.get_log('browser')))
        time.sleep(0.05)


def page_sheet(driver):
    """The JSON document the page shows now, its keys in the order written."""
    return json.loads(driver.execute_script('return JSON.stringify(window.vanthir.sheet())'))


def page_fields(driver, wiring):
    """Every field as the page's controls show it, read from the controls themselves."""
    script = 'return Object.fromEntries(arguments[0].map(f => [f.name, document.getElementById(f.control).value]))'
    return driver.execute_script(script, wiring['fields'])


def page_sent(driver):
    """Every action the page sent to the core since it was opened."""
    return driver.execute_script('return window.vanthir.sent')


class Sheet:
    """vanthir-sheet, run in a scratch folder of its own."""

    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.folder = tempfile.TemporaryDirectory(prefix='vanthir-sheet-')

    def run(self, arguments):
        return subprocess.run([self.program, *arguments], cwd=self.folder.name, capture_output=True,
                              timeout=120)

    def json(self, arguments):
        result = self.run([*arguments, '--json'])
        if result.returncode not in (0, 1):
            raise AssertionError(f'vanthir-sheet {arguments}: {result.stderr.decode()}')
        return json.loads(result.stdout)

    def code(self, arguments):
        result = self.run([*arguments, '--code'])
        if result.returncode != 0:
            raise AssertionError(f'vanthir-sheet {arguments}: {result.stderr.decode()}')
        return result.stdout.decode().strip()

    def close(self):
        self.folder.cleanup()
