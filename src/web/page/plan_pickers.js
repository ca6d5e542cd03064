// SPDX-License-Identifier: GPL-3.0-or-later
// The Planner page's pickers: the objectives one after another ("then"), the constraints and
// "Keep the points already placed", beside the goal's text, each following the other. A picker
// changed writes the goal text; the text typed is read by the core's own parser and the pickers
// show what it read. What a goal may name (terms, skills, monsters) is the core's list.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  const kMostObjectives = 4;

  let terms = null; // {terms, skills, monsters}, once the core has said
  let parts = { objectives: [{ kind: 'max', term: 'BonusPointsLeft' }], constraints: [] };
  let keep = true;

  function element(tag, props = {}, children = []) {
    const e = document.createElement(tag);
    Object.assign(e, props);
    e.append(...children);
    return e;
  }

  function option(value, text, selected) {
    return element('option', { value, textContent: text, selected });
  }

  // The terms a goal may name, the skills this character's chart lacks in a group of their own.
  function termSelect(label, chosen) {
    const select = element('select', { className: 'picker-term' });
    select.setAttribute('aria-label', label);
    const lacking = new Set(terms.skills.filter((s) => !s.onChart).map((s) => s.name));
    const groups = [
      ['Figures', (t) => t.skill === null],
      ["Skills on this character's chart", (t) => t.skill !== null && !lacking.has(t.skill)],
      ["Skills not on this character's chart", (t) => t.skill !== null && lacking.has(t.skill)],
    ];
    for (const [name, holds] of groups) {
      const group = element('optgroup', { label: name });
      for (const t of terms.terms.filter(holds))
        group.append(option(t.term, t.words, t.term === chosen));
      if (group.children.length)
        select.append(group);
    }
    return select;
  }

  function removeButton(label, run) {
    const button = element('button', { type: 'button', textContent: 'Remove', className: 'picker-remove' });
    button.setAttribute('aria-label', `Remove ${label}`);
    button.addEventListener('click', run);
    return button;
  }

  function row(label, controls) {
    const div = element('div', { className: 'picker-row' }, controls);
    div.setAttribute('role', 'group');
    div.setAttribute('aria-label', label);
    return div;
  }

  // The goal text the pickers say, as the core's parser reads it.
  function goalText() {
    const objectives = parts.objectives.map((o) => (o.kind === 'minLevel' ? 'min Level' : `${o.kind} ${o.term}`));
    const constraints = parts.constraints.map((c) =>
      c.kind === 'kill' ? `kill ${c.monster} with ${c.skill}` : `${c.term}${c.kind === 'atMost' ? '<=' : '>='}${c.bound}`);
    if (keep)
      constraints.push('keep');
    return [objectives.join(' then '), ...constraints].join(', ');
  }

  function written() {
    $('PlannerGoal').value = goalText();
    $('PlannerGoalNote').textContent = '';
    render();
  }

  function objectiveRow(o, i) {
    const label = i === 0 ? 'Objective' : `Then objective ${i + 1}`;
    const kind = element('select', { className: 'picker-kind' }, [
      option('max', i === 0 ? 'Most' : 'then most', o.kind === 'max'),
      option('min', i === 0 ? 'Least' : 'then least', o.kind === 'min'),
    ]);
    if (i === 0)
      kind.append(option('minLevel', 'Lowest level', o.kind === 'minLevel'));
    kind.setAttribute('aria-label', `${label}: most, least or lowest level`);
    kind.addEventListener('change', () => {
      o.kind = kind.value;
      if (o.kind !== 'minLevel' && !o.term)
        o.term = 'BonusPointsLeft';
      written();
    });
    const controls = [kind];
    if (o.kind !== 'minLevel') {
      const term = termSelect(`${label}: what`, o.term);
      term.addEventListener('change', () => {
        o.term = term.value;
        written();
      });
      controls.push(term);
    }
    if (i > 0)
      controls.push(removeButton(label.toLowerCase(), () => {
        parts.objectives.splice(i, 1);
        written();
      }));
    return row(label, controls);
  }

  function constraintRow(c, i) {
    const label = `Constraint ${i + 1}`;
    const controls = [];
    if (c.kind === 'kill') {
      const monster = element('select', { className: 'picker-monster' });
      monster.setAttribute('aria-label', `${label}: the monster to one-hit`);
      for (const m of terms.monsters)
        monster.append(option(m.name, `${m.name} (${page.figure(m.hitPoints)} HP)`, m.name === c.monster));
      const skill = element('select', { className: 'picker-skill' });
      skill.setAttribute('aria-label', `${label}: with the skill`);
      for (const s of terms.skills)
        skill.append(option(s.name, s.onChart ? s.name : `${s.name} (not on the chart)`, s.name === c.skill));
      monster.addEventListener('change', () => {
        c.monster = monster.value;
        written();
      });
      skill.addEventListener('change', () => {
        c.skill = skill.value;
        written();
      });
      controls.push(element('span', { textContent: 'One-hit' }), monster, element('span', { textContent: 'with' }), skill);
    } else {
      const term = termSelect(`${label}: what`, c.term);
      const op = element('select', { className: 'picker-op' }, [
        option('atLeast', 'at least', c.kind === 'atLeast'),
        option('atMost', 'at most', c.kind === 'atMost'),
      ]);
      op.setAttribute('aria-label', `${label}: at least or at most`);
      const bound = element('input', {
        type: 'text', inputMode: 'numeric', className: 'picker-bound', value: String(c.bound),
        autocomplete: 'off', spellcheck: false,
      });
      bound.setAttribute('aria-label', `${label}: the bound`);
      term.addEventListener('change', () => {
        c.term = term.value;
        written();
      });
      op.addEventListener('change', () => {
        c.kind = op.value;
        written();
      });
      // The bound's text goes into the goal as typed: the parser reads "30,000" too, and says so
      // at Find when it cannot.
      bound.addEventListener('input', () => {
        c.bound = bound.value.trim();
        $('PlannerGoal').value = goalText();
      });
      controls.push(term, op, bound);
    }
    controls.push(removeButton(label.toLowerCase(), () => {
      parts.constraints.splice(i, 1);
      written();
    }));
    return row(label, controls);
  }

  function render() {
    if (!terms)
      return;
    const focused = document.activeElement;
    const where = focused && $('PlannerPickers').contains(focused) ? focused.getAttribute('aria-label') : null;
    $('PlannerObjectives').replaceChildren(...parts.objectives.map(objectiveRow));
    $('PlannerConstraints').replaceChildren(...parts.constraints.map(constraintRow));
    $('PlannerKeep').checked = keep;
    const then = $('PlannerAddThen');
    then.disabled = parts.objectives.length >= kMostObjectives || parts.objectives[0].kind === 'minLevel';
    // The focus stays on the control it was on (rebuilt as it was), or on the adding button after a
    // remove.
    if (where) {
      const again = [...$('PlannerPickers').querySelectorAll('[aria-label]')].find(
        (e) => e.getAttribute('aria-label') === where);
      (again || $('PlannerAddBound')).focus();
    }
  }

  // The text as the core's parser read it, shown in the pickers; a text it cannot read leaves
  // them as they were, and says why under the field.
  let reads = 0;
  async function textTyped() {
    const text = $('PlannerGoal').value;
    const asked = ++reads;
    const read = await page.calculator.goalParts(text);
    if (asked !== reads)
      return;
    if (read.goalError !== undefined) {
      $('PlannerGoalNote').textContent = `The pickers show the goal last read: ${read.goalError}`;
      return;
    }
    $('PlannerGoalNote').textContent = '';
    keep = read.constraints.some((c) => c.kind === 'keep');
    parts = { objectives: read.objectives, constraints: read.constraints.filter((c) => c.kind !== 'keep') };
    render();
  }

  async function loadTerms() {
    character = page.sheet()?.characterId ?? null;
    terms = await page.calculator.goalTerms();
    await textTyped();
  }

  function add(constraint) {
    parts.constraints.push(constraint);
    written();
    const rows = $('PlannerConstraints').children;
    rows[rows.length - 1].querySelector('select, input').focus();
  }

  $('PlannerGoal').addEventListener('input', () => page.calculator && textTyped());
  $('PlannerKeep').addEventListener('change', () => {
    keep = $('PlannerKeep').checked;
    written();
  });
  $('PlannerAddThen').addEventListener('click', () => {
    parts.objectives.push({ kind: 'max', term: 'HP' });
    written();
    const rows = $('PlannerObjectives').children;
    rows[rows.length - 1].querySelector('select').focus();
  });
  $('PlannerAddBound').addEventListener('click', () => add({ kind: 'atLeast', term: 'HP', bound: 0 }));
  $('PlannerAddKill').addEventListener('click', () => {
    const skill = terms.skills.find((s) => s.onChart) || terms.skills[0];
    add({ kind: 'kill', monster: terms.monsters[0].name, skill: skill.name });
  });

  // The lists follow the character: its chart's skills come first.
  let character = null;
  function sheetShown(doc) {
    const now = doc.characterId;
    if (terms && now !== character) {
      character = now;
      loadTerms();
    }
  }
  page.goalTyped = () => page.calculator && textTyped();
  page.entered.push((tab) => {
    if (tab === 'TabSheet4' && page.calculator && !terms)
      loadTerms();
  });
  page.shown.push(sheetShown);
})();
