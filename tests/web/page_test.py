#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator in a real browser, held to vanthir-sheet: the page opens build codes from its
address, its controls run the same events, its interface gives the same JSON for the same actions,
and it is usable at a phone's width.

    page_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet [--shots DIR]

Exits 77 (skipped) when the site has not been built or the browser is missing, unless
VSC_WEB_TESTS_REQUIRED=1 says that they must run.
"""
import argparse
import base64
import json
import os
import sys
import time
import unittest
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from random_actions import random_script  # noqa: E402

ARGS = None
STARTUP_CODE = 'VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF'

# Sheets to open from the address, each made by vanthir-sheet from these actions.
BUILDS = {
    'kitara-gun': ['--type', 'Character=Kitara', '--type', 'Level=555', '--doll', '70,182', '--type',
                   'AllocDex=30', '--click', 'CheckBox3', '--menu', 'PopupHelm=4'],
    'philar-rings': ['--type', 'Level=600', '--type', 'PowerPellets=40', '--click', 'RadioButton6',
                     '--menu', 'PopupRing2=3', '--doll', '120,278', '--type', 'AllocPow=200'],
    'destino-sword': ['--type', 'Character=Destino', '--type', 'Level=45', '--menu', 'PopupWeapon=2',
                      '--click', 'Button1', '--click', 'CheckBox1', '--click', 'CheckBox4'],
}


def ordered(value):
    """A JSON value with its keys' order kept, to compare as text."""
    return json.dumps(value, ensure_ascii=False)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = browser.Sheet(ARGS.sheet)
        cls.server = browser.SiteServer(ARGS.site).__enter__()
        cls.browser_context = browser.chromium()
        cls.driver = cls.browser_context.__enter__()
        browser.open_page(cls.driver, cls.server.url('index.html'))
        cls.wiring = cls.driver.execute_script('return window.vanthir.wiring()')

    @classmethod
    def tearDownClass(cls):
        cls.browser_context.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)
        cls.sheet.close()

    def open(self, fragment=''):
        browser.open_page(self.driver, self.server.url('index.html') + fragment)

    def assertPageShows(self, expected):
        """The page's controls show the fields of vanthir-sheet's document, its address the code."""
        self.assertEqual(browser.page_fields(self.driver, self.wiring), expected['fields'])
        self.assertEqual(browser.settled_address(self.driver), '#' + expected['code'])

    def assertRefusedLink(self, address, fields):
        """The link's code refused: its message, the link kept in the address, the fields shown."""
        self.assertTrue(self.driver.find_element('id', 'messageBox').is_displayed())
        self.assertEqual(self.driver.find_element('id', 'messageCaption').text, 'Build Code Error')
        self.assertEqual(self.driver.find_element('id', 'messageText').text, 'Not a valid build code')
        fresh = self.driver.find_element('id', 'messageFresh')
        self.assertTrue(fresh.is_displayed())
        self.assertEqual(fresh.text, 'start fresh')
        self.assertEqual(browser.page_fields(self.driver, self.wiring), fields)
        self.assertEqual(browser.settled_address(self.driver), address)

    def test_a_code_in_the_address_shows_its_sheet(self):
        for name, actions in BUILDS.items():
            with self.subTest(build=name):
                code = self.sheet.code(actions)
                self.open('#' + code)
                expected = self.sheet.json(['--paste', code])
                self.assertPageShows(expected)
                shown = browser.page_sheet(self.driver)
                for key in ('ringStats', 'boosters', 'worn', 'options', 'items', 'weaponOption'):
                    self.assertEqual(shown[key], expected[key], key)
                self.assertEqual(shown['code'], code)
                self.assertEqual(browser.doll_differences(self.driver, self.sheet.paper_doll(['--paste', code])), 0)

    def test_clicks_and_typing_give_the_figures_of_the_same_actions(self):
        from selenium.webdriver.common.keys import Keys

        code = self.sheet.code(BUILDS['destino-sword'])
        self.open('#' + code)
        self.driver.find_element('id', 'Button3').click()  # "+" under Spirit
        self.driver.find_element('id', 'Button7').click()  # "+" under Power
        level = self.driver.find_element('id', 'Edit30')
        level.send_keys(Keys.CONTROL, 'a')
        level.send_keys('123')  # one event a keystroke: 1, 12, 123
        base = self.driver.find_element('id', 'Edit5')
        base.send_keys(Keys.CONTROL, 'a')
        base.send_keys('40')
        self.driver.find_element('id', 'Button2').click()  # leaving the base field, then "-"
        expected = self.sheet.json(['--paste', code, '--click', 'Button3', '--click', 'Button7',
                                    '--type', 'Level=1', '--type', 'Level=12', '--type', 'Level=123',
                                    '--type', 'BaseStr=40', '--click', 'Button2'])
        self.assertPageShows(expected)
        self.assertEqual(ordered(browser.page_sheet(self.driver)['fields']), ordered(expected['fields']))
        # And back: each of those was one step.
        self.driver.find_element('id', 'Undo1').click()
        self.driver.find_element('id', 'Undo1').click()
        expected = self.sheet.json(['--paste', code, '--click', 'Button3', '--click', 'Button7',
                                    '--type', 'Level=1', '--type', 'Level=12', '--type', 'Level=123'])
        self.assertPageShows(expected)

    def test_the_paper_doll_takes_clicks_shows_hints_and_opens_its_menus(self):
        from selenium.webdriver.common.action_chains import ActionChains

        self.open('#' + self.sheet.code(['--type', 'Level=520', '--type', 'Character=Jarexx']))
        doll = self.driver.find_element('id', 'Image1')
        scale = doll.size['width'] / 231

        def at(x, y):
            # Selenium's offsets count from the element's centre, in whole CSS pixels.
            return (round((x + 0.5) * scale - doll.size['width'] / 2),
                    round((y + 0.5) * scale - doll.size['height'] / 2))

        def replayed():
            # Whatever the page sent, vanthir-sheet given the same actions shows the same.
            return self.sheet.json(browser.page_sent(self.driver))

        ActionChains(self.driver).move_to_element_with_offset(doll, *at(120, 130)).perform()
        shown = browser.page_sheet(self.driver)
        expected = replayed()
        self.assertEqual(shown['hint'], expected['hint'])
        self.assertEqual(shown['hint']['text'], shown['items']['Armor']['Name'])
        self.assertNotEqual(shown['hint']['text'], '')
        panels = [p.get_attribute('textContent') for p in self.driver.find_elements('css selector', '#StatusBar1 span')]
        self.assertEqual(panels, expected['hint']['panels'])
        self.assertEqual(self.driver.find_element('id', 'tip').text, expected['items']['Armor']['Name'])

        # Right-click on the helm: its menu, and "Sigrium " chosen from it.
        ActionChains(self.driver).move_to_element_with_offset(doll, *at(120, 27)).context_click().perform()
        menu = self.driver.find_element('id', 'popup')
        self.assertTrue(menu.is_displayed())
        items = self.driver.execute_script(
            "return [...document.querySelectorAll('#popup button')].map(b => b.textContent)")
        self.assertEqual(items, ['Normal', 'A-Vend', 'C-Vend', 'E-Vend', 'Sigrium '])
        menu.find_elements('css selector', 'button')[4].click()
        self.assertFalse(menu.is_displayed())
        # A left click on the boots takes them off; on the weapon it steps Jarexx's spear off.
        ActionChains(self.driver).move_to_element_with_offset(doll, *at(120, 278)).click().perform()
        ActionChains(self.driver).move_to_element_with_offset(doll, *at(70, 182)).click().perform()
        shown = browser.page_sheet(self.driver)
        expected = replayed()
        for key in ('fields', 'worn', 'options', 'items', 'weaponType', 'hint'):
            self.assertEqual(shown[key], expected[key], key)
        self.assertEqual(browser.doll_differences(self.driver, self.sheet.paper_doll(browser.page_sent(self.driver))), 0)
        self.assertEqual(shown['options']['Helm'], 4)
        self.assertFalse(shown['worn']['Boots'])
        self.assertFalse(shown['worn']['Weapon'])
        self.assertEqual(expected['errors'], [])

    def test_the_chart_page_shows_the_chart_of_the_sheet(self):
        code = self.sheet.code(BUILDS['kitara-gun'])
        self.open('#' + code)
        self.driver.find_element('id', 'TabSheet2').click()
        self.driver.find_element('id', 'RadioButton15').click()
        expected = self.sheet.json(['--paste', code, '--chart', '--click', 'RadioButton15'])['chart']
        self.assertEqual(browser.page_sheet(self.driver)['chart'], expected)
        shown = self.driver.execute_script(
            "return [...document.querySelectorAll('#bars .bar')].map(b => [b.firstChild.textContent,"
            " b.querySelector('.fill').style.width])")
        self.assertEqual(len(shown), 50)
        for (monster, width), bar in zip(shown, expected['bars']):
            self.assertEqual(monster, bar['monster'])
            self.assertAlmostEqual(float(width.rstrip('%')), 100 * bar['position'] / bar['max'], places=3)
        captions = [self.driver.find_element('id', f'RadioButton{n}').find_element('xpath', '..').text
                    for n in range(13, 17)]
        self.assertEqual([c for c, v in zip(captions, expected['visible']) if v],
                         [c for c, v in zip(expected['captions'], expected['visible']) if v])

    def test_the_chart_page_shows_what_changed_on_the_sheet_while_it_was_away(self):
        # Kitara's "Puri" bars, then the level and Strength changed on the sheet page: back on the
        # chart page, the bars are those of the sheet as it now stands.
        from selenium.webdriver.common.keys import Keys

        code = self.sheet.code(BUILDS['kitara-gun'])
        self.open('#' + code)
        self.driver.find_element('id', 'TabSheet2').click()
        self.driver.find_element('id', 'RadioButton15').click()
        before = self.chart_shown()
        self.driver.find_element('id', 'TabSheet1').click()
        level = self.driver.find_element('id', 'Edit30')
        level.send_keys(Keys.CONTROL, 'a')
        level.send_keys('450')
        self.driver.find_element('id', 'Button1').click()  # "+" under Strength
        self.driver.find_element('id', 'TabSheet2').click()
        chart = self.sheet.json(['--paste', code, '--chart', '--click', 'RadioButton15', '--type', 'Level=4',
                                 '--type', 'Level=45', '--type', 'Level=450', '--click', 'Button1',
                                 '--chart'])['chart']
        self.assertEqual(browser.page_sheet(self.driver)['chart'], chart)
        summary, bars = self.chart_shown()
        self.assertNotEqual((summary, bars), before)
        self.assertEqual(summary[0], f'{chart["damage"]:,}')
        self.assertEqual(bars, [[bar['monster'], f'{bar["position"]:,} / {bar["max"]:,}',
                                 chart['damage'] >= bar['max']] for bar in chart['bars']])

    def chart_shown(self):
        """The chart page as the player reads it: the damage of one hit, the kill count, and each
        bar's name, its damage text and whether that text is bold."""
        summary = (self.driver.find_element('id', 'chartDamage').text, self.driver.find_element('id', 'chartKills').text)
        bars = self.driver.execute_script(
            "return [...document.querySelectorAll('#bars .bar')].map(b => [b.querySelector('.name').textContent,"
            " b.querySelector('.damage').innerText, Number(getComputedStyle(b.querySelector('.damage')).fontWeight) >= 600])")
        return summary, bars

    def test_the_chart_shows_each_bars_damage_and_how_many_monsters_one_hit_kills(self):
        kitara = BUILDS['kitara-gun']
        # The sheet, the skill button clicked (None: the one checked), and what the player reads
        # there, written out by hand: damage, kills, and a few bars.
        cases = [
            # Start-up Philar, "SS": Magic Attack 100 x 0.15 x 3.16 = 47, below every monster.
            ([], None, ('47', '0 of 50'), {'Ganster': '47 / 800', 'Wyvern': '47 / 818,000'}),
            # Kitara, "GW": 7,100 x 0.1 x 4.46 = 3,166 kills the five monsters of 2,000 hit points or fewer.
            (kitara, None, ('3,166', '5 of 50'),
             {'Spy (2)': '2,000 / 2,000', 'Thug': '3,166 / 3,500', 'Boss Spy': '3,166 / 320,000'}),
            # Kitara, "Puri": 7,100 x 0.3 x 2.28 = 4,856 kills the Thug too.
            (kitara, 'RadioButton15', ('4,856', '6 of 50'),
             {'Thug': '3,500 / 3,500', 'Cyborg': '4,856 / 5,000', 'Wyvern': '4,856 / 818,000'}),
            # Canon has no skill: half the Attack.
            (['--type', 'Character=Canon', '--type', 'Level=300'], None, None, {}),
        ]
        for actions, button, summary, some_bars in cases:
            with self.subTest(sheet=actions[:2], button=button):
                code = self.sheet.code(actions) if actions else STARTUP_CODE
                self.open('#' + code)
                self.driver.find_element('id', 'TabSheet2').click()
                clicks = []
                if button:
                    self.driver.find_element('id', button).click()
                    clicks = ['--click', button]
                chart = self.sheet.json(['--paste', code, '--chart', *clicks])['chart']
                shown_summary, bars = self.chart_shown()
                kills = sum(chart['damage'] >= bar['max'] for bar in chart['bars'])
                self.assertEqual(shown_summary, (f'{chart["damage"]:,}', f'{kills} of 50'))
                if summary:
                    self.assertEqual(shown_summary, summary)
                self.assertEqual(bars, [[bar['monster'], f'{bar["position"]:,} / {bar["max"]:,}',
                                         chart['damage'] >= bar['max']] for bar in chart['bars']])
                shown = {name: text for name, text, _ in bars}
                for monster, text in some_bars.items():
                    self.assertEqual(shown[monster], text, monster)

    def test_results_are_figures_with_their_thousands_grouped_and_typed_text_is_kept(self):
        from selenium.webdriver.common.keys import Keys

        self.open('#' + self.sheet.code(BUILDS['kitara-gun']))
        strength = self.driver.find_element('id', 'Edit1')
        strength.send_keys(Keys.CONTROL, 'a')
        strength.send_keys('3000')
        # What the player reads, written out by hand: the results grouped, what was typed as typed.
        figures = {'Edit32': '368,950', 'Edit33': '87,415', 'Edit13': '28,202', 'Edit14': '3,362', 'Edit16': '7,100',
                   'Edit15': '108', 'Edit25': '30,820', 'Edit26': '710', 'Edit27': '1,680', 'Edit28': '2,060',
                   'Edit10': '700', 'Edit31': '-1,915'}
        for control, text in figures.items():
            self.assertEqual(self.driver.execute_script('return document.getElementById(arguments[0]).value', control),
                             text, control)
        typed = {'Edit1': '3000', 'Edit5': '30010', 'Edit30': '555', 'Edit3': '30'}
        for control, text in typed.items():
            self.assertEqual(self.driver.find_element('id', control).get_attribute('value'), text, control)
        # Read by a screen reader by their names. The necklace's are never typed into; the others
        # may be, as the window's: the plain text while typed into, a figure again when left.
        attack = self.driver.find_element('id', 'Edit32')
        self.assertEqual(attack.accessible_name, 'Attack')
        self.assertEqual(self.driver.find_element('id', 'Edit25').accessible_name, 'Total Strength')
        self.assertEqual(self.driver.find_element('id', 'Edit10').tag_name, 'output')
        attack.click()
        self.assertEqual(attack.get_attribute('value'), '368950')
        attack.send_keys(Keys.END, '1')
        self.assertEqual(browser.page_sent(self.driver)[-2:], ['--type', 'Attack=3689501'])
        self.driver.find_element('id', 'Edit30').click()
        self.assertRegex(attack.get_attribute('value'), r'^[0-9]{1,3}(,[0-9]{3})*$')
        # The bonus points run short: white on red.
        points = self.driver.find_element('id', 'Edit31')
        self.assertEqual((points.value_of_css_property('background-color'), points.value_of_css_property('color')),
                         ('rgba(198, 40, 40, 1)', 'rgba(255, 255, 255, 1)'))
        # Every number right-aligned in tabular figures, in the fields typed into too.
        for control in ('Edit1', 'Edit5', 'Edit30', 'Edit17', 'Edit32', 'Edit25', 'Edit9', 'Edit31'):
            element = self.driver.find_element('id', control)
            self.assertEqual((element.value_of_css_property('text-align'),
                              element.value_of_css_property('font-variant-numeric')), ('right', 'tabular-nums'), control)
        # Back to a sheet whose bonus points do not run short: no red.
        strength.send_keys(Keys.CONTROL, 'a')
        strength.send_keys('0')
        self.assertEqual((points.get_attribute('value'), points.value_of_css_property('background-color')),
                         ('1,085', 'rgba(0, 0, 0, 0)'))

    def test_a_status_bar_takes_room_only_while_it_has_words(self):
        from selenium.webdriver.common.action_chains import ActionChains

        self.open()
        bar = self.driver.find_element('id', 'StatusBar1')
        doll = self.driver.find_element('id', 'Image1')
        plus = self.driver.find_element('id', 'Button1')

        def shown():
            # Shown, with its room on the page, and the panels' words.
            height = self.driver.execute_script('return arguments[0].getBoundingClientRect().height', bar)
            return bar.is_displayed(), height > 0, [p.get_attribute('textContent') for p in
                                                    bar.find_elements('css selector', 'span')]

        empty = [''] * 7
        where = (plus.rect, doll.rect)
        self.assertEqual(shown(), (False, False, empty))
        ActionChains(self.driver).move_to_element_with_offset(doll, *self.doll_offset(120, 130)).perform()
        self.assertEqual(shown(), (True, True, ['TShirt', 'Str = 0', 'Spr = 0', 'Dex = 0', 'Pow = 0', 'Att = 0', 'Def = 5']))
        ActionChains(self.driver).move_to_element_with_offset(doll, *self.doll_offset(5, 5)).perform()
        self.assertEqual(shown(), (False, False, empty))
        # The pointer over "+": the words of what it would do; nothing above the bar moves for it.
        ActionChains(self.driver).move_to_element(plus).perform()
        displayed, room, panels = shown()
        self.assertEqual((displayed, room, panels[1:]), (True, True, empty[1:]))
        self.assertNotEqual(panels[0], '')
        self.assertEqual((plus.rect, doll.rect), where)
        ActionChains(self.driver).move_to_element(self.driver.find_element('id', 'TabSheet1')).perform()
        self.assertEqual(shown(), (False, False, empty))

        # The chart's: the hint of the bar under the pointer.
        self.driver.find_element('id', 'TabSheet2').click()
        chart_bar = self.driver.find_element('id', 'StatusBar2')
        self.assertFalse(chart_bar.is_displayed())
        ActionChains(self.driver).move_to_element(self.driver.find_element('id', 'ProgressBar5')).perform()
        self.assertTrue(chart_bar.is_displayed())
        self.assertEqual(chart_bar.text, '47/2000')
        ActionChains(self.driver).move_to_element(self.driver.find_element('id', 'TabSheet2')).perform()
        self.assertFalse(chart_bar.is_displayed())
        self.assertEqual(self.driver.execute_script('return arguments[0].getBoundingClientRect().height', chart_bar), 0)

    def test_the_chart_shows_exactly_the_skill_buttons_the_sheet_shows(self):
        # The skill buttons each character has on the chart page, in their order; the rest are hidden.
        skills = {
            'Vuduz': ['PS', 'Rain', 'Hatred', 'Storm'],
            'Canon': [],
            'Destino': [],
            'Jarexx': [],
            'Kitara': ['GW', 'MV', 'Puri', 'GoD'],
            'Lavita': [],
            'Lunarena': [],
            'Philar': ['SS', 'PP', 'Wraith'],
            'Sadad': [],
        }
        self.assertEqual(sorted(skills), sorted(self.wiring['characters']))
        for character, captions in skills.items():
            with self.subTest(character=character):
                code = self.sheet.code(['--type', 'Character=' + character])
                self.open('#' + code)
                self.driver.find_element('id', 'TabSheet2').click()
                buttons = [self.driver.find_element('id', f'RadioButton{n}') for n in range(13, 17)]
                shown = [button.is_displayed() for button in buttons]
                self.assertEqual(shown, self.sheet.json(['--paste', code, '--chart'])['chart']['visible'])
                self.assertEqual([b.find_element('xpath', '..').text for b in buttons if b.is_displayed()], captions)

    def test_a_damaged_link_stays_in_the_address_beside_its_message(self):
        start_up = self.sheet.json([])
        for bad in ['VTH1:nonsense', 'VTH1:' + STARTUP_CODE[5:-1] + 'G', 'hello']:
            with self.subTest(code=bad):
                self.open('#' + bad)
                self.assertRefusedLink('#' + bad, start_up['fields'])
                # OK closes the message; the link stays until the sheet changes.
                self.driver.find_element('id', 'messageOk').click()
                self.assertFalse(self.driver.find_element('id', 'messageBox').is_displayed())
                self.assertEqual(browser.settled_address(self.driver), '#' + bad)
                self.driver.find_element('id', 'Button1').click()  # "+" under Strength
                self.assertPageShows(self.sheet.json(['--click', 'Button1']))

    def test_start_fresh_after_a_damaged_link_shows_a_new_sheet_and_its_link(self):
        from selenium.webdriver.support.wait import WebDriverWait

        kitara = self.sheet.code(BUILDS['kitara-gun'])
        start_up = self.sheet.json([])
        # Opened with the damaged link, or the link typed over a sheet already shown.
        for way, shown_before in [('opened', None), ('typed over', kitara)]:
            with self.subTest(way=way):
                if shown_before:
                    self.open('#' + shown_before)
                    self.driver.find_element('id', 'Button1').click()
                    self.driver.execute_script('location.hash = arguments[0]', 'VTH1:broken')
                    WebDriverWait(self.driver, 30).until(
                        lambda d: d.find_element('id', 'messageBox').is_displayed())
                    kept = self.sheet.json(['--paste', kitara, '--click', 'Button1'])['fields']
                else:
                    self.open('#VTH1:broken')
                    kept = start_up['fields']
                self.assertRefusedLink('#VTH1:broken', kept)
                self.driver.find_element('id', 'messageFresh').click()
                self.assertFalse(self.driver.find_element('id', 'messageBox').is_displayed())
                self.assertPageShows(start_up)

    def test_three_hundred_quick_presses_all_reach_the_address_and_survive_a_reload(self):
        from selenium.webdriver.common.keys import Keys

        self.open('#' + self.sheet.code(['--type', 'Level=600']))
        # Enter held on "+" under Strength: far quicker than clicks, as a key's repeat is.
        self.driver.find_element('id', 'Button1').send_keys(Keys.ENTER * 300)
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['AllocStr'], '300')
        browser.settled_address(self.driver)
        self.driver.refresh()
        browser.wait_until_ready(self.driver)
        fields = browser.page_fields(self.driver, self.wiring)
        self.assertEqual((fields['Level'], fields['AllocStr'], fields['BonusPointsLeft']), ('600', '300', '906'))

    def test_a_shared_link_opens_the_same_build_in_a_fresh_page(self):
        self.open()
        self.assertEqual(browser.settled_address(self.driver), '#' + STARTUP_CODE)
        for control in ('Button1', 'CheckBox2', 'RadioButton7', 'Image2', 'Button5'):
            self.driver.find_element('id', control).click()
        combo = self.driver.find_element('id', 'ComboBox1')
        combo.clear()
        combo.send_keys('Lavita')
        code = browser.page_sheet(self.driver)['code']
        self.assertEqual(browser.settled_address(self.driver), '#' + code)
        link = self.driver.current_url
        with browser.chromium() as fresh:
            browser.open_page(fresh, link)
            self.assertEqual(browser.page_sheet(fresh)['code'], code)
            self.assertEqual(browser.settled_address(fresh), '#' + code)
            self.assertEqual(browser.page_fields(fresh, self.wiring),
                             browser.page_fields(self.driver, self.wiring))

    def test_paste_build_code_opens_a_code_and_copy_gives_it_back(self):
        code = self.sheet.code(BUILDS['philar-rings'])
        self.open()
        self.driver.find_element('id', 'PasteCode1').click()
        self.driver.find_element('id', 'pasteText').send_keys(code[:30] + '\n ' + code[30:])
        self.driver.find_element('id', 'pasteOk').click()
        self.assertPageShows(self.sheet.json(['--paste', code]))
        self.driver.find_element('id', 'PasteCode1').click()
        self.driver.find_element('id', 'pasteText').send_keys('VTH1:AAAA')
        self.driver.find_element('id', 'pasteOk').click()
        self.assertEqual(self.driver.find_element('id', 'messageText').text, 'Not a valid build code')
        self.assertPageShows(self.sheet.json(['--paste', code]))

    def test_fifty_seeded_random_scripts_give_vanthir_sheets_json(self):
        codes = [self.sheet.code(actions) for actions in BUILDS.values()] + [STARTUP_CODE]
        self.open()
        for seed in range(1, 51):
            script = random_script(seed, codes, self.wiring)
            with self.subTest(seed=seed, script=script):
                expected = self.sheet.json(script)
                text = self.driver.execute_async_script(
                    'const c = window.vanthir.calculator, done = arguments[1]; c.startWithLog();'
                    ' c.run(arguments[0]).then((a) => done(JSON.stringify(a.doc)))', script)
                shown = json.loads(text)
                self.assertEqual(shown, expected)
                self.assertEqual(ordered(shown), ordered(expected))
                # The page's own sheet keeps no drawing log: the same document, the drawings left
                # out, and the chart too unless the page shows the chart page.
                chart_shown = seed % 2 == 0
                text = self.driver.execute_async_script(
                    'const c = window.vanthir.calculator, done = arguments[2]; c.chartShown(arguments[1]);'
                    ' c.start(); c.run(arguments[0]).then((a) => done(JSON.stringify(a.doc)))', script, chart_shown)
                del expected['paperDoll']
                if not chart_shown:
                    del expected['chart']
                self.assertEqual(ordered(json.loads(text)), ordered(expected))
        self.driver.execute_script('window.vanthir.calculator.chartShown(false)')

    def doll_offset(self, x, y):
        """Selenium's offset from the paper doll's centre, in whole CSS pixels, of its pixel (x, y)."""
        doll = self.driver.find_element('id', 'Image1')
        scale = doll.size['width'] / 231
        return (round((x + 0.5) * scale - doll.size['width'] / 2),
                round((y + 0.5) * scale - doll.size['height'] / 2))

    def test_ctrl_z_undoes_and_ctrl_shift_z_or_ctrl_y_redo_whatever_case_the_letter_comes_in(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        def ctrl(letter):
            # Selenium's keyboard holds Shift down for a capital letter by itself.
            return lambda: ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(
                Keys.CONTROL).perform()

        def ctrl_shift(letter):
            return lambda: ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys(
                letter).key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()

        def caps_lock(key, shift=False):
            # With Caps Lock on, the letter comes as a capital without Shift and small with it.
            return lambda: browser.press_key(self.driver, key, 'Key' + key.upper(), ctrl=True, shift=shift)

        self.open('#' + self.sheet.code(BUILDS['kitara-gun']))
        for _ in range(3):
            self.driver.find_element('id', 'Button1').click()  # "+" under Strength
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['AllocStr'], '3')
        presses = [
            ('Ctrl+Z', ctrl('z'), '2'),
            ('Ctrl+Z with Caps Lock', caps_lock('Z'), '1'),
            ('Ctrl+Shift+Z', ctrl_shift('z'), '2'),
            ('Ctrl+Shift+Z with Caps Lock', caps_lock('z', shift=True), '3'),
            ('Ctrl+Z', ctrl('z'), '2'),
            ('Ctrl+Y', ctrl('y'), '3'),
            ('Ctrl+Z with Caps Lock', caps_lock('Z'), '2'),
            ('Ctrl+Y with Caps Lock', caps_lock('Y'), '3'),
            ('Ctrl+Shift+Y', ctrl('Y'), '3'),  # nothing left to redo
        ]
        for keys, press, allocated in presses:
            press()
            self.assertEqual(browser.page_fields(self.driver, self.wiring)['AllocStr'], allocated, keys)

    def undo_redo_enabled(self):
        return tuple(self.driver.find_element('id', name).is_enabled() for name in ('Undo1', 'Redo1'))

    def test_undo_and_redo_are_greyed_when_they_have_nothing_to_do(self):
        click = lambda name: lambda: self.driver.find_element('id', name).click()  # noqa: E731
        self.open()
        self.assertEqual(self.undo_redo_enabled(), (False, False))
        steps = [
            ('"+" under Strength', click('Button1'), (True, False)),
            ('Undo', click('Undo1'), (False, True)),
            ('Redo', click('Redo1'), (True, False)),
            ('Undo', click('Undo1'), (False, True)),
            ('"+" under Spirit', click('Button3'), (True, False)),
            ('Undo', click('Undo1'), (False, True)),
        ]
        for what, do, enabled in steps:
            do()
            self.assertEqual(self.undo_redo_enabled(), enabled, what)
        # A damaged link typed over the sheet, then "start fresh": a new sheet, nothing to undo.
        from selenium.webdriver.support.wait import WebDriverWait

        click('Button1')()
        self.driver.execute_script('location.hash = arguments[0]', 'VTH1:broken')
        WebDriverWait(self.driver, 30).until(lambda d: d.find_element('id', 'messageFresh').is_displayed())
        self.assertEqual(self.undo_redo_enabled(), (True, False))
        click('messageFresh')()
        self.assertEqual(self.undo_redo_enabled(), (False, False))

    def test_a_link_is_where_undo_stops(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.wait import WebDriverWait

        def undo_offered():
            """Whether Undo can be pressed, and whether Chromium's accessibility tree says so."""
            root = self.driver.execute_cdp_cmd('DOM.getDocument', {})['root']['nodeId']
            node = self.driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': root, 'selector': '#Undo1'})
            tree = self.driver.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                               {'nodeId': node['nodeId'], 'fetchRelatives': False})
            properties = {p['name']: p['value'].get('value') for p in tree['nodes'][0].get('properties', [])}
            return self.driver.find_element('id', 'Undo1').is_enabled(), not properties.get('disabled', False)

        def ctrl_z():
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('z').key_up(Keys.CONTROL).perform()
            browser.settle(self.driver)

        def assert_stops_at(expected, what):
            self.assertPageShows(expected)
            self.assertEqual(undo_offered(), (False, False), what)
            ctrl_z()
            self.assertPageShows(expected)
            self.assertEqual(undo_offered(), (False, False), what)

        kitara = self.sheet.code(['--type', 'Character=Kitara', '--type', 'Level=200'])
        self.open('#' + kitara)
        assert_stops_at(self.sheet.json(['--paste', kitara]), 'the link the page opened with')
        # A change after the link, and Undo back to the link's sheet, where it stops again.
        self.driver.find_element('id', 'Button1').click()  # "+" under Strength
        self.assertEqual(undo_offered(), (True, True))
        self.driver.find_element('id', 'Undo1').click()
        assert_stops_at(self.sheet.json(['--paste', kitara]), 'undone back to the link')
        # A link followed in the open page comes from outside too; what came before it is gone.
        self.driver.find_element('id', 'Button3').click()  # "+" under Spirit
        philar = self.sheet.code(['--type', 'Level=600', '--type', 'PowerPellets=40'])
        self.driver.execute_script('location.hash = arguments[0]', philar)
        WebDriverWait(self.driver, 30).until(lambda d: browser.page_sheet(d)['code'] == philar)
        assert_stops_at(self.sheet.json(['--paste', philar]), 'a link followed in the open page')

    def test_a_keystroke_and_leaving_the_field_at_once_still_show_the_keystrokes_sheet(self):
        # The level typed and the field left in one go, before the core has answered the keystroke:
        # the sheet shown is the typed level's, paper doll included.
        self.open()
        self.driver.execute_script(
            "const level = document.getElementById('Edit30');"
            " level.focus(); level.value = '555'; level.dispatchEvent(new Event('input'));"
            " document.getElementById('Edit17').focus();")
        expected = self.sheet.json(['--type', 'Level=555'])
        self.assertEqual(browser.page_fields(self.driver, self.wiring), expected['fields'])
        self.assertEqual(browser.doll_differences(self.driver, self.sheet.paper_doll(['--type', 'Level=555'])), 0)

    def test_keystrokes_quicker_than_the_core_leave_the_paper_doll_of_the_last(self):
        # Seven keystrokes in one go: all but the last answer are overtaken before they are shown,
        # yet the paper doll, whose changes come with every answer, ends as the last keystroke's.
        self.open()
        levels = ['1', '15', '150', '15', '1', '16', '160']
        self.driver.execute_script(
            "const level = document.getElementById('Edit30'); level.focus();"
            " for (const value of arguments[0]) { level.value = value; level.dispatchEvent(new Event('input')); }",
            levels)
        typed = [arg for value in levels for arg in ('--type', f'Level={value}')]
        self.assertEqual(browser.page_fields(self.driver, self.wiring), self.sheet.json(typed)['fields'])
        self.assertEqual(browser.doll_differences(self.driver, self.sheet.paper_doll(typed)), 0)

    def test_a_fields_keystrokes_are_one_step_ending_when_the_focus_leaves(self):
        from selenium.webdriver.common.keys import Keys

        # The field, what is typed over its whole text, its text before.
        cases = [('ComboBox1', 'Character', 'Sadad', 'Philar'), ('Edit30', 'Level', '123', '1'),
                 ('Edit17', 'PowerPellets', '40', '0')]
        for control, name, typed, before in cases:
            with self.subTest(field=name):
                self.open()
                field = self.driver.find_element('id', control)
                field.send_keys(Keys.CONTROL, 'a')
                field.send_keys(typed)
                self.assertEqual(self.undo_redo_enabled(), (True, False))
                self.driver.find_element('id', 'Undo1').click()  # the focus leaves the field first
                self.assertEqual(browser.page_fields(self.driver, self.wiring)[name], before)
                self.assertPageShows(self.sheet.json([]))
                self.assertEqual(self.undo_redo_enabled(), (False, True))
                self.driver.find_element('id', 'Redo1').click()
                keystrokes = [a for i in range(1, len(typed) + 1) for a in ('--type', f'{name}={typed[:i]}')]
                self.assertPageShows(self.sheet.json(keystrokes))
                self.assertEqual(browser.page_fields(self.driver, self.wiring)[name], typed)
        # Typing again after leaving is a step of its own.
        level = self.driver.find_element('id', 'Edit30')
        level.send_keys(Keys.END, '0')
        self.driver.find_element('id', 'Button1').click()
        self.driver.find_element('id', 'Undo1').click()
        self.driver.find_element('id', 'Undo1').click()
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['PowerPellets'], '40')
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['Level'], '1')

    def test_ctrl_z_in_a_field_runs_the_sheets_undo_and_keeps_what_can_be_redone(self):
        from selenium.webdriver.common.keys import Keys

        self.open('#' + self.sheet.code(BUILDS['kitara-gun']))
        self.driver.find_element('id', 'Button1').click()  # "+" under Strength: 0 -> 1
        allocated = '1'
        level = self.driver.find_element('id', 'Edit30')
        level.send_keys(Keys.CONTROL, 'a')
        level.send_keys('57')
        presses = [
            ('Ctrl+Z', (Keys.CONTROL, 'z'), '555', allocated, (True, True)),
            ('Ctrl+Shift+Z', (Keys.CONTROL, Keys.SHIFT, 'z'), '57', allocated, (True, False)),
            ('Ctrl+Z', (Keys.CONTROL, 'z'), '555', allocated, (True, True)),
            ('Ctrl+Y', (Keys.CONTROL, 'y'), '57', allocated, (True, False)),
            ('Ctrl+Z', (Keys.CONTROL, 'z'), '555', allocated, (True, True)),
            # The link's sheet is where Undo stops: the "+" is the last thing to undo.
            ('Ctrl+Z', (Keys.CONTROL, 'z'), '555', '0', (False, True)),
            ('Ctrl+Z', (Keys.CONTROL, 'z'), '555', '0', (False, True)),
            ('Ctrl+Y', (Keys.CONTROL, 'y'), '555', allocated, (True, True)),
        ]
        for keys, press, shown_level, shown_allocated, enabled in presses:
            level.send_keys(*press)
            fields = browser.page_fields(self.driver, self.wiring)
            self.assertEqual((fields['Level'], fields['AllocStr']), (shown_level, shown_allocated), keys)
            self.assertEqual(self.undo_redo_enabled(), enabled, keys)
            self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'Edit30', keys)

    def test_the_page_starts_and_keeps_drawing_when_a_call_into_the_core_grows_its_memory(self):
        code = self.sheet.code(BUILDS['kitara-gun'])
        expected = self.sheet.json(['--paste', code, '--click', 'Button1'])
        doll = self.sheet.paper_doll(['--paste', code, '--click', 'Button1'])
        # The picture store grows the memory at the start; the paper doll's pixels at the start and
        # again at the first click.
        for export in ('_vsc_picture_store', '_vsc_update_doll'):
            with self.subTest(export=export):
                with browser.growing_memory(self.driver, ARGS.site, export) as server:
                    browser.open_page(self.driver, server.url('index.html') + '#' + code)
                    self.driver.find_element('id', 'Button1').click()
                self.assertGreater(self.driver.execute_script('return window.vanthirMemoryGrowths'), 0)
                self.assertTrue(self.driver.find_element('id', 'messageBox').get_attribute('hidden'))
                self.assertPageShows(expected)
                self.assertEqual(browser.doll_differences(self.driver, doll), 0)

    def test_hovering_the_rings_piles_nothing_up_and_undo_takes_back_the_last_change(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        code = self.sheet.code(BUILDS['philar-rings'])
        self.open('#' + code)
        doll = self.driver.find_element('id', 'Image1')

        def right_click_and_close(x, y):
            # The ring's hint, then its menu, closed again.
            ActionChains(self.driver).move_to_element_with_offset(doll, *self.doll_offset(x, y)).context_click(
            ).send_keys(Keys.ESCAPE).perform()

        self.driver.find_element('id', 'Button1').click()  # "+" under Strength: 0 -> 1
        ring1, ring2 = (72, 52), (50, 92)
        right_click_and_close(*ring1)
        first = browser.page_sheet(self.driver)
        self.assertEqual(first['hint']['text'], 'Venus Ring')
        for _ in range(25):
            right_click_and_close(*ring2)
            right_click_and_close(*ring1)
        self.assertEqual(browser.page_sheet(self.driver), first)
        # A click where nothing is worn changes nothing; Undo then takes back the "+".
        ActionChains(self.driver).move_to_element_with_offset(doll, *self.doll_offset(5, 5)).click().perform()
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['AllocStr'], '1')
        self.driver.find_element('id', 'Undo1').click()
        self.assertEqual(browser.page_fields(self.driver, self.wiring)['AllocStr'], '0')
        self.assertPageShows(self.sheet.json(['--paste', code]))

    def test_a_code_over_4096_characters_is_refused_before_it_reaches_the_core(self):
        # A character name of 3029 letters makes a code of exactly 4096 characters, 3030 one of 4097.
        longest = self.sheet.code(['--type', 'Character=' + 'X' * 3029])
        # No sheet has a code that no reader takes: the longer one is put together by hand, as the
        # format says (the start-up sheet's bytes under another name, then its extra and CRC-32).
        def code_named(name):
            body = (name + '\n1\n0\n0\n0\n0\n0\n').encode() + bytes([1, 4, 4]) + bytes(12)
            body += bytes([1, 0, 0, 0, 0, 0xff, 0x0f])
            body += zlib.crc32(body).to_bytes(4, 'little')
            return 'VTH1:' + base64.urlsafe_b64encode(body).decode().rstrip('=')

        self.assertEqual(code_named('X' * 3029), longest)
        too_long = code_named('X' * 3030)
        self.assertEqual((len(longest), len(too_long)), (4096, 4097))
        spaced = ' '.join(longest[i:i + 1000] for i in range(0, len(longest), 1000))  # 4099 with blanks
        refused = self.sheet.json([])['fields']

        def from_address(code):
            self.open('#' + urllib.parse.quote(code, safe=':'))

        def jumped_to(code):
            # Typed into the address of the page already open: the page takes it once it notices.
            from selenium.webdriver.support.wait import WebDriverWait

            self.open()
            self.driver.execute_script('location.hash = arguments[0]', urllib.parse.quote(code, safe=':'))
            WebDriverWait(self.driver, 30).until(lambda driver: driver.execute_script(
                "return !document.getElementById('messageBox').hidden || window.vanthirProbes.sent.length > 0"))

        def pasted(code):
            self.open()
            self.driver.execute_script('window.vanthirProbes.sent = []')
            self.driver.find_element('id', 'PasteCode1').click()
            self.driver.execute_script("document.getElementById('pasteText').value = arguments[0]", code)
            self.driver.find_element('id', 'pasteOk').click()

        # A refused link stays in the address; a refused paste leaves the sheet's own code there.
        cases = [
            ('address', from_address, spaced, 'X' * 3029),
            ('address', from_address, too_long, None),
            ('address', from_address, 'VTH1:' + 'A' * 5000, None),
            ('jumped to', jumped_to, spaced, 'X' * 3029),
            ('jumped to', jumped_to, too_long, None),
            ('pasted', pasted, longest + '\n', 'X' * 3029),
            ('pasted', pasted, too_long, None),
            ('pasted', pasted, 'VTH1:' + 'A' * 2000 + '\n' + 'A' * 3000, None),
        ]
        for way, enter, code, character in cases:
            with self.subTest(way=way, length=len(code)):
                enter(code)
                box = self.driver.find_element('id', 'messageBox')
                if character is None:
                    if way == 'pasted':
                        self.assertTrue(box.is_displayed())
                        self.assertEqual(self.driver.find_element('id', 'messageCaption').text, 'Build Code Error')
                        self.assertEqual(self.driver.find_element('id', 'messageText').text,
                                         'Not a valid build code')
                        self.assertFalse(self.driver.find_element('id', 'messageFresh').is_displayed())
                        self.assertEqual(browser.settled_address(self.driver), '#' + STARTUP_CODE)
                        self.assertEqual(browser.page_fields(self.driver, self.wiring), refused)
                    else:
                        self.assertRefusedLink('#' + urllib.parse.quote(code, safe=':'), refused)
                    self.assertEqual(browser.page_sent(self.driver), [])
                    self.driver.find_element('id', 'messageOk').click()
                else:
                    self.assertFalse(box.is_displayed())
                    self.assertEqual(browser.page_fields(self.driver, self.wiring)['Character'], character)
                    self.assertEqual(browser.settled_address(self.driver), '#' + longest)

    def test_the_longest_figure_shows_whole_in_every_box_at_every_width(self):
        from selenium.webdriver.common.keys import Keys

        lowest, shown = '-2147483648', '-2,147,483,648'
        # Typed into every field the player may type into, results too, which keep the text until the
        # sheet's next pass, as the window's do: the level and allocations first, which run that pass.
        typed = ['Level', 'PowerPellets', 'AllocStr', 'AllocSpr', 'AllocDex', 'AllocPow', 'BonusPointsLeft',
                 'TotalStr', 'TotalSpr', 'TotalDex', 'TotalPow', 'Attack', 'Defence', 'HP', 'MP', 'Weight',
                 'MagicAttack']
        control = {f['name']: f['control'] for f in self.wiring['fields']}
        # Each box's text against its room: what shows of it, and what it would need.
        measure = ("return [...document.querySelectorAll('#page1 input[inputmode=numeric], #page1 output')]"
                   ".map(e => [e.id, e.value, e.scrollWidth, e.clientWidth])")
        for width, phone in [(390, True), (1100, False), (1440, False), (1600, False)]:
            with self.subTest(width=width), browser.chromium(width, 900, phone) as driver:
                browser.open_page(driver, self.server.url('index.html'))
                self.assertEqual(driver.execute_script('return innerWidth'), width)
                for name in ['Character'] + typed:
                    field = driver.find_element('id', control[name])
                    driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", field)
                    field.click()
                    field.send_keys(Keys.CONTROL, 'a')
                    field.send_keys('Kitara' if name == 'Character' else lowest, Keys.TAB)
                browser.settle(driver)
                # The necklace's figures are the necklace's own, never so long: the sheet's document
                # given them, as the page shows a document.
                driver.execute_script(
                    "const doc = window.vanthir.sheet();"
                    "for (const s of ['Str', 'Spr', 'Dex', 'Pow']) doc.fields['Necklace' + s] = arguments[0];"
                    "window.vanthir.shown.forEach((show) => show(doc));", lowest)
                boxes = driver.execute_script(measure)
                base = {control['Base' + s] for s in ('Str', 'Spr', 'Dex', 'Pow')}
                # What the player types shows as typed; results as figures.
                plain = {control[n] for n in typed[:6]}
                self.assertEqual(len(boxes), 3 + 4 + 4 + 4 + 4 + 1 + 5)
                for box, text, needed, room in boxes:
                    if box not in base:
                        self.assertEqual(text, lowest if box in plain else shown, box)
                        self.assertLessEqual(needed, room, box)
                if ARGS.shots and width in (390, 1440):
                    os.makedirs(ARGS.shots, exist_ok=True)
                    driver.execute_script('scrollTo(0, 0)')
                    driver.save_screenshot(os.path.join(ARGS.shots, f'longest-figures-{width}.png'))
                # A base typed in shows as typed while the focus is in it.
                for box in sorted(base):
                    field = driver.find_element('id', box)
                    field.click()
                    field.send_keys(Keys.CONTROL, 'a')
                    field.send_keys(shown)
                    _, text, needed, room = [b for b in driver.execute_script(measure) if b[0] == box][0]
                    self.assertEqual(text, shown, box)
                    self.assertLessEqual(needed, room, box)
                overflow = driver.execute_script(
                    'return document.documentElement.scrollWidth - document.documentElement.clientWidth')
                self.assertLessEqual(overflow, 0)

    def test_what_the_page_brings_up_is_in_view_and_covers_nothing(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        code = self.sheet.code(BUILDS['kitara-gun'])
        figures = ['Edit30', 'Edit31', 'Edit17', 'Edit1', 'Edit4', 'Edit5', 'Edit8', 'Edit9', 'Edit12', 'Edit25',
                   'Edit28', 'Edit15', 'Edit32', 'Edit33', 'Edit13', 'Edit14', 'Edit16']
        rect = 'const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]'

        def overlap(a, b):
            return min(a[2], b[2]) - max(a[0], b[0]) > 0 and min(a[3], b[3]) - max(a[1], b[1]) > 0

        for name, width, height, phone in [('desktop', 1100, 900, False), ('wide', 1440, 900, False),
                                           ('phone', 390, 844, True)]:
            with self.subTest(screen=name), browser.chromium(width, height, phone) as driver:
                browser.open_page(driver, self.server.url('index.html#' + code))
                # The status bar the paper doll's positions and the "+" bring up lies over no figure,
                # wherever the page is scrolled to.
                bar = driver.find_element('id', 'StatusBar1')
                for scroll in (0, 300):
                    driver.execute_script('scrollTo(0, arguments[0])', scroll)
                    for control in ['PositionHelm', 'PositionBoots', 'PositionWeapon', 'Button1']:
                        element = driver.find_element('id', control)
                        if control.startswith('Position'):
                            driver.execute_script('arguments[0].focus({preventScroll: true})', element)
                        else:
                            ActionChains(driver).move_to_element(element).perform()
                        browser.settle(driver)
                        self.assertTrue(bar.is_displayed(), control)
                        shown = driver.execute_script(rect, bar)
                        for figure in figures:
                            self.assertFalse(overlap(shown, driver.execute_script(rect, driver.find_element(
                                'id', figure))), (control, figure))
                # On a phone, the name, the level and the figures come before the commands.
                if phone:
                    first = max(driver.execute_script(rect, driver.find_element('id', c))[3]
                                for c in ['ComboBox1', 'Edit30', 'Edit32', 'Edit16'])
                    for command in ['CopyCode1', 'Undo1', 'Open1', 'Pin1', 'CopyLink1']:
                        self.assertLessEqual(first, driver.execute_script(rect, driver.find_element('id', command))[1],
                                             command)
                # Pinned, the reference is in view.
                driver.execute_script('scrollTo(0, 0)')
                driver.find_element('id', 'Pin1').click()
                browser.settle(driver)
                panel = driver.execute_script(rect, driver.find_element('id', 'ReferencePanel'))
                self.assertGreaterEqual(panel[1], -1)  # to the pixel the screen rounds it to
                self.assertLessEqual(panel[3], driver.execute_script('return innerHeight') + 1)
                # An error's box lies over no control.
                driver.execute_script('scrollTo(0, 0)')
                driver.find_element('id', 'PasteCode1').click()
                driver.find_element('id', 'pasteText').send_keys('VTH1:AAAA')
                driver.find_element('id', 'pasteOk').click()
                box = driver.find_element('id', 'messageBox')
                self.assertTrue(box.is_displayed())
                shown = driver.execute_script(rect, box)
                controls = driver.execute_script(
                    "return [...document.querySelectorAll('button, input, [role=tab], canvas')]"
                    ".filter(e => e.getClientRects().length && !document.getElementById('messageBox').contains(e))"
                    ".map(e => { const r = e.getBoundingClientRect(); return [e.id || e.textContent,"
                    " [r.left, r.top, r.right, r.bottom]]; })")
                for control, place in controls:
                    self.assertFalse(overlap(shown, place), control)
                keys = driver.switch_to.active_element
                self.assertEqual(keys.get_attribute('id'), 'messageOk')
                keys.send_keys(Keys.ENTER)
                self.assertFalse(box.is_displayed())

    def test_the_totals_are_under_a_rule(self):
        # A line of one colour across the four totals, above them: read from the screen's pixels.
        row = """
const [shot, done] = [arguments[0], arguments[arguments.length - 1]];
const first = document.getElementById('Edit25').getBoundingClientRect();
const last = document.getElementById('Edit28').getBoundingClientRect();
const above = document.getElementById('Edit26').previousElementSibling.previousElementSibling.getBoundingClientRect();
const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((picture) => {
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const g = canvas.getContext('2d');
  g.drawImage(picture, 0, 0);
  const scale = picture.width / innerWidth;
  const rows = [];
  for (let y = Math.floor(first.top - 12); y <= Math.ceil(first.top); ++y) {
    const pixels = g.getImageData(Math.ceil(first.left * scale), Math.round(y * scale),
                                  Math.floor((last.right - first.left) * scale), 1).data;
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 235)
        ++dark;
    rows.push(dark / (pixels.length / 4));
  }
  done(rows);
});
"""
        for width, phone in [(1100, False), (390, True)]:
            with self.subTest(width=width), browser.chromium(width, 900, phone) as driver:
                browser.open_page(driver, self.server.url('index.html'))
                driver.execute_script("document.getElementById('Edit25').scrollIntoView({block: 'center'})")
                rows = driver.execute_async_script(row, driver.get_screenshot_as_base64())
                # Some row is the rule, whole from the first total's left to the last one's right.
                self.assertEqual(max(rows), 1.0, rows)

    def test_the_page_fits_a_phone_and_a_desktop(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        from selenium.webdriver.support.wait import WebDriverWait

        code = self.sheet.code(BUILDS['kitara-gun'])
        for name, width, height, phone in [('desktop', 1100, 900, False), ('wide', 1440, 900, False),
                                           ('phone', 390, 844, True)]:
            with self.subTest(screen=name), browser.chromium(width, height, phone) as driver:
                browser.open_page(driver, self.server.url('index.html#' + code))
                self.assertEqual(driver.execute_script('return innerWidth'), width)
                overflow = driver.execute_script(
                    'return document.documentElement.scrollWidth - document.documentElement.clientWidth')
                self.assertLessEqual(overflow, 0)
                doll = driver.find_element('id', 'Image1')
                self.assertGreaterEqual(doll.size['width'], 231)
                for control in ('ComboBox1', 'Edit30', 'Button8', 'CheckBox4', 'RadioButton12', 'CopyCode1',
                                'Edit16', 'Image1'):
                    box = driver.find_element('id', control).rect
                    self.assertLessEqual(box['x'] + box['width'], width, control)
                # The page in the middle of the screen, as wide as its groups use; one column on a phone.
                page = driver.find_element('id', 'page1').rect
                room = driver.execute_script('return document.documentElement.clientWidth')  # less a scroll bar
                self.assertLessEqual(abs(page['x'] - (room - page['x'] - page['width'])), 1)
                sheet, figures = driver.find_element('css selector', '.sheet').rect, driver.find_element('id', 'Edit16').rect
                if phone:
                    self.assertGreaterEqual(sheet['y'], figures['y'] + figures['height'])
                else:
                    self.assertGreaterEqual(page['width'], 0.75 * room)
                    self.assertLessEqual(sheet['x'] + sheet['width'], figures['x'])
                if ARGS.shots:
                    os.makedirs(ARGS.shots, exist_ok=True)
                    driver.save_screenshot(os.path.join(ARGS.shots, f'page-{name}.png'))
                if phone:
                    # A tap on the boots is a move there that shows them; the control it shows
                    # under the paper doll takes them off.
                    driver.execute_script('arguments[0].scrollIntoView()', doll)
                    scale = doll.size['width'] / 231
                    x = round((120.5 * scale) - doll.size['width'] / 2)
                    y = round((278.5 * scale) - doll.size['height'] / 2)
                    touch = ActionBuilder(driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
                    touch.pointer_action.move_to(doll, x, y).pointer_down().pointer_up()
                    touch.perform()
                    self.assertTrue(browser.page_sheet(driver)['worn']['Boots'])
                    touch = ActionBuilder(driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
                    touch.pointer_action.move_to(driver.find_element('id', 'dollToggle')).pointer_down().pointer_up()
                    touch.perform()
                    self.assertFalse(browser.page_sheet(driver)['worn']['Boots'])
                    self.assertEqual(browser.page_sheet(driver)['fields'],
                                     self.sheet.json(browser.page_sent(driver))['fields'])
                if ARGS.shots:
                    driver.find_element('id', 'TabSheet2').click()
                    driver.save_screenshot(os.path.join(ARGS.shots, f'chart-{name}.png'))
                    driver.find_element('id', 'TabSheet3').click()
                    time.sleep(0.5)
                    driver.save_screenshot(os.path.join(ARGS.shots, f'progression-{name}.png'))
                    driver.find_element('id', 'TabSheet4').click()
                    driver.find_element('id', 'PlannerFind').click()
                    WebDriverWait(driver, 60).until(lambda d: d.find_element('id', 'PlannerFigures').is_displayed())
                    driver.save_screenshot(os.path.join(ARGS.shots, f'planner-{name}.png'))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    parser.add_argument('--shots', help='a folder for screenshots of the page')
    ARGS, rest = browser.run_test_program(parser)
    browser.run_cases(rest)


if __name__ == '__main__':
    main()
