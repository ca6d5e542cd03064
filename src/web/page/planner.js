// SPDX-License-Identifier: GPL-3.0-or-later
// The Planner page: a goal as vanthir-sheet --optimize takes it, "Find" asks the core's planner
// about the sheet as it stands, the answer shows the allocations, the figures now and planned with
// their differences and the monsters newly one-hit, and "Apply" runs the very --optimize event,
// one undo step. An answer found for a sheet that has changed since is not applied.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

  let answer = null; // the answer on show
  let plannedFor = null; // the sheet it was found for
  let current = false; // whether the sheet is still that one
  let applying = false;

  // The sheet as the planner reads it: everything but the hint, the messages and the comparison.
  function sheetKey(doc) {
    const { hint, errors, comparison, ...sheet } = doc;
    return JSON.stringify(sheet);
  }

  const signed = (v) => (v > 0 ? '+' + page.figure(v) : page.figure(v));

  function setStatus(words, problem) {
    const status = $('PlannerStatus');
    status.textContent = words;
    status.classList.toggle('problem', problem);
  }

  function showAnswer() {
    const table = $('PlannerFigures');
    const body = table.tBodies[0];
    body.replaceChildren();
    table.hidden = true;
    const kills = $('PlannerNewKills');
    kills.textContent = '';
    kills.hidden = true;
    $('PlannerApply').disabled = true;
    if (!answer)
      return;
    if (answer.goalError !== undefined) {
      setStatus(answer.goalError, true);
      return;
    }
    // The sentences are the core's, worded as the window words them.
    kills.textContent = answer.aside;
    kills.hidden = !answer.aside;
    if (answer.status !== 'found') {
      setStatus(answer.message, true);
      return;
    }

    let status = answer.summary;
    if (!current)
      status += ' The sheet has changed since: Find again to plan for it.';
    setStatus(status, false);

    for (const row of answer.rows) {
      const tr = document.createElement('tr');
      const change = row.change === null ? '' : signed(row.change);
      for (const text of [row.name, page.figure(row.now), page.figure(row.planned), change]) {
        const td = document.createElement('td');
        td.textContent = text;
        tr.append(td);
      }
      if (row.change)
        tr.lastChild.className = row.change > 0 ? 'gain' : 'loss';
      body.append(tr);
    }
    table.hidden = false;
    $('PlannerApply').disabled = !current;
  }

  // The search runs on the core's thread: the page goes on answering meanwhile, and a newer Find
  // replaces an older one.
  let finds = 0;
  async function find() {
    setStatus('Searching...', false);
    const goal = $('PlannerGoal').value;
    const asked = ++finds;
    await page.answered(); // the plan is for the sheet as the page shows it
    const key = sheetKey(page.sheet());
    let found;
    try {
      found = await page.calculator.plan(goal);
    } catch (error) {
      found = { goalError: String(error.message) };
    }
    if (asked !== finds)
      return;
    answer = found;
    plannedFor = key;
    current = sheetKey(page.sheet()) === key;
    showAnswer();
  }

  async function apply() {
    if (!answer || answer.status !== 'found' || !current)
      return;
    applying = true;
    // A goal never starts with "--": it is the objective's word first.
    await page.act(['--optimize', answer.goal]);
    applying = false;
    current = false;
    $('PlannerApply').disabled = true;
    setStatus($('PlannerStatus').textContent + ' Applied.', false);
  }

  function sheetShown(doc) {
    if (!current || sheetKey(doc) === plannedFor)
      return;
    current = false;
    $('PlannerApply').disabled = true;
    if (!applying)
      setStatus($('PlannerStatus').textContent + ' The sheet has changed since: Find again to plan for it.', false);
  }

  $('plannerForm').addEventListener('submit', (e) => {
    e.preventDefault();
    if (page.calculator)
      find();
  });
  $('PlannerApply').addEventListener('click', apply);
  page.shown.push(sheetShown);
})();
