#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page for every hand, in a real browser: the paper doll, its menus and the tabs with the
keyboard alone, a finger's tap that only shows, the chart's bars as meters, targets of 24 by 24
pixels, and axe-core's WCAG 2.2 AA rules finding nothing on any state of the page at 1280 and 390
pixels. Held to vanthir-sheet wherever the sheet changes.

    access_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet --axe axe.min.js

Exits 77 (skipped) when the site, the browser or axe-core is missing, unless
VSC_WEB_TESTS_REQUIRED=1 says that they must run.
"""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None
JAREXX = ['--type', 'Level=520', '--type', 'Character=Jarexx']
KITARA = ['--type', 'Character=Kitara', '--type', 'Level=555', '--doll', '70,182', '--type', 'AllocDex=30',
          '--click', 'CheckBox3', '--menu', 'PopupHelm=4']


def keys(driver, *pressed):
    """Keys pressed one after another, as a keyboard sends them to whatever has the focus."""
    from selenium.webdriver.common.action_chains import ActionChains

    chain = ActionChains(driver)
    for key in pressed:
        chain.send_keys(key)
    chain.perform()


def shift_f10(driver):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys

    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()


def context_menu_key(driver):
    """The keyboard's menu key (which Selenium's keyboard lacks), pressed and let go."""
    for kind in ('rawKeyDown', 'keyUp'):
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'key': 'ContextMenu', 'code': 'ContextMenu', 'windowsVirtualKeyCode': 93,
            'nativeVirtualKeyCode': 93})


def focused(driver):
    return driver.execute_script('return document.activeElement.id')


def tab_to(driver, wanted, most=80):
    """Presses Tab until the focus is on an element whose id starts with `wanted`."""
    from selenium.webdriver.common.keys import Keys

    for _ in range(most):
        if focused(driver).startswith(wanted):
            return
        keys(driver, Keys.TAB)
    raise AssertionError(f'{most} presses of Tab never reached {wanted}')


# Every control a pointer aims at that is shown now, with its size on the screen.
SHOWN_TARGETS = """
return [...document.querySelectorAll('button, input, select, textarea, [role=tab], [role=menuitem]')]
  .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden'
                 && getComputedStyle(e).pointerEvents !== 'none')
  .map((e) => { const b = e.getBoundingClientRect();
                return [e.id || e.getAttribute('aria-label') || e.textContent, b.width, b.height]; });
"""

AXE_RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
                                                 'best-practice']},
                   resultTypes: ['violations']})
  .then((r) => done(r.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' ') + ': '
                                                              + n.failureSummary)])),
        (e) => done([['axe failed', [String(e)]]]));
"""


class AccessTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = browser.Sheet(ARGS.sheet)
        cls.server = browser.SiteServer(ARGS.site).__enter__()
        with open(ARGS.axe, encoding='utf-8') as axe:
            cls.axe = axe.read()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)
        cls.sheet.close()

    def open(self, driver, actions=None):
        fragment = '#' + self.sheet.code(actions) if actions else ''
        browser.open_page(driver, self.server.url('index.html') + fragment)

    def assertSameAsSheet(self, driver, keys_compared=('fields', 'worn', 'options', 'items')):
        """Whatever the page sent, vanthir-sheet given the same actions shows the same sheet."""
        shown = browser.page_sheet(driver)
        expected = self.sheet.json(browser.page_sent(driver))
        for key in keys_compared:
            self.assertEqual(shown[key], expected[key], key)
        return shown

    def test_the_paper_doll_from_the_keyboard_alone(self):
        from selenium.webdriver.common.keys import Keys

        with browser.chromium(1280, 900) as driver:
            self.open(driver, JAREXX)
            tab_to(driver, 'Position')
            self.assertEqual(focused(driver), 'PositionHelm')
            # The focus is plain to see: a ring of three pixels around the position.
            outline = driver.execute_script(
                'const s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineWidth]')
            self.assertEqual(outline, ['solid', '3px'])
            # The hint of the position in focus, as the mouse over it shows it.
            self.assertTrue(driver.find_element('id', 'tip').is_displayed())
            self.assertEqual(driver.find_element('id', 'tip').text, browser.page_sheet(driver)['items']['Helm']['Name'])
            moves = [(Keys.ARROW_DOWN, 'Necklace'), (Keys.ARROW_DOWN, 'Armor'), (Keys.ARROW_LEFT, 'Ring3'),
                     (Keys.ARROW_UP, 'Ring2'), (Keys.ARROW_RIGHT, 'Necklace'), (Keys.ARROW_DOWN, 'Armor'),
                     (Keys.ARROW_RIGHT, 'Shield'),
                     (Keys.ARROW_RIGHT, 'Gloves'), (Keys.ARROW_RIGHT, 'Gloves'), (Keys.HOME, 'Helm'),
                     (Keys.END, 'Weapon'), (Keys.ARROW_LEFT, 'Belt'), (Keys.ARROW_RIGHT, 'Weapon'),
                     (Keys.ARROW_RIGHT, 'Pants'), (Keys.ARROW_DOWN, 'Boots'), (Keys.ARROW_DOWN, 'Boots')]
            for key, position in moves:
                keys(driver, key)
                self.assertEqual(focused(driver), 'Position' + position, position)
            # Only the position in focus is a tab stop: Shift+Tab leaves the paper doll at once.
            self.assertEqual(driver.execute_script(
                "return [...document.querySelectorAll('#dollPositions button')].filter(b => b.tabIndex === 0)"
                ".map(b => b.id)"), ['PositionBoots'])
            self.assertEqual(driver.find_element('id', 'PositionBoots').accessible_name, 'Boots: Power Boots')
            # Enter takes the boots off, Space puts them on again, Enter takes them off.
            for key, worn in [(Keys.ENTER, False), (Keys.SPACE, True), (Keys.ENTER, False)]:
                keys(driver, key)
                self.assertEqual(self.assertSameAsSheet(driver)['worn']['Boots'], worn)
            self.assertEqual(driver.find_element('id', 'PositionBoots').accessible_name,
                             'Boots: taken off')
            self.assertEqual(browser.doll_differences(driver, self.sheet.paper_doll(browser.page_sent(driver))), 0)

    def test_a_positions_menu_takes_arrow_keys_and_closes_on_tab_or_escape(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        with browser.chromium(1280, 900) as driver:
            self.open(driver, JAREXX)
            tab_to(driver, 'Position')
            popup = driver.find_element('id', 'popup')
            items = ['Normal', 'A-Vend', 'C-Vend', 'E-Vend', 'Sigrium ']
            for open_menu in (shift_f10, context_menu_key):
                with self.subTest(opened_by=open_menu.__name__):
                    open_menu(driver)
                    self.assertTrue(popup.is_displayed())
                    self.assertEqual(driver.execute_script(
                        "return [...document.querySelectorAll('#popup [role=menuitem]')].map(b => b.textContent)"),
                        items)
                    shown = [driver.switch_to.active_element.text]
                    for key in [Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.END, Keys.ARROW_DOWN,
                                Keys.ARROW_UP, Keys.HOME, Keys.ARROW_UP]:
                        keys(driver, key)
                        shown.append(driver.switch_to.active_element.text)
                    self.assertEqual(shown, ['Normal', 'A-Vend', 'C-Vend', 'A-Vend', 'Sigrium ', 'Normal',
                                             'Sigrium ', 'Normal', 'Sigrium '])
                    keys(driver, Keys.ESCAPE)
                    self.assertFalse(popup.is_displayed())
                    self.assertEqual(focused(driver), 'PositionHelm')
            # Tab closes it too, and goes on from the paper doll.
            shift_f10(driver)
            keys(driver, Keys.TAB)
            self.assertFalse(popup.is_displayed())
            self.assertEqual(focused(driver), 'Edit32')  # Attack, the field after the paper doll
            self.assertFalse(driver.execute_script("return document.getElementById('popup').contains(document.activeElement)"))
            self.assertEqual(browser.page_sheet(driver)['options']['Helm'], 0)
            # Chosen with Enter: the helm's option changes, the focus is back on the helm.
            ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            self.assertEqual(focused(driver), 'PositionHelm')
            shift_f10(driver)
            keys(driver, Keys.ARROW_UP, Keys.ENTER)
            self.assertFalse(popup.is_displayed())
            self.assertEqual(focused(driver), 'PositionHelm')
            self.assertEqual(self.assertSameAsSheet(driver)['options']['Helm'], 4)
            # The weapon's menu is the sheet's weapon menu.
            keys(driver, Keys.END)
            shift_f10(driver)
            self.assertTrue(popup.is_displayed())
            self.assertEqual(driver.execute_script(
                "return [...document.querySelectorAll('#popup [role=menuitem]')].map(b => b.textContent)"),
                [item['caption'] for item in browser.page_sheet(driver)['weaponMenu']])
            keys(driver, Keys.ESCAPE)
            self.assertEqual(focused(driver), 'PositionWeapon')

    def test_a_position_announces_a_menu_only_where_one_opens(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        def has_popup(driver, element_id):
            """What Chromium's accessibility tree says of a position: whether it has a menu."""
            root = driver.execute_cdp_cmd('DOM.getDocument', {})['root']['nodeId']
            node = driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': root, 'selector': '#' + element_id})
            tree = driver.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                          {'nodeId': node['nodeId'], 'fetchRelatives': False})
            properties = {p['name']: p['value'].get('value') for p in tree['nodes'][0].get('properties', [])}
            return properties.get('hasPopup', 'false') != 'false'

        def opens(driver, position, how):
            button = driver.find_element('id', 'Position' + position)
            driver.execute_script('arguments[0].focus()', button)
            if how == 'right click':
                # On the paper doll itself, at the middle of the position.
                doll = driver.find_element('id', 'Image1')
                at = driver.execute_script(
                    'const b = arguments[0].getBoundingClientRect(), d = arguments[1].getBoundingClientRect();'
                    'return [Math.round(b.left + b.width / 2 - d.left - d.width / 2),'
                    ' Math.round(b.top + b.height / 2 - d.top - d.height / 2)]', button, doll)
                ActionChains(driver).move_to_element_with_offset(doll, *at).context_click().perform()
            else:
                (shift_f10 if how == 'Shift+F10' else context_menu_key)(driver)
            browser.settle(driver)
            shown = driver.find_element('id', 'popup').is_displayed()
            keys(driver, Keys.ESCAPE)
            return shown

        positions = ['Helm', 'Necklace', 'Armor', 'Ring1', 'Ring2', 'Ring3', 'Belt', 'Gloves', 'Shield', 'Weapon',
                     'Pants', 'Boots']
        # The rings a character wears, and whether its weapon has variants at these levels (written
        # here by hand from the characters' table and the weapon menus).
        rings = {'Vuduz': 3, 'Canon': 0, 'Destino': 0, 'Jarexx': 0, 'Kitara': 1, 'Lavita': 0, 'Lunarena': 0,
                 'Philar': 3, 'Sadad': 0}
        variants = {('Canon', 555), ('Destino', 555), ('Jarexx', 555), ('Kitara', 555), ('Lavita', 437),
                    ('Lavita', 555), ('Lunarena', 555), ('Sadad', 555)}
        with browser.chromium(1280, 900) as driver:
            for character in rings:
                self.open(driver, ['--type', f'Character={character}', '--type', 'Level=437'])
                for level in (437, 555):
                    if level != 437:
                        field = driver.find_element('id', 'Edit30')
                        field.send_keys(Keys.CONTROL, 'a')
                        field.send_keys(str(level), Keys.TAB)
                        browser.settle(driver)
                    for position in positions:
                        if position.startswith('Ring'):
                            expected = int(position[-1]) <= rings[character]
                        elif position == 'Weapon':
                            expected = (character, level) in variants
                        else:
                            expected = True
                        with self.subTest(character=character, level=level, position=position):
                            self.assertEqual(has_popup(driver, 'Position' + position), expected)
                            # Every position by Shift+F10; those whose menu comes and goes with
                            # the sheet, by the menu key and the mouse too.
                            ways = ['Shift+F10']
                            if position in ('Helm', 'Ring2', 'Ring3', 'Weapon'):
                                ways += ['the menu key', 'right click']
                            for how in ways:
                                self.assertEqual(opens(driver, position, how), expected, how)

    def test_a_name_that_matches_no_character_says_so_beside_the_field(self):
        from selenium.webdriver.common.keys import Keys

        def description(driver):
            """The name field's description in Chromium's accessibility tree, and its name."""
            root = driver.execute_cdp_cmd('DOM.getDocument', {})['root']['nodeId']
            node = driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': root, 'selector': '#ComboBox1'})
            tree = driver.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                          {'nodeId': node['nodeId'], 'fetchRelatives': False})['nodes'][0]
            return tree.get('description', {}).get('value', ''), tree['name']['value']

        with browser.chromium(1280, 900) as driver:
            self.open(driver)
            field = driver.find_element('id', 'ComboBox1')
            note = driver.find_element('id', 'CharacterMatch')
            for typed, matches in [('Kitar', False), ('Kitara', True), ('Sadad ', False), ('Sadad', True)]:
                with self.subTest(typed=typed):
                    field.send_keys(Keys.CONTROL, 'a')
                    field.send_keys(typed)
                    browser.settle(driver)
                    words = '' if matches else 'No such character'
                    self.assertEqual(note.text, words)
                    self.assertEqual(description(driver), (words, 'Character'))
                    # Beside the field, on its row, and said as it changes.
                    if not matches:
                        self.assertLess(abs(note.rect['y'] + note.rect['height'] / 2
                                            - field.rect['y'] - field.rect['height'] / 2), 4)
                        self.assertGreater(note.rect['x'], field.rect['x'] + field.rect['width'])
                    self.assertEqual(note.get_attribute('aria-live'), 'polite')
                    # The sheet is what vanthir-sheet computes for the same name.
                    self.assertSameAsSheet(driver)

    def test_the_tabs_are_a_tablist_the_arrow_keys_walk(self):
        from selenium.webdriver.common.keys import Keys

        with browser.chromium(1280, 900) as driver:
            self.open(driver)
            tab_to(driver, 'TabSheet')
            self.assertEqual(focused(driver), 'TabSheet1')
            walk = [(Keys.ARROW_RIGHT, 2), (Keys.ARROW_RIGHT, 3), (Keys.ARROW_RIGHT, 4), (Keys.ARROW_RIGHT, 1),
                    (Keys.ARROW_LEFT, 4), (Keys.HOME, 1), (Keys.END, 4), (Keys.ARROW_LEFT, 3), (Keys.ARROW_LEFT, 2)]
            for key, page in walk:
                keys(driver, key)
                self.assertEqual(focused(driver), f'TabSheet{page}')
                state = driver.execute_script(
                    "return [1, 2, 3, 4].map(n => [document.getElementById('TabSheet' + n).getAttribute('aria-selected'),"
                    " document.getElementById('TabSheet' + n).tabIndex,"
                    " document.getElementById('page' + n).getClientRects().length > 0])")
                self.assertEqual(state, [['true' if n == page else 'false', 0 if n == page else -1, n == page]
                                         for n in (1, 2, 3, 4)])
            self.assertEqual(driver.find_element('id', 'TabSheet2').aria_role, 'tab')
            # Reached by the keys, the chart page shows the sheet's chart: its bars carry their names.
            self.assertEqual(driver.find_element('id', 'ProgressBar1').accessible_name, 'Ganster')
            self.assertEqual(driver.find_element('id', 'ProgressBar50').accessible_name, 'Wyvern')
            # On the chart page, the Tab key goes from the tab into its page.
            keys(driver, Keys.TAB)
            self.assertTrue(focused(driver).startswith('RadioButton1'))

    def test_the_chart_bars_are_meters_with_their_values(self):
        with browser.chromium(1280, 900) as driver:
            self.open(driver, KITARA)
            driver.find_element('id', 'TabSheet2').click()
            expected = self.sheet.json([*KITARA, '--chart'])['chart']['bars']
            bars = driver.find_elements('css selector', '#bars > *')
            self.assertEqual(len(bars), 50)
            shown = driver.execute_script(
                "return [...document.querySelectorAll('#bars > *')].map(b => ['valuemin', 'valuemax', 'valuenow',"
                " 'valuetext'].map(a => b.getAttribute('aria-' + a)))")
            for bar, want, values in zip(bars, expected, shown):
                self.assertEqual(bar.aria_role, 'meter')
                self.assertEqual(bar.accessible_name, want['monster'])
                self.assertEqual(values, ['0', str(want['max']), str(min(want['position'], want['max'])),
                                          f"{want['position']} of {want['max']}"])
            # Kitara at level 555 kills the first monsters at one hit: some bars are full.
            self.assertEqual(shown[0][1:3], ['800', '800'])

    def test_a_tap_on_the_paper_doll_only_shows_and_its_controls_act(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
        from selenium.webdriver.common.actions.pointer_input import PointerInput

        with browser.chromium(390, 844, phone=True) as driver:
            self.open(driver, JAREXX)
            doll = driver.find_element('id', 'Image1')
            driver.execute_script('arguments[0].scrollIntoView()', doll)
            scale = doll.size['width'] / 231

            def tap(element, x=None, y=None):
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
                touch = ActionBuilder(driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
                if x is None:
                    touch.pointer_action.move_to(element)
                else:
                    touch.pointer_action.move_to(element, round((x + 0.5) * scale - element.size['width'] / 2),
                                                 round((y + 0.5) * scale - element.size['height'] / 2))
                touch.pointer_action.pointer_down().pointer_up()
                touch.perform()

            actions = driver.find_element('id', 'dollActions')
            self.assertFalse(actions.is_displayed())
            tap(doll, 120, 278)  # the boots: shown, still worn
            self.assertTrue(browser.page_sheet(driver)['worn']['Boots'])
            self.assertTrue(actions.is_displayed())
            self.assertEqual(driver.find_element('id', 'dollActionsItem').text, 'Boots: Power Boots')
            toggle = driver.find_element('id', 'dollToggle')
            self.assertEqual(toggle.text, 'Take off')
            tap(toggle)
            self.assertFalse(self.assertSameAsSheet(driver)['worn']['Boots'])
            self.assertEqual(toggle.text, 'Put on')
            tap(toggle)
            self.assertTrue(self.assertSameAsSheet(driver)['worn']['Boots'])
            # The helm: its menu from the control beside the item, never from the tap.
            tap(doll, 120, 27)
            popup = driver.find_element('id', 'popup')
            self.assertFalse(popup.is_displayed())
            self.assertEqual(driver.find_element('id', 'dollActionsItem').text,
                             'Helm: ' + browser.page_sheet(driver)['items']['Helm']['Name'])
            tap(driver.find_element('id', 'dollMenu'))
            self.assertTrue(popup.is_displayed())
            tap(popup.find_elements('css selector', '[role=menuitem]')[4])  # "Sigrium "
            self.assertFalse(popup.is_displayed())
            self.assertEqual(self.assertSameAsSheet(driver)['options']['Helm'], 4)
            # A tap beside every position shows nothing to act on.
            tap(doll, 5, 5)
            self.assertFalse(actions.is_displayed())
            # An item's hint belongs to the paper doll: the chart page shows none, also once the
            # core's answers have come (a finger leaves no pointer over the paper doll).
            tap(doll, 120, 278)
            tap(toggle)
            tap(driver.find_element('id', 'TabSheet2'))
            self.assertFalse(driver.find_element('id', 'tip').is_displayed())

    def test_a_tap_offers_a_menu_only_where_one_opens(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        from selenium.webdriver.common.keys import Keys

        with browser.chromium(390, 844, phone=True) as driver:
            self.open(driver, ['--type', 'Character=Kitara', '--type', 'Level=437'])

            def tap(element, within=None):
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", within or element)
                touch = ActionBuilder(driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
                if within is None:
                    touch.pointer_action.move_to(element)
                else:
                    # The middle of a position, on the paper doll under it.
                    at = driver.execute_script(
                        'const b = arguments[0].getBoundingClientRect(), d = arguments[1].getBoundingClientRect();'
                        'return [Math.round(b.left + b.width / 2 - d.left - d.width / 2),'
                        ' Math.round(b.top + b.height / 2 - d.top - d.height / 2)]', element, within)
                    touch.pointer_action.move_to(within, *at)
                touch.pointer_action.pointer_down().pointer_up()
                touch.perform()
                browser.settle(driver)

            doll = driver.find_element('id', 'Image1')
            menu = driver.find_element('id', 'dollMenu')
            popup = driver.find_element('id', 'popup')
            # Kitara wears one ring; at level 437 her sword has one variant.
            for position, offered in [('Ring2', False), ('Ring3', False), ('Weapon', False), ('Ring1', True),
                                      ('Helm', True)]:
                with self.subTest(level=437, position=position):
                    tap(driver.find_element('id', 'Position' + position), doll)
                    self.assertTrue(driver.find_element('id', 'dollActions').is_displayed())
                    self.assertEqual(menu.is_displayed(), offered)
                    if offered:
                        tap(menu)
                        self.assertTrue(popup.is_displayed())
                        keys(driver, Keys.ESCAPE)
            level = driver.find_element('id', 'Edit30')
            driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", level)
            level.send_keys(Keys.CONTROL, 'a')
            level.send_keys('555', Keys.TAB)
            browser.settle(driver)
            # At level 555 it has three.
            tap(driver.find_element('id', 'PositionWeapon'), doll)
            self.assertTrue(menu.is_displayed())
            tap(menu)
            self.assertTrue(popup.is_displayed())
            self.assertEqual(len(popup.find_elements('css selector', '[role=menuitem]')), 3)

    def page_states(self, driver):
        """Opens each state of the page in turn, yielding its name once it is shown."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.wait import WebDriverWait

        self.open(driver, KITARA)
        yield 'character stats'
        level = driver.find_element('id', 'Edit30')
        level.send_keys(Keys.CONTROL, 'a')
        level.send_keys('5')  # the allocations are more than level 5 has: bonus points in red
        driver.find_element('id', 'Button1').click()
        yield 'bonus points in red'
        driver.find_element('id', 'Undo1').click()
        tab_to(driver, 'Position')
        yield 'a paper doll position in focus, its hint shown'
        shift_f10(driver)
        yield 'a paper doll menu open'
        keys(driver, Keys.ESCAPE)
        doll = driver.find_element('id', 'Image1')
        helm = round(27.5 * doll.size['width'] / 231 - doll.size['height'] / 2)  # the helm's row
        ActionChains(driver).move_to_element_with_offset(doll, 0, helm).context_click().perform()
        yield 'a paper doll menu opened by the mouse'
        keys(driver, Keys.ESCAPE)
        driver.find_element('id', 'PasteCode1').click()
        yield 'the paste dialog'
        driver.find_element('id', 'pasteText').send_keys('VTH1:AAAA')
        driver.find_element('id', 'pasteOk').click()
        yield 'a build code error'
        driver.find_element('id', 'messageOk').click()
        browser.open_page(driver, self.server.url('index.html#VTH1:broken'))
        yield 'a damaged link with start fresh'
        driver.find_element('id', 'messageOk').click()
        driver.find_element('id', 'TabSheet2').click()
        ActionChains(driver).move_to_element(driver.find_element('id', 'ProgressBar5')).perform()
        yield 'the chart, a bar hovered'
        driver.find_element('id', 'TabSheet3').click()
        driver.execute_script("return new Promise(r => setTimeout(r, 200))")
        yield 'the progression'
        driver.find_element('id', 'TabSheet4').click()
        goal = driver.find_element('id', 'PlannerGoal')
        goal.send_keys(Keys.CONTROL, 'a')
        goal.send_keys('max kills GW then max HP, HP>=30000, kill Yeti with GW, keep', Keys.ENTER)
        WebDriverWait(driver, 60).until(lambda d: d.find_element('id', 'PlannerExplained').is_displayed())
        yield 'the planner with its pickers and an answer explained'
        goal.send_keys(Keys.CONTROL, 'a')
        goal.send_keys('max Attack, HP>=99999999', Keys.ENTER)
        WebDriverWait(driver, 60).until(
            lambda d: d.find_element('id', 'PlannerStatus').text == 'No allocation meets the goal')
        yield 'the planner with a "no" explained'

    def test_axe_finds_no_wcag_2_2_aa_fault_and_every_target_is_24_pixels(self):
        for name, width, height, phone in [('desktop', 1280, 900, False), ('phone', 390, 844, True)]:
            with browser.chromium(width, height, phone) as driver:
                for state in self.page_states(driver):
                    with self.subTest(screen=name, state=state):
                        if not driver.execute_script('return !!window.axe'):
                            driver.execute_script(self.axe)
                        self.assertEqual(driver.execute_async_script(AXE_RUN), [])
                        small = [t for t in driver.execute_script(SHOWN_TARGETS) if t[1] < 24 or t[2] < 24]
                        self.assertEqual(small, [])

    def test_the_progression_legend_reads_at_4_5_to_1(self):
        with browser.chromium(1280, 900) as driver:
            self.open(driver)
            driver.find_element('id', 'TabSheet3').click()
            colours = driver.execute_script(
                "return [...document.querySelectorAll('#plotFigures label span')].map(s => [s.textContent,"
                " getComputedStyle(s).color])")

            def luminance(rgb):
                channels = [int(c) / 255 for c in rgb[rgb.index('(') + 1:-1].split(',')[:3]]
                linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
                return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

            page = luminance(driver.execute_script('return getComputedStyle(document.documentElement).backgroundColor'))
            self.assertEqual([c[0] for c in colours], ['Attack', 'Defence', 'HP', 'MP', 'Magic Attack', 'Weight'])
            for label, colour in colours:
                ratio = (max(page, luminance(colour)) + 0.05) / (min(page, luminance(colour)) + 0.05)
                self.assertGreaterEqual(ratio, 4.5, label)

    def test_the_page_describes_itself(self):
        with browser.chromium(1280, 900) as driver:
            self.open(driver)
            description = driver.execute_script("return document.querySelector('meta[name=description]').content")
            self.assertGreater(len(description), 50)
            self.assertIn('Vanthir', description)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    parser.add_argument('--axe', required=True, help="axe-core's axe.min.js")
    ARGS, rest = browser.run_test_program(
        parser, lambda args: [(args.axe, f'axe-core in {args.axe} (npm ci in tests/web installs it)')])
    browser.run_cases(rest)


if __name__ == '__main__':
    main()
