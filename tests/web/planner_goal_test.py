#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's planner beyond its text field, in a real browser, held to vanthir-sheet: the pickers
and the goal text following each other, "Keep the points already placed", and the answer explained
as vanthir-sheet --plan explains it.

    planner_goal_test.py --site build/web/site --sheet build/test/src/headless/vanthir-sheet

Exits 77 (skipped) when the site has not been built or the browser is missing, unless
VSC_WEB_TESTS_REQUIRED=1 says that they must run.
"""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None

KITARA = ['--type', 'Character=Kitara', '--type', 'Level=600', '--type', 'PowerPellets=100']
PHILAR = ['--type', 'Level=450', '--type', 'PowerPellets=20']  # three rings whose choice is free
DESTINO = ['--type', 'Character=Destino', '--type', 'Level=45']
ATTRIBUTES = ['Strength', 'Spirit', 'Dex', 'Power']


def grouped(n):
    return f'{n:,}'


class PlannerGoalTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = browser.Sheet(ARGS.sheet)
        cls.server = browser.SiteServer(ARGS.site).__enter__()
        cls.browser_context = browser.chromium(width=1440, height=1000)
        cls.driver = cls.browser_context.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser_context.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)
        cls.sheet.close()

    def setUp(self):
        self.driver.get_log('browser')

    def tearDown(self):
        failures = [entry['message'] for entry in self.driver.get_log('browser')
                    if entry['level'] == 'SEVERE' and 'Uncaught' in entry['message']]
        self.assertEqual(failures, [])

    # ---- What the page shows ----

    def open(self, actions=None):
        fragment = '#' + self.sheet.code(actions) if actions else ''
        browser.open_page(self.driver, self.server.url('index.html') + fragment)
        self.element('TabSheet4').click()
        self.wait_for(lambda d: self.element('PlannerObjectives').find_elements('css selector', 'select'))

    def element(self, id_):
        return self.driver.find_element('id', id_)

    def wait_for(self, condition, seconds=30):
        from selenium.webdriver.support.wait import WebDriverWait
        return WebDriverWait(self.driver, seconds).until(condition)

    def type_goal(self, text):
        from selenium.webdriver.common.keys import Keys
        field = self.element('PlannerGoal')
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.DELETE)
        field.send_keys(text)
        browser.settle(self.driver)

    def pickers(self):
        """The pickers as shown: each row's controls as the player reads them (a list's chosen item,
        a field's text, a word between them), and whether Keep is ticked."""
        def shown(row):
            out = []
            for e in row.find_elements('css selector', 'select, input, span, button'):
                if e.tag_name == 'select':
                    out.append(e.find_element('css selector', 'option:checked').text)
                elif e.tag_name == 'input':
                    out.append(e.get_attribute('value'))
                else:
                    out.append(e.text)
            return out
        rows = lambda id_: [shown(r) for r in self.element(id_).find_elements('css selector', '.picker-row')]
        return rows('PlannerObjectives'), rows('PlannerConstraints'), self.element('PlannerKeep').is_selected()

    def choose(self, row_label, control_label, text):
        """Picks the item shown as `text` in one of a row's lists, found by its label."""
        from selenium.webdriver.support.select import Select
        select = self.driver.find_element('css selector', f'[aria-label="{row_label}: {control_label}"]')
        Select(select).select_by_visible_text(text)
        browser.settle(self.driver)

    def goal(self):
        return self.element('PlannerGoal').get_attribute('value')

    def find(self):
        self.element('PlannerFind').click()
        self.wait_for(lambda d: self.element('PlannerStatus').text not in ('', 'Searching...'), 60)
        return self.element('PlannerStatus').text

    def explained(self):
        """The explanation as shown: its heading, its sentences, and each table by its caption as
        rows of cell texts (the head row first)."""
        box = self.element('PlannerExplained')
        if not box.is_displayed():
            return None
        tables = {}
        for t in box.find_elements('css selector', 'table'):
            tables[t.find_element('css selector', 'caption').text] = [
                [c.text for c in tr.find_elements('css selector', 'th, td')]
                for tr in t.find_elements('css selector', 'tr')]
        return (box.find_element('css selector', 'h2').text,
                [p.text for p in box.find_elements('css selector', 'p')], tables)

    # ---- The pickers ----

    def test_the_pickers_show_the_goal_typed_as_the_core_reads_it(self):
        self.open(KITARA)
        cases = [
            ('max kills GW then max HP, HP>=30,000, kill Yeti with GW, keep',
             ([['Most', 'monsters one-hit with GW'], ['then most', 'HP', 'Remove']],
              [['HP', 'at least', '30000', 'Remove'], ['One-hit', 'Yeti (104,800 HP)', 'with', 'GW', 'Remove']],
              True)),
            ('Min Level, kill spy(2) with gw',
             ([['Lowest level']], [['One-hit', 'Spy (2) (2,000 HP)', 'with', 'GW', 'Remove']], False)),
            ('min Weight then max TotalSpr then max damage GoD, Weight<=40',
             ([['Least', 'Weight'], ['then most', 'Total Spirit', 'Remove'],
               ['then most', 'GoD damage', 'Remove']],
              [['Weight', 'at most', '40', 'Remove']], False)),
        ]
        for text, shown in cases:
            with self.subTest(goal=text):
                self.type_goal(text)
                self.assertEqual(self.pickers(), shown)
                self.assertEqual(self.element('PlannerGoalNote').text, '')
        # A text the parser cannot read leaves the pickers as they were and says why.
        self.type_goal('min Weight then max TotalSpr, Weight<=forty')
        self.assertEqual(self.pickers(), shown)
        self.assertEqual(self.element('PlannerGoalNote').text,
                         "The pickers show the goal last read: 'forty' is not a whole number (64-bit)")

    def test_the_pickers_write_the_goal_that_find_plans(self):
        self.open(KITARA)
        # The page opens with the first objective and Keep ticked.
        self.assertEqual(self.goal(), 'max BonusPointsLeft, keep')
        self.assertEqual(self.pickers(), ([['Most', 'Bonus points left']], [], True))
        steps = [
            (lambda: self.choose('Objective', 'what', 'monsters one-hit with GW'), 'max kills GW, keep'),
            (lambda: self.element('PlannerAddThen').click(), 'max kills GW then max HP, keep'),
            (lambda: self.choose('Then objective 2', 'what', 'Total Spirit'), 'max kills GW then max TotalSpr, keep'),
            (lambda: self.choose('Then objective 2', 'most, least or lowest level', 'then least'),
             'max kills GW then min TotalSpr, keep'),
            (lambda: self.element('PlannerAddBound').click(), 'max kills GW then min TotalSpr, HP>=0, keep'),
            (lambda: self.choose('Constraint 1', 'what', 'Weight'), 'max kills GW then min TotalSpr, Weight>=0, keep'),
            (lambda: self.choose('Constraint 1', 'at least or at most', 'at most'),
             'max kills GW then min TotalSpr, Weight<=0, keep'),
            (lambda: self.bound('Constraint 1', '1,000'), 'max kills GW then min TotalSpr, Weight<=1,000, keep'),
            (lambda: self.element('PlannerKeep').click(), 'max kills GW then min TotalSpr, Weight<=1,000'),
            (lambda: self.element('PlannerAddKill').click(),
             'max kills GW then min TotalSpr, Weight<=1,000, kill Ganster with GW'),
            (lambda: self.choose('Constraint 2', 'the monster to one-hit', 'Yeti (104,800 HP)'),
             'max kills GW then min TotalSpr, Weight<=1,000, kill Yeti with GW'),
            (lambda: self.remove('Then objective 2'), 'max kills GW, Weight<=1,000, kill Yeti with GW'),
            (lambda: self.remove('Constraint 1'), 'max kills GW, kill Yeti with GW'),
            (lambda: self.element('PlannerKeep').click(), 'max kills GW, kill Yeti with GW, keep'),
        ]
        for step, goal in steps:
            with self.subTest(goal=goal):
                step()
                self.assertEqual(self.goal(), goal)
        # The goal the pickers wrote is the one planned, as vanthir-sheet's parser writes it.
        planned = self.sheet.json(KITARA + ['--optimize', self.goal()])
        self.assertEqual(planned['errors'], [])
        status = self.find()
        self.assertTrue(status.startswith('Best for max kills GW, kill Yeti with GW, keep: '
                                          f'Str {planned["fields"]["AllocStr"]}, '), status)

    def bound(self, row_label, text):
        from selenium.webdriver.common.keys import Keys
        field = self.driver.find_element('css selector', f'[aria-label="{row_label}: the bound"]')
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(text)
        browser.settle(self.driver)

    def remove(self, row_label):
        self.driver.find_element('css selector', f'[aria-label="Remove {row_label.lower()}"]').click()
        browser.settle(self.driver)

    def test_the_pickers_are_reached_by_the_keyboard_in_reading_order(self):
        from selenium.webdriver.common.keys import Keys
        self.open(KITARA)
        self.type_goal('max kills GW then max HP, HP>=30000, keep')
        self.element('PlannerGoal').click()
        reached = []
        for _ in range(11):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            e = self.driver.switch_to.active_element
            reached.append(e.get_attribute('aria-label') or e.text or e.get_attribute('id'))
        self.assertEqual(reached, [
            'Find',
            'Objective: most, least or lowest level', 'Objective: what',
            'Then objective 2: most, least or lowest level', 'Then objective 2: what', 'Remove then objective 2',
            'Add a "then" objective',
            'Constraint 1: what', 'Constraint 1: at least or at most', 'Constraint 1: the bound',
            'Remove constraint 1',
        ])

    def test_keep_plans_from_the_points_already_placed(self):
        placed = KITARA + ['--type', 'AllocSpr=500', '--type', 'AllocDex=7']
        self.open(placed)
        # The goal the page opens with keeps them; without keep the fewest points are none at all.
        for keep, allocations in [(True, 'Str 0, Spr 500, Dex 7, Pow 0'), (False, 'Str 0, Spr 0, Dex 0, Pow 0')]:
            with self.subTest(keep=keep):
                if self.element('PlannerKeep').is_selected() != keep:
                    self.element('PlannerKeep').click()
                goal = 'max BonusPointsLeft' + (', keep' if keep else '')
                self.assertEqual(self.goal(), goal)
                self.assertTrue(self.find().startswith(f'Best for {goal}: {allocations}'))

    # ---- The answer explained ----

    def plan(self, actions, goal):
        return self.sheet.json(actions + ['--plan', goal])

    def test_an_answer_is_explained_as_vanthir_sheet_plan_explains_it(self):
        cases = [
            # A constraint with room to spare and the next points of the kills.
            (KITARA, 'max kills GW, HP>=30000', 'monsters one-hit with GW', 'HP at least 30,000 (HP)'),
            # Three free rings, and the points left unspent.
            (PHILAR, 'max MP, HP>=1000', 'MP', 'HP at least 1,000 (HP)'),
            (PHILAR, 'max BonusPointsLeft, TotalSpr>=2000', 'Bonus points left', 'Total Spirit at least 2,000 (Total Spirit)'),
        ]
        for actions, goal, objective, constraint in cases:
            with self.subTest(goal=goal):
                plan = self.plan(actions, goal)
                before = self.sheet.json(actions)
                self.open(actions)
                self.type_goal(goal)
                self.find()
                heading, lines, tables = self.explained()
                self.assertEqual(heading, 'Why this answer')
                expected = []
                for r, free in enumerate(plan['freeRings']):
                    if free:
                        was, now = before['ringStats'][r], plan['rings'][r]
                        expected.append(f'Ring {r + 1}: {ATTRIBUTES[now - 1]}' +
                                        (' (as now).' if was == now else f' (was {ATTRIBUTES[was - 1]}).'))
                left = plan['planned']['BonusPointsLeft']
                if left:
                    expected.append(f'{grouped(left)} bonus point{"" if left == 1 else "s"} left unspent: '
                                    'no allocation that spends more meets the goal better.')
                self.assertEqual(lines, expected)
                o = plan['objectives'][0]
                self.assertEqual(tables['Objectives'], [['Objective', 'Now', 'Planned'],
                                                        [objective, grouped(o['now']), grouped(o['planned'])]])
                c = plan['constraints'][0]
                self.assertEqual(tables['Constraints'], [
                    ['Constraint', 'Now', 'Planned', 'To spare'],
                    [constraint, grouped(c['now']), grouped(c['planned']),
                     'nothing' if c['margin'] == 0 else grouped(c['margin'])]])
                n = plan['nextPoints']
                self.assertEqual(tables[f'Where more points would take {objective} (now {grouped(n["now"])})'], [
                    ['Attribute', '+1', '+10', '+100'],
                    *[[name, *map(grouped, n[alloc])]
                      for name, alloc in zip(ATTRIBUTES, ['AllocStr', 'AllocSpr', 'AllocDex', 'AllocPow'])]])

    def test_a_no_is_explained_with_what_would_do(self):
        cases = [
            # HP out of reach at every level and pellet count: dropping it is the way.
            (KITARA, 'max Attack, HP>=99999999', [['HP at least 99,999,999', 'HP {best}', '99,999,999']],
             ['Drop "HP at least 99,999,999" and the rest can be met.', 'The goal cannot be met at any level.',
              'No number of more power pellets lets it be met.']),
        ]
        for actions, goal, alone, lines in cases:
            with self.subTest(goal=goal):
                plan = self.plan(actions, goal)
                alone = [[cell.format(best=grouped(a['best'])) for cell in row]
                         for row, a in zip(alone, plan['unmet']['alone'])]
                self.open(actions)
                self.type_goal(goal)
                self.assertEqual(self.find(), 'No allocation meets the goal')
                heading, shown, tables = self.explained()
                self.assertEqual(heading, 'Why no allocation meets the goal')
                self.assertEqual(tables['Each constraint alone'], [['Constraint', 'Best alone', 'Needs'], *alone])
                self.assertEqual(shown, lines)
        # A goal that can be met at a higher level and with more pellets says both.
        low = ['--type', 'Character=Kitara', '--type', 'Level=437', '--type', 'PowerPellets=100']
        goal = 'max BonusPointsLeft, kill Yeti with GW'
        plan = self.plan(low, goal)
        self.assertIsNotNone(plan['unmet']['fromLevel'])
        self.assertIsNotNone(plan['unmet']['morePellets'])
        self.open(low)
        self.type_goal(goal)
        self.find()
        shown = self.explained()[1]
        self.assertIn(f'The goal can be met from level {grouped(plan["unmet"]["fromLevel"])}.', shown)
        pellets = plan['unmet']['morePellets']
        self.assertIn(f'It can be met with {grouped(pellets)} more power pellet{"" if pellets == 1 else "s"}.', shown)

    def test_a_skill_the_chart_lacks_is_said_and_listed_apart(self):
        self.open(DESTINO)
        self.type_goal('max damage GoD')
        self.find()
        self.assertIn("Not on this character's chart: GoD.", self.explained()[1])
        groups = self.driver.execute_script(
            "return [...document.querySelector('[aria-label=\"Objective: what\"]').querySelectorAll('optgroup')]"
            ".map(g => [g.label, [...g.children].map(o => o.textContent)])")
        by_name = dict((name, items) for name, items in groups)
        self.assertIn('GoD damage', by_name["Skills not on this character's chart"])
        self.assertIn('Bonus points left', by_name['Figures'])

    def test_the_planner_fits_a_phone_and_a_wide_screen(self):
        for width, phone in [(390, True), (1440, False)]:
            with self.subTest(width=width):
                with browser.chromium(width=width, height=1100, phone=phone) as driver:
                    browser.open_page(driver, self.server.url('index.html') + '#' + self.sheet.code(KITARA))
                    driver.find_element('id', 'TabSheet4').click()
                    field = driver.find_element('id', 'PlannerGoal')
                    field.clear()
                    field.send_keys('max kills GW then max HP, HP>=30000, kill Yeti with GW, keep')
                    driver.find_element('id', 'PlannerFind').click()
                    from selenium.webdriver.support.wait import WebDriverWait
                    WebDriverWait(driver, 60).until(
                        lambda d: d.find_element('id', 'PlannerExplained').is_displayed())
                    # Nothing of the planner reaches past the page's right edge.
                    wider = driver.execute_script(
                        "const w = document.documentElement.clientWidth;"
                        "return [...document.querySelectorAll('#page4 *')].filter(e => e.getClientRects().length"
                        " && e.getBoundingClientRect().right > w + 0.5).map(e => e.id || e.className || e.tagName);")
                    if ARGS.shots:
                        os.makedirs(ARGS.shots, exist_ok=True)
                        height = driver.execute_script('return document.documentElement.scrollHeight')
                        if not phone:
                            driver.set_window_size(width, min(height + 150, 4000))
                        driver.save_screenshot(os.path.join(ARGS.shots, f'planner-explained-{width}.png'))
                    self.assertEqual(wider, [])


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
