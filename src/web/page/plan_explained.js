// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's answer explained, as the core's report has it (vsc_plan's "explained"): the free
// rings' choices, the points left unspent, each objective's and constraint's value now and planned
// with what a constraint has to spare, the skills the chart lacks, where the next points would
// take the first objective, and for no answer why: each constraint alone, the one to drop, the
// lowest level and the fewest more pellets. Laid out here as text and tables; every figure is the
// core's.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  const kAttributes = ['Strength', 'Spirit', 'Dex', 'Power'];
  const kAllocations = ['AllocStr', 'AllocSpr', 'AllocDex', 'AllocPow'];
  const kSteps = [1, 10, 100];

  const figure = (v) => page.figure(v);
  const plural = (n, word) => `${figure(n)} ${word}${n === 1 ? '' : 's'}`;

  function element(tag, text, className) {
    const e = document.createElement(tag);
    if (text !== undefined)
      e.textContent = text;
    if (className)
      e.className = className;
    return e;
  }

  function table(caption, head, rows) {
    const t = element('table', undefined, 'explained-table');
    t.append(element('caption', caption));
    const tr = document.createElement('tr');
    head.forEach((h, i) => {
      const th = element('th', h);
      th.scope = 'col';
      if (i === 0)
        th.className = 'name';
      tr.append(th);
    });
    t.append(element('thead'));
    t.tHead.append(tr);
    const body = element('tbody');
    for (const cells of rows) {
      const r = document.createElement('tr');
      cells.forEach((c, i) => {
        const cell = element(i === 0 ? 'th' : 'td', c);
        if (i === 0)
          cell.scope = 'row';
        r.append(cell);
      });
      body.append(r);
    }
    t.append(body);
    return t;
  }

  function paragraphs(lines) {
    return lines.map((line) => element('p', line));
  }

  function found(x) {
    const out = [];
    const lines = [];
    x.freeRings.forEach((free, r) => {
      if (!free)
        return;
      const now = kAttributes[x.ringsNow[r] - 1] ?? '?';
      const planned = kAttributes[x.rings[r] - 1] ?? '?';
      lines.push(`Ring ${r + 1}: ${planned}${x.rings[r] === x.ringsNow[r] ? ' (as now)' : ` (was ${now})`}.`);
    });
    const left = x.planned.BonusPointsLeft;
    if (left !== 0)
      lines.push(`${plural(left, 'bonus point')} left unspent: no allocation that spends more meets the goal better.`);
    out.push(...paragraphs(lines));
    return out;
  }

  function terms(x) {
    const out = [];
    if (x.objectives.length)
      out.push(table('Objectives', ['Objective', 'Now', 'Planned'],
        x.objectives.map((o) => [o.words, figure(o.now), o.planned === null ? '' : figure(o.planned)])));
    if (x.constraints.length)
      out.push(table('Constraints', ['Constraint', 'Now', 'Planned', 'To spare'],
        x.constraints.map((c) => [
          `${c.words} (${c.termWords})`,
          figure(c.now),
          c.planned === null ? '' : figure(c.planned),
          c.margin === null ? '' : c.margin === 0 ? 'nothing' : figure(c.margin),
        ])));
    if (x.notOnChart.length)
      out.push(element('p', `Not on this character's chart: ${x.notOnChart.join(', ')}.`));
    return out;
  }

  function nextPoints(x) {
    const next = x.nextPoints;
    if (!next)
      return [];
    return [table(`Where more points would take ${next.words} (now ${figure(next.now)})`,
      ['Attribute', ...kSteps.map((s) => `+${s}`)],
      kAllocations.map((a, i) => [kAttributes[i], ...next[a].map(figure)]))];
  }

  function unmet(x) {
    const u = x.unmet;
    if (!u)
      return [];
    const out = [];
    if (u.alone.length)
      out.push(table('Each constraint alone', ['Constraint', 'Best alone', 'Needs'],
        u.alone.map((a) => [a.words, a.best === null ? 'no allocation settles' : `${a.termWords} ${figure(a.best)}`,
          figure(a.needs)])));
    const lines = [];
    if (u.withoutWords.length === 0)
      lines.push('Leaving out any one constraint is not enough.');
    for (const words of u.withoutWords)
      lines.push(`Drop "${words}" and the rest can be met.`);
    if (!x.minLevel) {
      lines.push(u.fromLevel === null ? 'The goal cannot be met at any level.'
        : `The goal can be met from level ${figure(u.fromLevel)}.`);
      lines.push(u.morePellets === null ? 'No number of more power pellets lets it be met.'
        : `It can be met with ${plural(u.morePellets, 'more power pellet')}.`);
    }
    out.push(...paragraphs(lines));
    return out;
  }

  // The explanation of an answer (none: nothing on show).
  page.showExplained = (answer) => {
    const box = $('PlannerExplained');
    const x = answer && answer.explained;
    box.hidden = !x;
    if (!x) {
      box.replaceChildren();
      return;
    }
    box.replaceChildren(element('h2', x.found ? 'Why this answer' : 'Why no allocation meets the goal'),
      ...(x.found ? found(x) : []), ...terms(x), ...unmet(x), ...nextPoints(x));
  };
})();
