#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's planner, reference, files and progression in a real browser, held to vanthir-sheet:
what the page shows after the player's clicks and typing is what vanthir-sheet answers for the same
sheet and the same event.

    features_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet

Exits 77 (skipped) when the site has not been built or the browser is missing, unless
VSC_WEB_TESTS_REQUIRED=1 says that they must run.
"""
import argparse
import base64
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None

# The sheets the tests start from, each made by vanthir-sheet from these actions.
KITARA = ['--type', 'Character=Kitara', '--type', 'Level=600', '--type', 'PowerPellets=100']
PHILAR = ['--type', 'Level=450', '--type', 'PowerPellets=20']  # three rings whose choice is free
DESTINO = ['--type', 'Character=Destino', '--type', 'Level=45', '--menu', 'PopupWeapon=2', '--click', 'Button1',
           '--click', 'CheckBox1']

# A file dropped on the element with this id: its bytes (base64) and name.
DROP = """
const [id, name, b64] = arguments;
const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
const carried = new DataTransfer();
carried.items.add(new File([bytes], name));
const target = document.getElementById(id);
for (const type of ['dragenter', 'dragover', 'drop'])
  target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: carried}));
"""

RING_CHOICES = {1: 'Str', 2: 'Spr', 3: 'Dex', 4: 'Pow'}
FIGURES = ['BonusPointsLeft', 'TotalStr', 'TotalSpr', 'TotalDex', 'TotalPow', 'Attack', 'Defence', 'HP', 'MP',
           'Weight', 'MagicAttack']
GREEN = 'rgba(0, 100, 0, 1)'
RED = 'rgba(176, 0, 0, 1)'


def signed(n):
    return f'+{n}' if n > 0 else str(n)


class FeaturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = browser.Sheet(ARGS.sheet)
        cls.server = browser.SiteServer(ARGS.site).__enter__()
        cls.browser_context = browser.chromium()
        cls.driver = cls.browser_context.__enter__()
        browser.open_page(cls.driver, cls.server.url('index.html'))
        cls.wiring = cls.driver.execute_script('return window.vanthir.wiring()')

        cls.downloads = ARGS.downloads or tempfile.mkdtemp(prefix='vanthir-downloads-')
        os.makedirs(cls.downloads, exist_ok=True)
        cls.driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': cls.downloads})

    @classmethod
    def tearDownClass(cls):
        cls.browser_context.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)
        cls.sheet.close()

    def setUp(self):
        self.driver.get_log('browser')  # what came before is another test's

    def tearDown(self):
        # No script of the page failed on the way.
        failures = [entry['message'] for entry in self.driver.get_log('browser')
                    if entry['level'] == 'SEVERE' and 'Uncaught' in entry['message']]
        self.assertEqual(failures, [])

    def open(self, actions=None):
        fragment = '#' + self.sheet.code(actions) if actions else ''
        browser.open_page(self.driver, self.server.url('index.html') + fragment)

    def element(self, id_):
        return self.driver.find_element('id', id_)

    def shown_text(self, id_):
        """An element's text as the player sees it: empty when it is not shown."""
        element = self.element(id_)
        return element.text if element.is_displayed() else ''

    def colour(self, element):
        return element.value_of_css_property('color')

    def ink(self):
        """The colour of the page's plain text."""
        return self.colour(self.driver.find_element('tag name', 'body'))

    def assertPageShows(self, expected):
        self.assertEqual(browser.page_fields(self.driver, self.wiring), expected['fields'])
        self.assertEqual(browser.settled_address(self.driver), '#' + expected['code'])

    def assertMessage(self, caption, text, detail=''):
        """The message box shows, and OK closes it."""
        self.assertTrue(self.element('messageBox').is_displayed())
        self.assertEqual(self.element('messageCaption').text, caption)
        self.assertEqual(self.element('messageText').text, text)
        self.assertEqual(self.shown_text('messageDetail'), detail)
        self.element('messageOk').click()

    def saved(self, actions, name='saved.vth'):
        """The file vanthir-sheet saves after these actions: its path and bytes."""
        path = os.path.join(self.sheet.folder.name, name)
        if os.path.exists(path):
            os.remove(path)
        self.assertEqual(self.sheet.run([*actions, '--save', path]).returncode, 0)
        with open(path, 'rb') as f:
            return path, f.read()

    def scratch_file(self, name, data):
        path = os.path.join(self.sheet.folder.name, name)
        with open(path, 'wb') as f:
            f.write(data)
        return path

    def drop(self, id_, name, data):
        """A file dropped on an element; waits until the page has dealt with it."""
        from selenium.webdriver.support.wait import WebDriverWait

        sent = len(browser.page_sent(self.driver))
        self.driver.execute_script(DROP, id_, name, base64.b64encode(data).decode())
        WebDriverWait(self.driver, 30).until(
            lambda d: len(browser.page_sent(d)) > sent or self.element('messageBox').is_displayed())

    def pick(self, input_id, path):
        """A file chosen in the file dialog that a button opens; waits until the page has dealt with it."""
        from selenium.webdriver.support.wait import WebDriverWait

        sent = len(browser.page_sent(self.driver))
        self.element(input_id).send_keys(path)
        WebDriverWait(self.driver, 30).until(
            lambda d: len(browser.page_sent(d)) > sent or self.element('messageBox').is_displayed())

    # ---- The reference ----

    def reference_shown(self):
        """The reference panel as shown: its character line, and each difference with its colour;
        None when it is not shown."""
        if not self.element('ReferencePanel').is_displayed():
            return None
        cells = {name: self.element('Difference' + name) for name in FIGURES}
        return (self.element('ReferenceCharacter').text,
                {name: (browser.figure_number(cell.text), self.colour(cell)) for name, cell in cells.items()})

    def expected_reference(self, document):
        """The panel for vanthir-sheet's comparison: blank for no difference, gains green, losses red."""
        comparison = document['comparison']
        reference = comparison['reference']
        shown = {}
        for name in FIGURES:
            d = comparison['delta'][name]
            shown[name] = ('' if d == 0 else signed(d), GREEN if d > 0 else RED if d < 0 else self.ink())
        return f'{reference["Character"]}, level {reference["Level"]}', shown

    def test_the_reference_panel_shows_vanthir_sheets_comparison(self):
        code = self.sheet.code(KITARA)
        destino = self.sheet.code(DESTINO)
        philar_file, _ = self.saved(PHILAR)
        self.open(KITARA)
        self.assertIsNone(self.reference_shown())
        self.assertFalse(self.element('ClearReference1').is_enabled())

        steps = [
            ('pinned', lambda: self.element('Pin1').click(), ['--pin']),
            ('edited', lambda: [self.element(b).click() for b in ('Button1', 'Button1', 'Button8', 'CheckBox2')],
             ['--click', 'Button1', '--click', 'Button1', '--click', 'Button8', '--click', 'CheckBox2']),
            ('code', lambda: self.compare_code(destino), ['--compare-code', destino]),
            ('file picked', lambda: self.pick('CompareDialog1', philar_file), ['--compare', philar_file]),
            ('pinned again', lambda: self.element('Pin1').click(), ['--pin']),
            ('file dropped', lambda: self.drop('ReferencePanel', 'destino.vth', self.saved(DESTINO, 'd.vth')[1]),
             ['--compare', os.path.join(self.sheet.folder.name, 'd.vth')]),
            ('undone', lambda: self.element('Undo1').click(), ['--undo']),
        ]
        actions = ['--paste', code]
        for name, step, same in steps:
            with self.subTest(step=name):
                step()
                actions += same
                expected = self.sheet.json(actions)
                self.assertEqual(self.reference_shown(), self.expected_reference(expected))
                self.assertTrue(self.element('ClearReference1').is_enabled())
                self.assertFalse(self.element('messageBox').is_displayed())
                self.assertPageShows(expected)

        # What cannot be read leaves the reference as it was, with the window's message.
        shown = self.reference_shown()
        self.compare_code(code[:-2])
        self.assertMessage('Build Code Error', 'Not a valid build code')
        bad = self.scratch_file('bad.vth', b'Kitara\n600\n')
        self.pick('CompareDialog1', bad)
        self.assertMessage('File Error', 'Error reading from file',
                           'bad.vth: not a character file: it ends too early (11 bytes)')
        self.assertEqual(self.reference_shown(), shown)

        self.element('ClearReference1').click()
        self.assertIsNone(self.reference_shown())
        self.assertFalse(self.element('ClearReference1').is_enabled())
        self.assertIsNone(browser.page_sheet(self.driver)['comparison'])

    def compare_code(self, code):
        self.element('CompareCode1').click()
        self.driver.execute_script("document.getElementById('compareText').value = arguments[0]", code)
        self.element('compareOk').click()

    # ---- Files ----

    def downloaded(self, name):
        """The bytes of a file the page has downloaded, once the download is complete."""
        path = os.path.join(self.downloads, name)
        deadline = time.monotonic() + 30
        while not os.path.exists(path):
            self.assertLess(time.monotonic(), deadline, f'{name} was not downloaded')
            time.sleep(0.1)
        with open(path, 'rb') as f:
            data = f.read()
        os.remove(path)
        return data

    def test_save_downloads_the_bytes_vanthir_sheet_saves(self):
        cases = [
            (KITARA, 'Kitara.vth'),
            (DESTINO + ['--menu', 'PopupHelm=4', '--doll', '120,278'], 'Destino.vth'),
            (PHILAR + ['--click', 'RadioButton6', '--type', 'Character=Zo\u00eb'], 'Zo.vth'),  # a Latin-1 byte
        ]
        for actions, name in cases:
            with self.subTest(name=name):
                _, expected = self.saved(actions)
                self.open(actions)
                self.element('Save1').click()
                self.assertEqual(self.downloaded(name), expected)
                self.assertFalse(browser.page_sheet(self.driver)['errors'])
                # Saving was no step: Undo stays greyed, as the link's sheet left it.
                self.assertFalse(self.element('Undo1').is_enabled())
                self.element('Button1').click()  # "+" under Strength
                self.element('Undo1').click()  # Undo takes back the last action, the link's sheet again
                self.assertEqual(browser.page_fields(self.driver, self.wiring), self.sheet.json(actions)['fields'])

    def test_a_save_says_what_the_file_does_not_keep(self):
        keeps = ': Copy Link or Copy Build Code keeps it all'
        cases = [
            (KITARA, 'Kitara.vth', 'Saved'),
            (KITARA + ['--menu', 'PopupWeapon=2'], 'Kitara.vth',
             'Saved; the file does not keep the weapon variant' + keeps),
            (KITARA + ['--menu', 'PopupWeapon=2', '--click', 'CheckBox1', '--doll', '120,278'], 'Kitara.vth',
             'Saved; the file does not keep the weapon variant, the boosters, the positions taken off' + keeps),
            (PHILAR + ['--doll', '120,278'], 'Philar.vth', 'Saved; the file does not keep the positions taken off'
             + keeps),
        ]
        for actions, name, words in cases:
            with self.subTest(actions=actions):
                path, expected = self.saved(actions)
                self.open(actions)
                self.element('Save1').click()
                self.assertEqual(self.downloaded(name), expected)  # the bytes as they always were
                self.assertEqual(self.element('notice').text, words)
                self.assertEqual(self.element('notice').get_attribute('aria-live'), 'polite')
                # What the file gives back, opened: the sheet saved only where the notice says so.
                opened = self.sheet.json(['--open', path])
                shown = browser.page_sheet(self.driver)
                self.assertEqual(words == 'Saved', [opened[k] for k in ('weaponOption', 'boosters', 'worn')]
                                 == [shown[k] for k in ('weaponOption', 'boosters', 'worn')])

    def test_a_file_opened_or_dropped_gives_vanthir_sheets_figures(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        start = self.sheet.json([])
        for name, actions in [('kitara', KITARA + ['--doll', '70,182', '--menu', 'PopupHelm=4']),
                              ('philar', PHILAR + ['--click', 'RadioButton6', '--type', 'AllocPow=200']),
                              ('destino', DESTINO)]:
            path, data = self.saved(actions, name + '.vth')
            expected = self.sheet.json(['--open', path])
            for way in ('picked', 'dropped'):
                with self.subTest(file=name, way=way):
                    self.open()
                    if way == 'picked':
                        self.pick('OpenDialog1', path)
                    else:
                        self.drop('Image1', name + '.vth', data)
                    self.assertFalse(self.element('messageBox').is_displayed())
                    self.assertPageShows(expected)
                    self.assertEqual(browser.doll_differences(self.driver, self.sheet.paper_doll(['--open', path])), 0)
                    # One step: Undo gives the start-up sheet back.
                    ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('z').key_up(Keys.CONTROL).perform()
                    self.assertPageShows(start)
                    # And Save gives the very file again, named as it was.
                    ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('y').key_up(Keys.CONTROL).perform()
                    self.element('Save1').click()
                    self.assertEqual(self.downloaded(name + '.vth'), data)

    def test_a_file_that_is_no_sheet_shows_the_windows_message_and_changes_nothing(self):
        before = self.sheet.json(KITARA)
        cases = [
            ('short.vth', b'Philar\n1\n0\n0\n0\n0\n0\n\x01\x04', 'not a character file: it ends too early (21 bytes)'),
            ('empty.vth', b'', 'not a character file: it ends too early (0 bytes)'),
            ('big.vth', b'Philar\n' + b'1' * (1 << 20), 'too large for a character file'),
        ]
        for name, data, why in cases:
            for way in ('picked', 'dropped'):
                with self.subTest(file=name, way=way):
                    path = self.scratch_file(name, data)
                    self.assertEqual(self.sheet.json(KITARA + ['--open', path])['errors'], ['Error reading from file'])
                    self.open(KITARA)
                    if way == 'picked':
                        self.pick('OpenDialog1', path)
                    else:
                        self.drop('Edit30', name, data)
                    self.assertMessage('File Error', 'Error reading from file', f'{name}: {why}')
                    self.assertPageShows(before)
                    # No step: Undo stays greyed, as the link's sheet left it.
                    self.assertFalse(self.element('Undo1').is_enabled())

    # ---- The Progression page ----

    def progression_page(self, actions):
        """The Progression page of a sheet, once its timeline is drawn."""
        from selenium.webdriver.support.wait import WebDriverWait

        self.open(actions)
        self.element('TabSheet3').click()
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "return document.getElementById('plotReadout').textContent !== ''"))
        return self.element('GearTimeline')

    def pixel(self, canvas, x, y):
        """A canvas's pixel at CSS pixel (x, y), red, green, blue and alpha."""
        return self.driver.execute_script(
            'const c = arguments[0]; const r = c.width / c.getBoundingClientRect().width;'
            ' return [...c.getContext("2d").getImageData(Math.floor(arguments[1] * r), Math.floor(arguments[2] * r), 1, 1).data]',
            canvas, x, y)

    def test_the_plots_axis_is_labelled_at_round_figures(self):
        import math

        # What the plot writes at its left edge, drawn again as each axis is chosen.
        written = """
const texts = [];
const original = CanvasRenderingContext2D.prototype.fillText;
CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
  if (this.canvas.id === 'plot' && x < 10)
    texts.push(text);
  return original.call(this, text, x, y);
};
document.getElementById('plotLog').click();
CanvasRenderingContext2D.prototype.fillText = original;
return texts;
"""

        def round_figure(n):
            ten = 10 ** math.floor(math.log10(n))
            return n / ten in (1, 2, 5)

        # Kitara at 600 with 100 pellets: hundreds of thousands (the MP above all).
        self.progression_page(KITARA)
        for axis in ('logarithmic', 'linear'):
            with self.subTest(axis=axis):
                labels = self.driver.execute_script(written)
                self.assertGreaterEqual(len(labels), 3, labels)
                for label in labels:
                    self.assertRegex(label, r'^-?[0-9]{1,3}(,[0-9]{3})*$')
                values = [int(label.replace(',', '')) for label in labels]
                if axis == 'linear':
                    steps = {b - a for a, b in zip(values, values[1:])}
                    self.assertEqual(len(steps), 1, labels)
                    self.assertTrue(round_figure(steps.pop()), labels)
                    self.assertEqual(values[0] % (values[1] - values[0]), 0, labels)
                else:
                    self.assertTrue(all(round_figure(v) for v in values), labels)
                    self.assertEqual(values, sorted(values), labels)

    def test_export_csv_downloads_what_vanthir_sheet_progression_prints(self):
        for actions in (KITARA + ['--menu', 'PopupHelm=4', '--doll', '120,278'], PHILAR + ['--click', 'RadioButton6'],
                        DESTINO):
            with self.subTest(sheet=actions[1]):
                code = self.sheet.code(actions)
                result = self.sheet.run(['--paste', code, '--progression'])
                self.assertEqual(result.returncode, 0)
                self.progression_page(actions)
                export = self.element('ExportCsv')
                self.assertTrue(export.is_displayed())
                self.assertEqual(export.text, 'Export CSV...')
                export.click()
                self.assertEqual(self.downloaded('progression.csv'), result.stdout)

    def test_the_gear_timeline_and_the_plot_tell_each_levels_items(self):
        from selenium.webdriver.common.action_chains import ActionChains

        actions = KITARA + ['--type', 'Level=300']
        code = self.sheet.code(actions)
        gear = self.sheet.json(['--paste', code, '--progression'])
        timeline = self.progression_page(actions)
        self.assertTrue(timeline.is_displayed())
        # Wholly in view: Selenium's offsets count from the centre of the part in view.
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", timeline)
        width = timeline.size['width']
        left, right = 64, 12  # the plot's margins, which the timeline's levels line up with

        def x_of(level):
            # Selenium's offsets count from the element's centre.
            return round(left + (level - 1) / 599 * (width - left - right) - width / 2)

        tip = self.element('timelineTip')
        labels = {'Weight': 'Weight', 'Defence': 'Defence', 'Str': 'Str', 'Spr': 'Spr', 'Dex': 'Dex', 'Pow': 'Pow',
                  'Attack': 'Attack', 'MagicAttack': 'Magic Attack'}
        for row, position in [(0, 'Armor'), (3, 'Helm'), (6, 'Gloves')]:
            runs = [r for r in gear['gear'][position] if r['item'] and r['to'] - r['from'] >= 6]
            for run in (runs[0], runs[len(runs) // 2], runs[-1]):
                with self.subTest(position=position, run=run):
                    middle = (run['from'] + run['to']) // 2
                    ActionChains(self.driver).move_to_element_with_offset(
                        timeline, x_of(middle), row * 14 + 7 - timeline.size['height'] // 2).perform()
                    self.assertTrue(tip.is_displayed())
                    # The bar is painted under the pointer.
                    x = round(left + (middle - 1) / 599 * (width - left - right))
                    self.assertNotIn(self.pixel(timeline, x, row * 14 + 4), ([255, 255, 255, 255], [0, 0, 0, 0]))
                    record = self.sheet.json(['--paste', code, '--type', f'Level={run["from"]}', '--recalc'])
                    record = record['items'][position]
                    self.assertEqual(record['Name'], run['item'])
                    figures = ', '.join(f'{labels[k]} {v}' for k, v in record.items() if k != 'Name' and v)
                    self.assertEqual(tip.text, f'{position}: {run["item"]}\nLevels {run["from"]}-{run["to"]}' +
                                     (f'\n{figures}' if figures else ''))

        plot = self.element('plot')
        for level in (2, 150, 451, 599):
            with self.subTest(level=level):
                ActionChains(self.driver).move_to_element_with_offset(
                    plot, round(left + (level - 1) / 599 * (plot.size['width'] - left - right) - plot.size['width'] / 2),
                    0).perform()
                items = gear['levels'][level - 1]['items']
                self.assertTrue(tip.is_displayed())
                self.assertEqual(tip.text, '\n'.join([f'Level {level}'] + [f'{p}: {n or "-"}' for p, n in items.items()]))

    # ---- Previews ----

    def expected_preview(self, before, after, item=None):
        """The words a preview says, written out from vanthir-sheet's sheets before and after the
        event: the item (for a menu), each figure that changes (the derived ones first, then the
        totals, then the points left), then how the result stands against the reference."""
        spoken = [('Attack', 'Attack'), ('Defence', 'Defence'), ('HP', 'HP'), ('MP', 'MP'), ('Weight', 'Weight'),
                  ('MagicAttack', 'Magic Attack'), ('TotalStr', 'Total Strength'), ('TotalSpr', 'Total Spirit'),
                  ('TotalDex', 'Total Dex'), ('TotalPow', 'Total Power'), ('BonusPointsLeft', 'Bonus points left')]

        def changes(now, then):
            return ', '.join(f'{label} {signed(int(now[name]) - int(then[name]))}' for name, label in spoken
                             if int(now[name]) != int(then[name]))

        words = '' if item is None else (item or '(nothing)')
        changed = changes(after['fields'], before['fields'])
        if changed:
            words += (': ' if words else '') + changed
        if after['comparison']:
            against = changes(after['fields'], after['comparison']['reference'])
            words += ('; ' if words else '') + (f'against the reference: {against}' if against else
                                                'the same as the reference')
        return words

    def first_panel(self):
        return self.element('StatusBar1').find_element('css selector', 'span').text

    def test_plus_and_minus_say_what_they_would_change_under_the_pointer_and_the_keyboard(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        actions = ['--paste', self.sheet.code(KITARA + ['--type', 'Level=300', '--click', 'Button3'])]
        self.open(KITARA + ['--type', 'Level=300', '--click', 'Button3'])
        cases = [('Button1', []), ('Button4', []), ('Button8', ['--pin']), ('Button3', ['--click', 'Button5'])]
        for button, first in cases:
            with self.subTest(button=button, first=first):
                if first == ['--pin']:
                    self.element('Pin1').click()
                elif first:
                    self.element(first[1]).click()
                actions += first
                before = self.sheet.json(actions)
                expected = self.expected_preview(before, self.sheet.json([*actions, '--click', button]))
                self.assertNotEqual(expected, '')
                ActionChains(self.driver).move_to_element(self.element(button)).perform()
                self.assertEqual(self.first_panel(), expected)
                self.assertEqual(self.element(button).get_attribute('title'), expected)
                # Clicked while the pointer stays: what the next click would do.
                self.element(button).click()
                actions += ['--click', button]
                following = self.expected_preview(self.sheet.json(actions), self.sheet.json([*actions, '--click', button]))
                self.assertEqual(self.first_panel(), following)
                # The pointer leaves, and the focus the click gave it: the panel is the paper doll's
                # hint's again.
                ActionChains(self.driver).move_to_element(self.element(button)).perform()
                self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), button)
                ActionChains(self.driver).move_to_element(self.element('ComboBox1')).perform()
                self.assertEqual(self.first_panel(), following)
                self.element('ComboBox1').click()
                self.assertEqual(self.first_panel(), self.sheet.json(actions)['hint']['panels'][0])

        # The keyboard: Tab from the Strength field comes to its "+", and Space clicks it.
        field = self.element('Edit1')
        field.click()
        field.send_keys(Keys.TAB)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'Button1')
        self.assertEqual(self.first_panel(), self.expected_preview(
            self.sheet.json(actions), self.sheet.json([*actions, '--click', 'Button1'])))
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        actions += ['--click', 'Button1']
        self.assertEqual(browser.page_fields(self.driver, self.wiring), self.sheet.json(actions)['fields'])
        self.assertEqual(self.first_panel(), self.expected_preview(
            self.sheet.json(actions), self.sheet.json([*actions, '--click', 'Button1'])))
        # Held down (a long press opens the context menu): the preview beside it, nothing clicked.
        ActionChains(self.driver).context_click(self.element('Button2')).perform()
        self.assertTrue(self.element('previewTip').is_displayed())
        self.assertEqual(self.element('previewTip').text, self.expected_preview(
            self.sheet.json(actions), self.sheet.json([*actions, '--click', 'Button2'])))
        self.assertEqual(browser.page_fields(self.driver, self.wiring), self.sheet.json(actions)['fields'])

    def test_a_menus_items_say_what_they_would_give_and_change(self):
        from selenium.webdriver.common.action_chains import ActionChains

        actions = KITARA + ['--type', 'Level=520', '--menu', 'PopupHelm=2']
        code = self.sheet.code(actions)
        self.open(actions)
        self.element('Pin1').click()
        self.element('Button1').click()
        done = ['--paste', code, '--pin', '--click', 'Button1']
        doll = self.element('Image1')
        # The reference pinned was brought into view under the paper doll: back up to the helm.
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", doll)
        scale = doll.size['width'] / 231
        for spot, menu, position in [((120, 27), 'PopupHelm', 'Helm'), ((120, 278), 'PopupBoots', 'Boots')]:
            at = (round((spot[0] + 0.5) * scale - doll.size['width'] / 2),
                  round((spot[1] + 0.5) * scale - doll.size['height'] / 2))
            ActionChains(self.driver).move_to_element_with_offset(doll, *at).context_click().perform()
            items = self.element('popup').find_elements('css selector', '[data-tag]')
            self.assertGreater(len(items), 1)
            tip = self.element('previewTip')
            for index, item in enumerate(items):
                with self.subTest(menu=menu, item=item.text):
                    tag = item.get_attribute('data-tag')
                    if index:
                        ActionChains(self.driver).move_to_element(item).perform()
                    # The first item has the keyboard as the menu opens, and says it at once.
                    self.assertTrue(tip.is_displayed())
                    before = self.sheet.json(done)
                    after = self.sheet.json([*done, '--menu', f'{menu}={tag}'])
                    self.assertEqual(tip.text, self.expected_preview(before, after, after['items'][position]['Name']))
            items[-1].click()
            done += ['--menu', f'{menu}={tag}']
            self.assertFalse(tip.is_displayed())
            self.assertEqual(browser.page_fields(self.driver, self.wiring), self.sheet.json(done)['fields'])

    def test_a_finger_held_on_plus_or_a_menu_item_asks_instead_of_clicking(self):
        from selenium.webdriver.common.action_chains import ActionChains

        actions = PHILAR + ['--type', 'Level=600']
        code = self.sheet.code(actions)
        before = self.sheet.json(['--paste', code])
        with browser.chromium(390, 844, phone=True) as driver:
            browser.open_page(driver, self.server.url('index.html#' + code))

            def hold(element):
                driver.execute_script('arguments[0].scrollIntoView({block: "center"})', element)
                x, y = driver.execute_script(
                    'const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]',
                    element)
                driver.execute_cdp_cmd('Input.synthesizeTapGesture',
                                       {'x': x, 'y': y, 'duration': 1200, 'gestureSourceType': 'touch'})

            tip = driver.find_element('id', 'previewTip')
            for button in ('Button1', 'Button7'):
                with self.subTest(button=button):
                    hold(driver.find_element('id', button))
                    self.assertTrue(tip.is_displayed())
                    self.assertEqual(tip.text, self.expected_preview(
                        before, self.sheet.json(['--paste', code, '--click', button])))
                    self.assertEqual(browser.page_sheet(driver)['fields'], before['fields'])
            # A quick tap still clicks.
            driver.find_element('id', 'Button1').click()
            self.assertEqual(browser.page_sheet(driver)['fields'],
                             self.sheet.json(['--paste', code, '--click', 'Button1'])['fields'])

            # The ring's menu, then a finger held on its third item.
            done = ['--paste', code, '--click', 'Button1']
            doll = driver.find_element('id', 'Image1')
            driver.execute_script('arguments[0].scrollIntoView({block: "center"})', doll)
            scale = doll.size['width'] / 231
            ActionChains(driver).move_to_element_with_offset(
                doll, round(72.5 * scale - doll.size['width'] / 2), round(52.5 * scale - doll.size['height'] / 2)
            ).context_click().perform()
            item = driver.find_elements('css selector', '#popup [data-tag]')[2]
            tag = item.get_attribute('data-tag')
            hold(item)
            after = self.sheet.json([*done, '--menu', f'PopupRing1={tag}'])
            self.assertTrue(tip.is_displayed())
            # The ring's own item: what the paper doll's hint over it names.
            ring = self.sheet.json([*done, '--menu', f'PopupRing1={tag}', '--hover', '72,52'])['hint']['text']
            self.assertEqual(tip.text, self.expected_preview(self.sheet.json(done), after, ring))
            self.assertTrue(driver.find_element('id', 'popup').is_displayed())
            self.assertEqual(browser.page_sheet(driver)['fields'], self.sheet.json(done)['fields'])

    # ---- Links ----

    def test_copy_link_and_share_give_the_sheets_address(self):
        actions = DESTINO + ['--click', 'CheckBox4']
        code = self.sheet.code(actions)
        origin = self.server.url('')[:-1]
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': origin, 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        # A share sheet that keeps what it was given, as a phone's would show it.
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': (
            'navigator.share = (data) => { window.sharedWith = data; return Promise.resolve(); };')})
        try:
            self.open(actions)
            self.element('Button2').click()
            expected = self.sheet.code([*actions, '--click', 'Button2'])
            self.assertNotEqual(expected, code)
            self.element('CopyLink1').click()
            copied = self.driver.execute_async_script(
                'navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))')
            self.assertEqual(copied, self.server.url('index.html') + '#' + expected)
            share = self.element('Share1')
            self.assertTrue(share.is_displayed())
            share.click()
            shared = self.driver.execute_script('return window.sharedWith')
            self.assertEqual(shared['url'], self.server.url('index.html') + '#' + expected)
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})
        # Without a share sheet in the browser, there is no Share button.
        self.open(actions)
        self.assertEqual(self.element('Share1').is_displayed(),
                         self.driver.execute_script("return typeof navigator.share === 'function'"))

    def test_a_sheet_whose_code_no_reader_takes_has_no_link(self):
        """A name pasted into the character box: 3,029 letters make a code of 4,096 characters, the
        most a reader takes; 131,000 letters make none, and Copy Link and Copy Build Code say so."""
        origin = self.server.url('')[:-1]
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': origin, 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        for letters, has_code in ((3029, True), (131000, False)):
            self.open([])
            self.driver.execute_script(
                "const box = document.getElementById('ComboBox1'); box.focus(); box.value = arguments[0];"
                "box.dispatchEvent(new Event('input', {bubbles: true}));", 'a' * letters)
            self.element('CopyLink1').click()
            if has_code:
                copied = self.driver.execute_async_script(
                    'navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))')
                code = copied.split('#', 1)[1]
                self.assertEqual(len(code), 4096)
                self.assertEqual(code, self.sheet.code(['--type', 'Character=' + 'a' * letters]))
                continue
            self.assertMessage('Build Code Error', 'Cannot make a build code of this sheet')
            self.element('CopyCode1').click()
            self.assertMessage('Build Code Error', 'Cannot make a build code of this sheet')

    # ---- Phones and desktops ----

    def test_the_new_pages_and_panels_fit_a_phone_and_a_wide_screen(self):
        from selenium.webdriver.support.wait import WebDriverWait

        code = self.sheet.code(KITARA + ['--type', 'Level=300'])
        for name, width, height, phone in [('wide', 1440, 900, False), ('phone', 390, 844, True)]:
            with self.subTest(screen=name), browser.chromium(width, height, phone) as driver:
                browser.open_page(driver, self.server.url('index.html#' + code))

                def fits(state):
                    overflow = driver.execute_script(
                        'return document.documentElement.scrollWidth - document.documentElement.clientWidth')
                    self.assertLessEqual(overflow, 0, state)
                    if ARGS.shots:
                        os.makedirs(ARGS.shots, exist_ok=True)
                        driver.save_screenshot(os.path.join(ARGS.shots, f'{state}-{name}.png'))

                for control in ('Open1', 'Save1', 'Pin1', 'CompareFile1', 'CompareCode1', 'ClearReference1',
                                'CopyLink1'):
                    box = driver.find_element('id', control).rect
                    self.assertLessEqual(box['x'] + box['width'], width, control)
                driver.find_element('id', 'Pin1').click()
                driver.find_element('id', 'Button1').click()
                self.assertTrue(driver.find_element('id', 'ReferencePanel').is_displayed())
                fits('reference')
                driver.find_element('id', 'TabSheet3').click()
                WebDriverWait(driver, 30).until(lambda d: d.execute_script(
                    "return document.getElementById('plotReadout').textContent !== ''"))
                self.assertTrue(driver.find_element('id', 'GearTimeline').is_displayed())
                fits('timeline')
                driver.find_element('id', 'TabSheet4').click()
                goal = driver.find_element('id', 'PlannerGoal')
                goal.clear()
                goal.send_keys('max kills GW, HP>=20000')
                driver.find_element('id', 'PlannerFind').click()
                WebDriverWait(driver, 30).until(lambda d: d.find_element('id', 'PlannerFigures').is_displayed())
                fits('planner')

    # ---- The planner ----

    def find(self, goal):
        """The goal typed on the Planner page and Find pressed: the answer's status once it shows."""
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.wait import WebDriverWait

        self.element('TabSheet4').click()
        field = self.element('PlannerGoal')
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.DELETE)
        field.send_keys(goal)
        self.element('PlannerFind').click()
        WebDriverWait(self.driver, 60).until(
            lambda d: self.shown_text('PlannerStatus') not in ('', 'Searching...'))
        return self.shown_text('PlannerStatus')

    def planner_rows(self):
        """The answer's table as shown, its figures read as numbers: name -> (now, planned, change, the
        change's colour)."""
        table = self.element('PlannerFigures')
        self.assertTrue(table.is_displayed())
        rows = {}
        for tr in table.find_elements('css selector', 'tbody tr'):
            cells = tr.find_elements('css selector', 'td')
            rows[cells[0].text] = (*(browser.figure_number(c.text) for c in cells[1:4]), self.colour(cells[3]))
        return rows

    def kills(self, actions, button):
        """The chart's damage for the skill of this button, and the monsters it one-hits."""
        chart = self.sheet.json([*actions, '--click', button, '--chart'])['chart']
        return [bar['monster'] for bar in chart['bars'] if chart['damage'] >= bar['max']]

    def test_the_planners_answers_are_those_of_vanthir_sheet_optimize(self):
        # Each goal with the chart button of the skill it names (the character's own).
        cases = [
            (KITARA, 'max kills GW, HP>=30000', 'GW', 'RadioButton13'),
            (KITARA, 'max BonusPointsLeft, kill Yeti with GW', 'GW', 'RadioButton13'),
            (KITARA, 'min Level, kill Yeti with GW', 'GW', 'RadioButton13'),
            (KITARA, 'max Attack', None, None),
            (PHILAR, 'max MP', None, None),
            (PHILAR, 'max kills SS, HP>=30000', 'SS', 'RadioButton13'),
            (PHILAR, 'min Level, kill Yeti with SS, Defence>=3000', 'SS', 'RadioButton13'),
            (DESTINO, 'max Defence, Attack>=1000', None, None),
        ]
        for actions, goal, skill, button in cases:
            with self.subTest(goal=goal, sheet=actions[1]):
                code = self.sheet.code(actions)
                before = self.sheet.json(['--paste', code])
                after = self.sheet.json(['--paste', code, '--optimize', goal])
                self.assertEqual(after['errors'], [])
                self.open(actions)
                status = self.find(goal)
                now, planned = before['fields'], after['fields']
                allocations = ', '.join(f'{short} {planned["Alloc" + name]}' for short, name in
                                        [('Str', 'Str'), ('Spr', 'Spr'), ('Dex', 'Dex'), ('Pow', 'Pow')])
                left = int(planned['BonusPointsLeft'])
                self.assertTrue(status.startswith('Best for ' + goal + ': '), status)
                self.assertIn(allocations, status)
                self.assertTrue(status.endswith(f'; {left} bonus point{"" if left == 1 else "s"} left.'), status)
                self.assertEqual(self.colour(self.element('PlannerStatus')), self.ink())

                rows = self.planner_rows()
                if goal.startswith('min Level'):
                    self.assertEqual(rows['Level'][:3], (now['Level'], planned['Level'],
                                                         signed(int(planned['Level']) - int(now['Level']))))
                    self.assertIn(f'Level {planned["Level"]}, ', status)
                else:
                    self.assertNotIn('Level', rows)
                for name in ('AllocStr', 'AllocSpr', 'AllocDex', 'AllocPow'):
                    self.assertEqual(rows[name][:3], (now[name], planned[name],
                                                      signed(int(planned[name]) - int(now[name]))), name)
                for ring in range(3):
                    was, becomes = before['ringStats'][ring], after['ringStats'][ring]
                    row = rows.get(f'Ring {ring + 1}')
                    if was != becomes:
                        self.assertIsNotNone(row, f'Ring {ring + 1}')
                    if row:
                        self.assertEqual(row[:3], (RING_CHOICES[was], RING_CHOICES[becomes], ''))
                        self.assertIn(f'Ring {ring + 1} {RING_CHOICES[becomes]}', status)
                for name in FIGURES:
                    change = int(planned[name]) - int(now[name])
                    self.assertEqual(rows[name][:3], (now[name], planned[name], signed(change)), name)
                    if change > 0:
                        self.assertEqual(rows[name][3], GREEN, name)
                    elif change < 0:
                        self.assertEqual(rows[name][3], RED, name)
                    else:
                        self.assertEqual(rows[name][3], self.ink(), name)
                newly = self.shown_text('PlannerNewKills')
                if skill:
                    killed_before = self.kills(['--paste', code], button)
                    killed_after = self.kills(['--paste', code, '--optimize', goal], button)
                    self.assertEqual(rows['kills ' + skill][:3], (
                        str(len(killed_before)), str(len(killed_after)),
                        signed(len(killed_after) - len(killed_before))))
                    fresh = [m for m in killed_after if m not in killed_before]
                    self.assertEqual(newly, f'Newly one-hit with {skill}: {", ".join(fresh)}.' if fresh else
                                     f'{skill} one-hits no monster it did not before.')

                apply = self.element('PlannerApply')
                self.assertTrue(apply.is_enabled())
                apply.click()
                self.assertPageShows(after)
                self.assertFalse(apply.is_enabled())
                self.assertTrue(self.shown_text('PlannerStatus').endswith(' Applied.'))
                # One undo step takes it all back.
                self.element('Undo1').click()
                self.assertPageShows(before)

    def test_a_goal_nobody_meets_or_nobody_can_read_is_said_on_the_page(self):
        code = self.sheet.code(KITARA)
        before = self.sheet.json(['--paste', code])
        # Out of reach: vanthir-sheet refuses it and leaves the sheet; the page says so in red, with
        # the best HP any allocation reaches.
        goal = 'max Attack, HP>=99999999'
        refused = self.sheet.json(['--paste', code, '--optimize', goal])
        self.assertEqual(refused['errors'], ['No allocation meets the goal'])
        self.assertEqual(refused['fields'], before['fields'])
        best_hp = self.sheet.json(['--paste', code, '--optimize', 'max HP'])['fields']['HP']
        self.open(KITARA)
        self.assertEqual(self.find(goal), 'No allocation meets the goal')
        self.assertEqual(self.colour(self.element('PlannerStatus')), RED)
        self.assertEqual(self.shown_text('PlannerNewKills'),
                         f'Each constraint alone:\nHP>=99999999: HP {best_hp} at best.')
        self.assertFalse(self.element('PlannerFigures').is_displayed())
        self.assertFalse(self.element('PlannerApply').is_enabled())
        self.assertFalse(self.element('messageBox').is_displayed())
        self.assertPageShows(before)

        # Not a goal: the parser's message, the one vanthir-sheet gives in its usage error.
        message = self.find('max Happiness')
        result = self.sheet.run(['--paste', code, '--optimize', 'max Happiness'])
        self.assertEqual(result.returncode, 2)
        self.assertIn(f"'max Happiness': {message} (expected", result.stderr.decode())
        self.assertTrue(message.startswith("'Happiness' is not a figure"), message)
        # Characters Latin-1 has not are quoted as typed, on the page as in the usage error.
        for goal, quoted in (('max Mana\u20ac', "'Mana\u20ac' is not a figure"),
                             ('max HP, kill Yeti\u65e5 with GW', "'Yeti\u65e5' is not a monster")):
            message = self.find(goal)
            self.assertTrue(message.startswith(quoted), message)
            result = self.sheet.run(['--paste', code, '--optimize', goal])
            self.assertIn(f"'{goal}': {message} (expected", result.stderr.decode())
        self.assertEqual(self.colour(self.element('PlannerStatus')), RED)
        self.assertFalse(self.element('PlannerApply').is_enabled())

    def test_an_answer_for_a_sheet_that_has_changed_since_is_not_applied(self):
        code = self.sheet.code(PHILAR)
        self.open(PHILAR)
        self.find('max MP')
        self.assertTrue(self.element('PlannerApply').is_enabled())
        self.element('TabSheet1').click()
        self.element('Button1').click()  # "+" under Strength
        self.element('TabSheet4').click()
        self.assertFalse(self.element('PlannerApply').is_enabled())
        self.assertTrue(self.shown_text('PlannerStatus').endswith(
            ' The sheet has changed since: Find again to plan for it.'))
        # Found again, it is the answer for the sheet as it now stands.
        self.find('max MP')
        self.element('PlannerApply').click()
        self.assertPageShows(self.sheet.json(['--paste', code, '--click', 'Button1', '--optimize', 'max MP']))

    def test_an_applied_answer_undone_can_be_applied_again(self):
        code = self.sheet.code(PHILAR)
        planned = self.sheet.json(['--paste', code, '--optimize', 'max MP'])
        self.open(PHILAR)
        summary = self.find('max MP')
        apply = self.element('PlannerApply')
        changed = summary + ' The sheet has changed since: Find again to plan for it.'
        # Each step of the history with what the Planner page says then, and whether Apply applies:
        # only on the very sheet the answer was found for.
        for step, said, usable in [
            ('PlannerApply', summary + ' Applied.', False),
            ('Undo1', summary, True),
            ('Redo1', summary + ' Applied.', False),
            ('Undo1', summary, True),
            ('Button1', changed, False),  # "+" under Strength
            ('Undo1', summary, True),
        ]:
            with self.subTest(step=step, said=said):
                if step == 'Button1':
                    self.element('TabSheet1').click()
                self.element(step).click()
                self.element('TabSheet4').click()
                self.assertEqual(self.shown_text('PlannerStatus'), said)
                self.assertEqual(apply.is_enabled(), usable)
        apply.click()
        self.assertPageShows(planned)

    def test_a_chart_bar_plans_to_one_hit_its_monster_by_mouse_keyboard_and_finger(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.wait import WebDriverWait

        sheet = KITARA + ['--type', 'Level=437']
        code = self.sheet.code(sheet)
        names = [bar['monster'] for bar in self.sheet.json(['--paste', code, '--chart'])['chart']['bars']]

        def press(driver, key):
            if key == 'Shift+F10':
                ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
            else:  # the keyboard's menu key, which Selenium's keyboard lacks
                for kind in ('rawKeyDown', 'keyUp'):
                    driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                        'type': kind, 'key': 'ContextMenu', 'code': 'ContextMenu', 'windowsVirtualKeyCode': 93,
                        'nativeVirtualKeyCode': 93})

        def keyboard(driver, bar, key):
            # From the chart's last skill button, Tab comes to the bars (one tab stop), the arrow
            # keys go to the bar, and the key opens its menu, whose item Enter takes.
            driver.find_element('id', 'RadioButton13').send_keys(Keys.TAB)
            for _ in range(bar):
                ActionChains(driver).send_keys(Keys.ARROW_DOWN).perform()
            focused = driver.switch_to.active_element
            self.assertEqual(focused.get_attribute('id'), f'ProgressBar{bar + 1}')
            self.assertNotEqual(focused.value_of_css_property('outline-style'), 'none')  # the focus shows
            press(driver, key)
            item = driver.switch_to.active_element
            self.assertEqual(item.text, f'Plan to one-hit {names[bar]}')
            item.send_keys(Keys.ENTER)

        def right_click(driver, bar):
            ActionChains(driver).context_click(driver.find_element('id', f'ProgressBar{bar + 1}')).perform()
            item = driver.find_element('css selector', '#popup [role=menuitem]')
            self.assertEqual(item.text, f'Plan to one-hit {names[bar]}')
            item.click()

        def finger(driver, element, held=False):
            driver.execute_script('arguments[0].scrollIntoView({block: "center"})', element)
            if held:
                x, y = driver.execute_script(
                    'const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]',
                    element)
                driver.execute_cdp_cmd('Input.synthesizeTapGesture',
                                       {'x': x, 'y': y, 'duration': 1200, 'gestureSourceType': 'touch'})
                return
            touch = ActionBuilder(driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
            touch.pointer_action.move_to(element)
            touch.pointer_action.pointer_down().pointer_up()
            touch.perform()

        def tap(driver, bar):
            control = driver.find_element('id', 'ChartPlan')
            self.assertFalse(control.is_displayed())
            finger(driver, driver.find_element('id', f'ProgressBar{bar + 1}'))
            self.assertTrue(control.is_displayed())
            self.assertEqual(control.text, f'Plan to one-hit {names[bar]}')
            finger(driver, control)

        def hold(driver, bar):
            finger(driver, driver.find_element('id', f'ProgressBar{bar + 1}'), held=True)
            item = driver.find_element('css selector', '#popup [role=menuitem]')
            self.assertEqual(item.text, f'Plan to one-hit {names[bar]}')
            finger(driver, item)

        # Each way a player asks, on a wide screen or a phone, about a monster of its own.
        cases = [
            ('right click', False, 10, right_click),
            ('Shift+F10', False, 12, lambda d, bar: keyboard(d, bar, 'Shift+F10')),
            ('menu key', False, 14, lambda d, bar: keyboard(d, bar, 'ContextMenu')),
            ('tap', True, 9, tap),
            ('finger held', True, 11, hold),
        ]
        for how, phone, bar, ask in cases:
            with self.subTest(how=how, monster=names[bar]), browser.chromium(390 if phone else 1100, 844,
                                                                              phone) as driver:
                browser.open_page(driver, self.server.url('index.html#' + code))
                driver.find_element('id', 'TabSheet2').click()
                browser.settle(driver)
                ask(driver, bar)
                goal = f'max BonusPointsLeft, kill {names[bar]} with GW'
                planned = self.sheet.json(['--paste', code, '--optimize', goal])['fields']
                self.assertEqual(driver.find_element('id', 'TabSheet4').get_attribute('aria-selected'), 'true')
                self.assertEqual(driver.find_element('id', 'PlannerGoal').get_attribute('value'), goal)
                status = driver.find_element('id', 'PlannerStatus')
                WebDriverWait(driver, 60).until(lambda d: status.text not in ('', 'Searching...'))
                self.assertTrue(status.text.startswith(
                    f'Best for {goal}: Str {planned["AllocStr"]}, Spr {planned["AllocSpr"]}, '
                    f'Dex {planned["AllocDex"]}, Pow {planned["AllocPow"]}'), status.text)
                self.assertTrue(driver.find_element('id', 'PlannerApply').is_enabled())

    def test_the_planner_answers_for_a_sheet_after_a_long_session(self):
        # A hundred and twenty events, each a step of the history the core keeps, half of them
        # changing the paper doll's picture, which each step keeps: the core's memory grows to twice
        # what it started with, and the planner plans for the sheet they made all the same.
        from selenium.webdriver.common.keys import Keys

        self.open(PHILAR)
        field = self.element('Edit30')  # the level
        done = ['--paste', self.sheet.code(PHILAR)]
        positions = {p['name']: p for p in self.wiring['dollPositions']}
        for i in range(60):
            level = str(300 + 5 * i)
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(level, Keys.TAB)
            p = positions['Boots' if i % 2 else 'Helm']  # taken off, put on again, by the keyboard
            self.element('Position' + p['name']).send_keys(Keys.ENTER)
            done += ['--type', f'Level={level}', '--doll', f'{(p["left"] + p["right"]) // 2},{(p["top"] + p["bottom"]) // 2}']
        planned = self.sheet.json([*done, '--optimize', 'max MP'])
        status = self.find('max MP')
        self.assertTrue(status.startswith(f'Best for max MP: Str {planned["fields"]["AllocStr"]}, '
                                          f'Spr {planned["fields"]["AllocSpr"]}, '), status)
        self.element('PlannerApply').click()
        self.assertPageShows(planned)

    def test_a_phone_keyboard_takes_the_goal_as_typed(self):
        # No capital letter put in, no word corrected or marked: a goal is exact text.
        self.element('TabSheet4').click()
        keyboard = self.driver.execute_script(
            "const f = document.getElementById('PlannerGoal');"
            "return [f.autocapitalize, f.getAttribute('autocorrect'), f.spellcheck, f.autocomplete]")
        self.assertEqual(keyboard, ['none', 'off', False, 'off'])

    def test_cancel_ends_a_search_and_the_sheet_answers_all_along(self):
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.wait import WebDriverWait

        # Every level with 10,000 points to place, and 63 constraints that no level meets, though each
        # attribute's alone is met at every level: the planner cannot pass a level over before its
        # search, and the search takes a minute or more.
        sheet = ['--type', 'Character=Kitara', '--type', 'PowerPellets=4397']
        slow = ('min Level, ' + ', '.join(f'kills GW>=-{i}' for i in range(1, 61)) +
                ', TotalStr>=40000, TotalSpr>=40000, TotalPow>=40000')
        code = self.sheet.code(sheet)
        self.open(sheet)
        cancel = self.element('PlannerCancel')
        field = self.element('Edit30')  # the level

        def search():
            self.element('TabSheet4').click()
            goal = self.element('PlannerGoal')
            goal.send_keys(Keys.CONTROL, 'a')
            goal.send_keys(Keys.DELETE)
            goal.send_keys(slow)
            self.element('PlannerFind').click()
            WebDriverWait(self.driver, 30).until(lambda d: cancel.is_displayed())
            self.assertEqual(self.shown_text('PlannerStatus'), 'Searching...')

        def level(text):
            self.element('TabSheet1').click()
            field.send_keys(Keys.CONTROL, 'a')
            field.send_keys(text, Keys.TAB)

        search()
        # While it searches, the sheet answers each event.
        level('437')
        self.assertPageShows(self.sheet.json(['--paste', code, '--type', 'Level=437']))
        self.element('TabSheet4').click()
        self.assertEqual(self.shown_text('PlannerStatus'), 'Searching...')
        # Cancel by the button, then by Escape in the goal field: the search ends, nothing of an
        # answer is shown, and the page answers at once.
        for how, cancelled_by in [('button', lambda: cancel.click()),
                                  ('Escape', lambda: self.element('PlannerGoal').send_keys(Keys.ESCAPE))]:
            with self.subTest(cancelled_by=how):
                search()
                cancelled_by()
                self.assertEqual(self.shown_text('PlannerStatus'), 'Cancelled.')
                self.assertFalse(cancel.is_displayed())
                self.assertFalse(self.element('PlannerFigures').is_displayed())
                self.assertFalse(self.element('PlannerApply').is_enabled())
                level('512')
                self.assertPageShows(self.sheet.json(['--paste', code, '--type', 'Level=512']))
        # The planner is there again: a goal finds its answer for the sheet as it now stands.
        planned = self.sheet.json(['--paste', code, '--type', 'Level=512', '--optimize', 'max MP'])['fields']
        status = self.find('max MP')
        self.assertTrue(status.startswith(f'Best for max MP: Str {planned["AllocStr"]}, Spr {planned["AllocSpr"]}, '
                                          f'Dex {planned["AllocDex"]}, Pow {planned["AllocPow"]}'), status)
        self.assertTrue(self.element('PlannerApply').is_enabled())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    parser.add_argument('--shots', help='a folder for screenshots of the page')
    parser.add_argument('--downloads', help='a folder for what the page downloads (a scratch one if not given)')
    ARGS, rest = browser.run_test_program(parser)
    browser.run_cases(rest)


if __name__ == '__main__':
    main()
