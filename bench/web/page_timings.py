#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's figures in a real browser, from a local server: how soon it shows its first figures,
how long one keystroke takes to recalculate and redraw, and how much it weighs.

    page_timings.py --site build/web/site [--loads 7] [--keys 600]

Times are taken in the page with performance.now(): from the navigation's start to the first
figures shown, and around one keystroke's call into the core and the redraw that follows it
(fields, paper doll on its canvas, hint, address). Never part of the tests."""
import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
import browser  # noqa: E402

# The site's files by kind, their names as finished (named by hash), the compressed copies aside.
KINDS = [('WebAssembly', ('.wasm',)), ('JavaScript', ('.js',)), ('pictures', ('.bin', '.json', '.webp')),
         ('HTML and CSS', ('.html', '.css')), ('other', ('',))]
# Typing into the level field, one keystroke an event, for characters whose equipment differs.
# The core answers on its own thread: each keystroke's time runs from the event to the redraw
# of its answer, and the next keystroke waits for it.
TYPING = """
const [character, keys, done] = arguments;
const field = document.getElementById('Edit30');
const combo = document.getElementById('ComboBox1');
(async () => {
  combo.value = character;
  combo.dispatchEvent(new Event('input'));
  await window.vanthirProbes.idle();
  const taken = [];
  for (let i = 0; i < keys; ++i) {
    field.value = String(1 + (i * 37) % 650);
    field.dispatchEvent(new Event('input'));
    await window.vanthirProbes.idle();
    taken.push(window.vanthirProbes.lastTiming);
  }
  done(taken);
})();
"""
# A question to the core, timed from the page: asked, answered and handed back, `runs` times.
TIMED = """
const [op, args, runs, done] = arguments;
(async () => {
  const c = window.vanthir.calculator, out = [];
  for (let i = 0; i < runs; ++i) {
    const t = performance.now();
    await c[op](...args);
    out.push(performance.now() - t);
  }
  done(out);
})();
"""
# A search that would take minutes, cancelled once it has run 300 ms: the time until the search is
# ended (its question refused), until a keystroke asked after Cancel is answered, and until a Find
# asked after it (the planner's thread started again) has its answer.
CANCELLED = """
const [goal, runs, done] = arguments;
(async () => {
  const c = window.vanthir.calculator, out = [];
  for (let i = 0; i < runs; ++i) {
    const search = c.plan(goal).catch(() => null);
    await new Promise((resolve) => setTimeout(resolve, 300));
    const t = performance.now();
    c.cancelPlan();
    await search;
    const ended = performance.now() - t;
    await c.type(['--type', 'Level=' + (100 + i)]);
    const typed = performance.now() - t;
    await c.plan('max MP');
    out.push([ended, typed, performance.now() - t]);
  }
  done(out);
})();
"""
SLOW = ('min Level, ' + ', '.join(f'kills GW>=-{i}' for i in range(1, 61)) +
        ', TotalStr>=40000, TotalSpr>=40000, TotalPow>=40000')
# Planner goals on a level-600 sheet with 100 power pellets: those of the core's benchmark
# (bench/planner_bench.cpp) and min Level goals, met and met at no level.
PLANNED = ['max Attack', 'max kills GW', 'max HP, Attack>=30000', 'min Level, HP>=40000',
           'max kills GW, HP>=30000', 'max HP, MP>=5000, Defence>=20000', 'max BonusPointsLeft, kill Yeti with GW',
           'min Defence, Attack>=50000, BonusPointsLeft<=0', 'max damage GoD, TotalPow>=3000',
           'max damage NULL, HP>=20000', 'max BonusPointsLeft, kill Soul Stalker with NULL',
           'max TotalDex, Attack<=60000, HP>=10000', 'max MP', 'max damage SS, HP>=25000, BonusPointsLeft<=0',
           'max kills SS, HP>=30000', 'max Attack, Defence>=30000', 'max kills NULL, kills NULL<=45',
           'max kills NULL then max HP, kills NULL<=45', 'min Level, kill Buccis with GW',
           'min Level, kill Wyvern with SS', 'min Level, kill Wyvern with SS, TotalStr>=100000',
           'min Level, HP>=100000000']


def sizes(site):
    """What the page fetches, as the server sends it to a browser that takes brotli, and before."""
    names = sorted(n for n in os.listdir(site) if not n.endswith(('.br', '.gz')))
    print('Sizes, as sent (brotli) and before compression:')
    sent_total = plain_total = 0
    for kind, suffixes in KINDS:
        files = [n for n in names if n.endswith(suffixes)]
        names = [n for n in names if n not in files]
        if not files:
            continue
        plain = sum(os.path.getsize(os.path.join(site, n)) for n in files)
        sent = sum(os.path.getsize(os.path.join(site, n + '.br' if os.path.exists(os.path.join(site, n + '.br')) else n))
                   for n in files)
        sent_total += sent
        plain_total += plain
        print(f'  {kind:14} {sent:9,} bytes sent, {plain:9,} before  ({", ".join(files)})')
    within = 'met' if sent_total <= 300_000 else 'NOT met'
    print(f'  {"together":14} {sent_total:9,} bytes sent, {plain_total:9,} before  '
          f'(target at most 300 KB sent: {within})')


MARKS = """
const at = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
const page = performance.getEntriesByName(location.href)[0] || performance.getEntriesByType('navigation')[0];
return [at('first-contentful-paint'), page.domContentLoadedEventStart, window.vanthirProbes.firstFiguresAt];
"""
STEPS = ['start-up figures painted', 'page parsed', 'core\'s figures']
# The page is written with the start-up sheet's figures: they are its first figures, shown with its
# first paint; the core's own follow when it has started.
PAINTED = "return (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime"


def first_figures(server, loads):
    cold, warm, steps = [], [], []
    for _ in range(loads):
        with browser.chromium() as driver:  # a fresh browser and profile: nothing cached
            browser.open_page(driver, server.url('index.html'))
            cold.append(driver.execute_script(PAINTED))
            steps.append(driver.execute_script(MARKS))
            driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            browser.open_page(driver, server.url('index.html'))
            warm.append(driver.execute_script(PAINTED))
    print(f'First figures painted, ms from the navigation ({loads} loads, median, range):')
    print(f'  fresh browser    {statistics.median(cold):7.1f}  ({min(cold):.1f}-{max(cold):.1f})')
    print(f'  browser running  {statistics.median(warm):7.1f}  ({min(warm):.1f}-{max(warm):.1f})'
          '  (cache off)')
    within = 'met' if statistics.median(cold) <= 500 else 'NOT met'
    print(f'  target within 500 ms: {within}')
    print('  on the way, fresh browser (median ms): ' +
          ', '.join(f'{name} {statistics.median(s[i] for s in steps):.0f}' for i, name in enumerate(STEPS)))


def keystrokes(server, keys):
    with browser.chromium() as driver:
        browser.open_page(driver, server.url('index.html'))
        driver.execute_async_script(TYPING, 'Philar', 200)  # the engine warms up
        print(f'One keystroke in the level field, recalculation and redraw, ms ({keys} a character):')
        medians = []
        for character in ('Philar', 'Kitara', 'Destino', 'Sadad'):
            taken = sorted(driver.execute_async_script(TYPING, character, keys))
            medians.append(statistics.median(taken))
            print(f'  {character:9} median {medians[-1]:5.2f}  90% {taken[int(len(taken) * 0.9)]:5.2f}'
                  f'  slowest {taken[-1]:5.2f}')
        within = 'met' if max(medians) <= 2 else 'NOT met'
        print(f'  target within 2 ms: {within}')
        runs = sorted(driver.execute_async_script(TIMED, 'progression', [1, 600], 20))
        print(f'The progression over levels 1-600 (the Progression page), median of 20: '
              f'{statistics.median(runs):.1f} ms')


def planner(server):
    with browser.chromium() as driver:
        browser.open_page(driver, server.url('index.html'))
        for name, value in (('Edit30', '600'), ('Edit17', '100')):
            field = driver.find_element('id', name)
            field.clear()
            field.send_keys(value)
        print('The planner on a level-600 sheet with 100 power pellets, asked from the page (median of 5, ms):')
        slowest = 0
        for goal in PLANNED:
            runs = sorted(driver.execute_async_script(TIMED, 'plan', [goal], 5))
            slowest = max(slowest, statistics.median(runs))
            print(f'  {goal:50} {statistics.median(runs):7.1f}  ({runs[0]:.1f}-{runs[-1]:.1f})')
        print(f'  target within 100 ms: {"met" if slowest <= 100 else "NOT met"}')
        for name, value in (('ComboBox1', 'Kitara'), ('Edit30', '1'), ('Edit17', '4397')):
            field = driver.find_element('id', name)
            field.clear()
            field.send_keys(value)
        runs = driver.execute_async_script(CANCELLED, SLOW, 10)
        print('Cancel during a search of minutes (every level, 10,000 points, 64 constraints; median of 10, ms):')
        for i, what in enumerate(('the search ended', 'a keystroke after it answered',
                                  'a Find after it answered (the planner started again)')):
            taken = sorted(run[i] for run in runs)
            print(f'  {what:52} {statistics.median(taken):7.1f}  ({taken[0]:.1f}-{taken[-1]:.1f})')
        typed = statistics.median(run[1] for run in runs)
        print(f'  target: the keystroke within 50 ms: {"met" if typed <= 50 else "NOT met"}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--loads', type=int, default=7)
    parser.add_argument('--keys', type=int, default=600)
    parser.add_argument('--planner-only', action='store_true', help="only the planner's figures")
    args = parser.parse_args()
    sizes(args.site)
    with browser.SiteServer(args.site) as server:
        if not args.planner_only:
            first_figures(server, args.loads)
            keystrokes(server, args.keys)
        planner(server)


if __name__ == '__main__':
    main()
