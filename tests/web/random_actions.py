# SPDX-License-Identifier: GPL-3.0-or-later
"""Seeded random scripts of vanthir-sheet's actions, over every kind of action and control that the
page can send: typing, clicks, the paper doll, the menus, the chart, codes, the reference, undo."""
import random

# Points on and around the paper doll's positions, and a few off them.
DOLL_SPOTS = [(120, 27), (120, 81), (120, 130), (120, 194), (120, 278), (204, 183), (30, 181),
              (165, 185), (72, 52), (50, 92), (30, 132), (70, 182), (104, 11), (103, 11), (136, 43),
              (5, 5), (230, 314), (-3, 40), (240, 330)]

LEVELS = ['1', '40', '45', '85', '95', '150', '400', '455', '505', '520', '545', '555', '575', '600',
          '620', '650', '700', '0', '-7', '', 'abc', ' 12x', '2147483647', '99999999999']
NUMBERS = ['0', '1', '2', '3', '5', '12', '40', '-1', '', 'x', '100', '2147483647', ' 7']
BASES = ['0', '5', '10', '40', '100', '105', '106', '255', '-20', '', 'q']
CHARACTERS = ['Vuduz', 'Canon', 'Destino', 'Jarexx', 'Kitara', 'Lavita', 'Lunarena', 'Philar', 'Sadad',
              'kitara', 'SADAD', 'Nobody', '', 'Zo\u00eb', 'Euro \u20ac']


def random_script(seed, codes, wiring, length=None):
    """The actions of one script, as vanthir-sheet's arguments. `codes` are valid build codes to
    paste and compare with; `wiring` names the fields, controls and menus."""
    rng = random.Random(seed)
    fields = [f['name'] for f in wiring['fields']] + [f['control'] for f in wiring['fields']]
    clicks = [c['name'] for c in wiring['clicks']]
    menus = [m['name'] for m in wiring['menus']]

    def type_action():
        name = rng.choice(['Level'] * 6 + ['Character'] * 3 + ['PowerPellets'] * 2 + ['AllocStr', 'AllocSpr',
                           'AllocDex', 'AllocPow', 'BaseStr', 'BaseSpr', 'BaseDex', 'BasePow'] + fields)
        if name in ('Level', 'Edit30'):
            text = rng.choice(LEVELS)
        elif name in ('Character', 'ComboBox1'):
            text = rng.choice(CHARACTERS)
        elif name.startswith('Base') or name in ('Edit5', 'Edit6', 'Edit7', 'Edit8'):
            text = rng.choice(BASES)
        else:
            text = rng.choice(NUMBERS)
        return ['--type', f'{name}={text}']

    def doll_action():
        x, y = rng.choice(DOLL_SPOTS)
        x += rng.randint(-2, 2)
        y += rng.randint(-2, 2)
        kind = rng.choice(['--doll'] * 3 + ['--hover'] * 3 + ['--doll-right'])
        return [kind, f'{x},{y}']

    def code_action():
        kind = rng.choice(['--paste', '--paste', '--compare-code'])
        code = rng.choice(codes)
        damage = rng.random()
        if damage < 0.25:
            spot = rng.randrange(5, len(code))
            code = code[:spot] + rng.choice('AbZ9-_') + code[spot + 1:]  # most likely a bad checksum
        elif damage < 0.35:
            code = ' ' + code[:20] + '\n' + code[20:] + ' '  # blanks anywhere are ignored
        elif damage < 0.4:
            code = 'VTH2' + code[4:]
        return [kind, code]

    makers = [
        (type_action, 30),
        (lambda: ['--click', rng.choice(clicks)], 22),
        (doll_action, 14),
        (lambda: ['--menu', f'{rng.choice(menus)}={rng.choice([0, 1, 2, 3, 4, 4, 10, 11, -1, 7])}'], 8),
        (lambda: ['--chart'], 4),
        (lambda: ['--recalc'], 3),
        (code_action, 5),
        (lambda: [rng.choice(['--pin', '--unpin'])], 3),
        (lambda: ['--undo'], 5),
        (lambda: ['--redo'], 3),
        (lambda: [rng.choice(['--open', '--compare']), 'no-such-build.vth'], 1),
    ]
    total = sum(weight for _, weight in makers)
    script = []
    for _ in range(length or rng.randint(8, 40)):
        pick = rng.uniform(0, total)
        for make, weight in makers:
            pick -= weight
            if pick <= 0:
                script += make()
                break
    return script
