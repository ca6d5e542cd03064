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
  let appliedAs = null; // the sheet its Apply made
  let shown = null; // the document on show

  // The sheet as the planner reads it: everything but the hint, the messages and the comparison,
  // and the chart, which the documents carry only while the chart page is shown (the chart's own
  // figures follow from the rest).
  function sheetKey(doc) {
    const { hint, errors, comparison, chart, ...sheet } = doc;
    return JSON.stringify(sheet);
  }

  const signed = (v) => (v > 0 ? '+' + page.figure(v) : page.figure(v));

  function setStatus(words, problem) {
    const status = $('PlannerStatus');
    status.textContent = words;
    status.classList.toggle('problem', problem);
  }

  // What the page says of the answer follows the sheet: Apply applies it only to the very sheet it
  // was found for (after Undo of its Apply too), "Applied." stands while the sheet is the one its
  // Apply made, and any other sheet is one the answer was not found for.
  function sayWhereTheSheetIs() {
    if (!answer || answer.goalError !== undefined || searching)
      return;
    const key = sheetKey(shown);
    const current = key === plannedFor;
    const applied = key === appliedAs;
    const found = answer.status === 'found';
    let words = found ? answer.summary : answer.message;
    if (applied)
      words += ' Applied.';
    else if (!current)
      words += (/[.!?]$/.test(words) ? '' : '.') + ' The sheet has changed since: Find again to plan for it.';
    setStatus(words, !found);
    $('PlannerApply').disabled = !(found && current && !applied);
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
    page.showExplained(answer);
    if (!answer)
      return;
    if (answer.goalError !== undefined) {
      setStatus(answer.goalError, true);
      return;
    }
    // The sentences are the core's, worded as the window words them.
    kills.textContent = answer.aside;
    kills.hidden = !answer.aside;
    sayWhereTheSheetIs();
    if (answer.status !== 'found')
      return;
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
  }

  // The search runs on the planner's thread: the page goes on answering meanwhile. A newer Find
  // ends the search before it, as Cancel does; a search that has not answered after a moment
  // offers Cancel, as the window's does.
  const kSlowSearch = 100; // milliseconds
  let finds = 0;
  let searching = false;
  let slow = 0;
  function searchEnded() {
    searching = false;
    clearTimeout(slow);
    const cancel = $('PlannerCancel');
    if (cancel.contains(document.activeElement))
      $('PlannerFind').focus();
    cancel.hidden = true;
  }
  async function find() {
    const calculator = page.calculator;
    if (searching)
      calculator.cancelPlan();
    const asked = ++finds;
    searching = true;
    clearTimeout(slow);
    slow = setTimeout(() => ($('PlannerCancel').hidden = false), kSlowSearch);
    setStatus('Searching...', false);
    $('PlannerApply').disabled = true; // the answer on show is not the newer goal's
    const goal = $('PlannerGoal').value;
    await page.answered(); // the plan is for the sheet as the page shows it
    const key = sheetKey(page.sheet());
    let found;
    try {
      found = await calculator.plan(goal);
    } catch (error) {
      if (calculator.cancelled(error))
        return;
      found = { goalError: String(error.message) };
    }
    if (asked !== finds)
      return;
    searchEnded();
    answer = found;
    plannedFor = key;
    appliedAs = null;
    shown = page.sheet();
    showAnswer();
  }

  // Cancel ends the search at once: nothing of an older answer stays on show.
  function cancel() {
    if (!searching)
      return;
    ++finds;
    page.calculator.cancelPlan();
    searchEnded();
    answer = null;
    showAnswer();
    setStatus('Cancelled.', false);
  }

  async function apply() {
    if (!answer || answer.status !== 'found' || sheetKey(shown) !== plannedFor)
      return;
    // A goal never starts with "--": it is the objective's word first.
    const made = await page.act(['--optimize', answer.goal]);
    if (made)
      appliedAs = sheetKey(made);
    sayWhereTheSheetIs();
  }

  // (Each document is compared only while an answer is on show.)
  function sheetShown(doc) {
    shown = doc;
    sayWhereTheSheetIs();
  }

  $('plannerForm').addEventListener('submit', (e) => {
    e.preventDefault();
    if (page.calculator)
      find();
  });
  $('PlannerApply').addEventListener('click', apply);
  $('PlannerCancel').addEventListener('click', cancel);
  $('plannerForm').addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && searching) {
      e.stopPropagation();
      cancel();
    }
  });
  // "Plan to one-hit" a monster of the chart: the fewest points that one-hit it with the chart's
  // skill, found at once, as the window's chart offers it.
  page.planOneHit = (monster) => {
    const chart = page.sheet().chart;
    // The checked skill button's caption (the nearest button's when the check is on none).
    const skill = chart.captions[Math.min(3, Math.max(0, chart.checked - 13))];
    page.showTab('TabSheet4');
    $('PlannerGoal').value = `max BonusPointsLeft, kill ${monster} with ${skill}`;
    page.goalTyped();
    // The focus comes to Find, which does not bring up a phone's keyboard as the goal field would.
    $('PlannerFind').focus();
    find();
  };
  page.entered.push((tab) => tab === 'TabSheet4' && page.calculator?.warmPlanner());
  page.shown.push(sheetShown);
})();
