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
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SKIPPED = 77
ARGS = None

# The sheets the tests start from, each made by vanthir-sheet from these actions.
KITARA = ['--type', 'Character=Kitara', '--type', 'Level=600', '--type', 'PowerPellets=100']
PHILAR = ['--type', 'Level=450', '--type', 'PowerPellets=20']  # three rings whose choice is free
DESTINO = ['--type', 'Character=Destino', '--type', 'Level=45', '--menu', 'PopupWeapon=2', '--click', 'Button1',
           '--click', 'CheckBox1']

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
        cls.wiring = cls.driver.execute_script('return window.vanthir.calculator.wiring()')

    @classmethod
    def tearDownClass(cls):
        cls.browser_context.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)
        cls.sheet.close()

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
        """The answer's table as shown: name -> (now, planned, change, the change's colour)."""
        table = self.element('PlannerFigures')
        self.assertTrue(table.is_displayed())
        rows = {}
        for tr in table.find_elements('css selector', 'tbody tr'):
            cells = tr.find_elements('css selector', 'td')
            rows[cells[0].text] = (cells[1].text, cells[2].text, cells[3].text, self.colour(cells[3]))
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


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--sheet', required=True)
    parser.add_argument('--downloads', help='a folder for what the page downloads (a scratch one if not given)')
    ARGS, rest = parser.parse_known_args()
    required = os.environ.get('VSC_WEB_TESTS_REQUIRED') == '1'
    missing = browser.missing_pieces()
    if not os.path.isfile(os.path.join(ARGS.site, 'vanthir-core.wasm')):
        missing.append(f'the site in {ARGS.site} (scripts/web.sh builds it)')
    if missing:
        print('browser tests skipped, missing: ' + ', '.join(missing))
        sys.exit(1 if required else SKIPPED)
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
