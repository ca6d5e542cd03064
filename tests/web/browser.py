# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser: a local server for the site, headless Chromium driven by Selenium,
and vanthir-sheet to hold the page to. Each piece starts and stops with the tests that use it."""
import base64
import contextlib
import json
import os
import re
import socket
import subprocess
import shutil
import sys
import tempfile
import time
import urllib.request

CHROMIUM = '/usr/bin/chromium'
SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'serve-web.py')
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
    """The site's own server (scripts/serve-web.py) over the site folder, on a free port of the
    loopback address."""

    def __init__(self, folder):
        self.folder = folder
        self.port = free_port()
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [sys.executable, SERVER, '--port', str(self.port), '--bind', '127.0.0.1',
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


# The page's core answers on a thread of its own: what an event changes is shown a moment later.
# Before each command the tests send, a page that has started is let finish what it was asked, as a
# person looks at the page once it has answered.
IDLE = """
const done = arguments[arguments.length - 1];
const page = window.vanthirProbes;
const started = page && page.idle && document.body && document.body.dataset.ready === 'yes';
(started ? page.idle() : Promise.resolve()).then(() => done(true), () => done(false));
"""
UNWAITED = {'newSession', 'quit', 'get', 'getLog', 'executeCdpCommand', 'w3cExecuteScriptAsync'}


def wait_for_the_page_before_each_command(driver):
    from selenium.webdriver.remote.command import Command

    execute = driver.execute
    waiting = False

    def execute_when_idle(command, params=None):
        nonlocal waiting
        if not waiting and command not in UNWAITED:
            waiting = True
            try:
                execute(Command.W3C_EXECUTE_SCRIPT_ASYNC, {'script': IDLE, 'args': []})
            except Exception:  # noqa: BLE001 - no page to wait for (navigating, closed, a dialog)
                pass
            finally:
                waiting = False
        return execute(command, params)

    driver.execute = execute_when_idle


def settle(driver):
    """Waits until the page shows the answers to everything it asked its core."""
    driver.execute_async_script(IDLE)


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
        wait_for_the_page_before_each_command(driver)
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
    wait_until_ready(driver)


def wait_until_ready(driver):
    """Waits until the page just loaded shows its first sheet."""
    deadline = time.monotonic() + 30
    started = ("if (!document.body) return null;"
               " const failed = document.getElementById('messageText');"
               " if (failed && failed.textContent.startsWith('The calculator could not start')) return failed.textContent;"
               " return document.body.dataset.ready || null")
    while (state := driver.execute_script(started)) != 'yes':
        if state is not None or time.monotonic() > deadline:
            raise AssertionError(f'the page did not start: {state}; ' + str(driver.get_log('browser')))
        time.sleep(0.05)


# The core's factory wrapped on the core's thread, so that the export named makes the WebAssembly
# memory grow while it runs, on its first two calls, as a call that allocates does when the memory
# is full: each asks for more than the whole memory and gives it back. Each answer the thread sends
# carries the growths so far, which the page's side keeps in window.vanthirMemoryGrowths.
GROWING_MEMORY = """
(() => {
  const name = %s;
  let growths = 0;
  const original = createVanthirCore;
  createVanthirCore = (...args) => original(...args).then((module) => {
    const call = module[name];
    const store = module._vsc_picture_store;
    let calls = 0;
    module[name] = (...a) => {
      if (calls++ < 2) {
        // The picture store, as large as the memory and then emptied, takes more than is free.
        const before = module.HEAPU8.length;
        store(before);
        store(0);
        if (module.HEAPU8.length > before)
          ++growths;
      }
      return call(...a);
    };
    return module;
  });
  const post = self.postMessage.bind(self);
  self.postMessage = (message, transfer) => post({ ...message, memoryGrowths: growths }, transfer);
})();
"""
COUNTING_GROWTHS = """
(() => {
  const Original = window.Worker;
  window.vanthirMemoryGrowths = 0;
  window.Worker = function (...args) {
    const worker = new Original(...args);
    worker.addEventListener('message', (e) => {
      window.vanthirMemoryGrowths = e.data.memoryGrowths || 0;
    });
    return worker;
  };
})();
"""


@contextlib.contextmanager
def growing_memory(driver, site, export):
    """A copy of the site whose core grows its memory within each of the first two calls of
    `export`, served; its pages, opened in `driver`, count the growths."""
    with tempfile.TemporaryDirectory(prefix='vanthir-growing-') as folder:
        copy = os.path.join(folder, 'site')
        shutil.copytree(site, copy)
        worker = next(n for n in os.listdir(copy) if n.startswith('core_worker.') and n.endswith('.js'))
        for packed in (worker + '.br', worker + '.gz'):
            if os.path.exists(os.path.join(copy, packed)):
                os.remove(os.path.join(copy, packed))
        path = os.path.join(copy, worker)
        with open(path, encoding='utf-8') as f:
            text = f.read()
        text = re.sub(r'(importScripts\([^)]*\);?)', lambda m: m.group(1) + GROWING_MEMORY % json.dumps(export),
                      text, count=1)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        script = driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNTING_GROWTHS})
        try:
            with SiteServer(copy) as server:
                yield server
        finally:
            driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})


def press_key(driver, key, code, ctrl=False, shift=False):
    """A key pressed and let go, as the keyboard reports it: `key` is the character it gives (with
    Caps Lock on, Ctrl+Z gives "Z" without Shift, Ctrl+Shift+Z gives "z"), `code` the key itself."""
    modifiers = (2 if ctrl else 0) | (8 if shift else 0)
    for kind in ('rawKeyDown', 'keyUp'):
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'modifiers': modifiers, 'key': key, 'code': code,
            'windowsVirtualKeyCode': ord(code[-1]), 'nativeVirtualKeyCode': ord(code[-1])})


# How many of the paper doll's pixels, as the page's canvas shows them, differ from those of a PNG
# (arguments[0], base64) of the same size; -1 when the sizes differ.
DOLL_DIFFERENCES = """
const done = arguments[arguments.length - 1];
const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                  {colorSpaceConversion: 'none', premultiplyAlpha: 'none'}).then((picture) => {
  const doll = document.getElementById('Image1');
  if (picture.width !== doll.width || picture.height !== doll.height)
    return done(-1);
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const g = canvas.getContext('2d');
  g.drawImage(picture, 0, 0);
  const want = g.getImageData(0, 0, canvas.width, canvas.height).data;
  const shown = doll.getContext('2d').getImageData(0, 0, doll.width, doll.height).data;
  let differ = 0;
  for (let i = 0; i < want.length; i += 4)
    if (want[i] !== shown[i] || want[i + 1] !== shown[i + 1] || want[i + 2] !== shown[i + 2] || shown[i + 3] !== 255)
      ++differ;
  done(differ);
}, (error) => done(String(error)));
"""


def doll_differences(driver, png):
    """How many pixels of the paper doll the page shows differ from the PNG's."""
    return driver.execute_async_script(DOLL_DIFFERENCES, base64.b64encode(png).decode())


def settled_address(driver):
    """The page's address once the page has written what it is to say (it writes it a moment after
    the sheet settles), without the part before the "#"."""
    from selenium.webdriver.support.wait import WebDriverWait

    WebDriverWait(driver, 30).until(lambda d: d.execute_script(
        'return !window.vanthirProbes.addressSettled || window.vanthirProbes.addressSettled()'))
    return driver.execute_script('return location.hash')


def page_sheet(driver):
    """The JSON document the page shows now, its keys in the order written."""
    return json.loads(driver.execute_script('return JSON.stringify(window.vanthir.sheet())'))


def figure_number(text):
    """A figure as the page shows it, its thousands grouped ("15,052", "-1,234", "+3,000"), read as
    the number it writes ("15052", "-1234", "+3000"); any other text as it stands, so that a figure
    grouped wrongly ("1,50,52") is not read as a number."""
    return text.replace(',', '') if re.fullmatch(r'[+-]?[0-9]{1,3}(,[0-9]{3})*', text) else text


def page_fields(driver, wiring):
    """Every field as the page's controls show it, read from the controls themselves: the text of a
    field the player types into (a result field too, while it has the focus), a result shown as a
    figure read as its number."""
    script = ('return Object.fromEntries(arguments[0].map(f => { const c = document.getElementById(f.control);'
              ' return [f.name, [c.tagName === "OUTPUT" || (c.classList.contains("result") && c !== document.activeElement),'
              ' c.value]]; }))')
    shown = driver.execute_script(script, wiring['fields'])
    return {name: figure_number(text) if figure else text for name, (figure, text) in shown.items()}


def page_sent(driver):
    """Every action the page sent to the core since it was opened."""
    return driver.execute_script('return window.vanthirProbes.sent')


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

    def paper_doll(self, arguments):
        """The paper doll after these actions, as PNG bytes."""
        path = os.path.join(self.folder.name, 'doll.png')
        result = self.run([*arguments, '--paper-doll', path])
        if result.returncode not in (0, 1):
            raise AssertionError(f'vanthir-sheet {arguments}: {result.stderr.decode()}')
        with open(path, 'rb') as png:
            return png.read()

    def close(self):
        self.folder.cleanup()


def run_test_program(parser, also_needed=()):
    """The start of every browser test program: reads its arguments (--site among them) and
    returns them with what is left for unittest; exits 77 (skipped) when the browser, the site or
    a file also_needed names (a list of (path, words), or a function of the arguments giving one)
    is missing, or 1 where VSC_WEB_TESTS_REQUIRED=1 says that the tests must run."""
    args, rest = parser.parse_known_args()
    missing = missing_pieces()
    if not os.path.isfile(os.path.join(args.site, 'index.html')):
        missing.append(f'the site in {args.site} (scripts/web.sh builds it)')
    for path, words in also_needed(args) if callable(also_needed) else also_needed:
        if not os.path.isfile(path):
            missing.append(words)
    if missing:
        print('browser tests skipped, missing: ' + ', '.join(missing))
        sys.exit(1 if os.environ.get('VSC_WEB_TESTS_REQUIRED') == '1' else 77)
    return args, rest


def run_cases(rest):
    """Runs the test cases of the program's module and exits with their verdict."""
    import unittest
    program = unittest.main(module='__main__', argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)
