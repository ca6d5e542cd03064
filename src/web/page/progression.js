// SPDX-License-Identifier: GPL-3.0-or-later
// The Progression page's plot: the sheet's figures from level 1 to 600 (the figures to draw picked
// above it, on a linear or logarithmic axis), the levels whose points run short shaded, those that
// did not settle ticked, the sheet's own level dashed, and the figures and items of the level under
// the pointer beneath it; a click types that level. The gear timeline (timeline.js) lies under it,
// level for level.
'use strict';

(() => {
  const page = window.vanthir;
  const { $, canvasFor } = globalThis.vanthirDom;
  const figure = page.figure;

  const kPlotted = [
    { name: 'Attack', colour: '#c62828', on: true },
    { name: 'Defence', colour: '#1565c0', on: true },
    { name: 'HP', colour: '#256b29', on: true },
    { name: 'MP', colour: '#6a1b9a', on: true },
    { name: 'MagicAttack', label: 'Magic Attack', colour: '#a84300', on: true },
    { name: 'Weight', colour: '#5d4037', on: false },
  ];
  let progression = null; // levels 1 to 600 of the sheet as it stands
  let progressionTimer = 0;
  let plotPointer = null;

  function buildPlotControls() {
    const box = $('plotFigures');
    for (const figure of kPlotted) {
      const label = document.createElement('label');
      const check = document.createElement('input');
      check.type = 'checkbox';
      check.checked = figure.on;
      check.addEventListener('change', () => {
        figure.on = check.checked;
        drawPlot();
      });
      const swatch = document.createElement('span');
      swatch.textContent = figure.label || figure.name;
      swatch.style.color = figure.colour;
      label.append(check, swatch);
      box.append(label);
    }
    $('plotLog').addEventListener('change', drawPlot);
    const plot = $('plot');
    plot.addEventListener('pointermove', (e) => {
      plotPointer = e;
      drawPlot();
    });
    plot.addEventListener('pointerleave', () => {
      plotPointer = null;
      drawPlot();
    });
    plot.addEventListener('click', (e) => {
      const level = levelAt(e);
      if (level !== null)
        page.act(['--type', `Level=${level}`]);
    });
  }

  // The progression is work of some milliseconds: it waits until the event's redraw is done.
  function scheduleProgression() {
    clearTimeout(progressionTimer);
    progressionTimer = setTimeout(async () => {
      const answer = await page.calculator.progression(1, 600);
      progressionTimer = 0;
      if (answer.levels) {
        progression = answer;
        drawPlot();
        for (const then of page.progressed)
          then(answer);
      }
    }, 30);
  }

  // The smallest of 1, 2 or 5 times a power of ten that is at least `rough`.
  function roundStep(rough) {
    const ten = 10 ** Math.floor(Math.log10(rough));
    return [1, 2, 5, 10].map((k) => k * ten).find((k) => k >= rough * 0.999);
  }
  // The figures an axis from `low` to `high` is labelled at: on a linear axis every step of a round
  // size, on a logarithmic one the powers of ten (with 2 and 5 times them when few).
  function axisSteps(low, high, log) {
    const steps = [];
    if (log) {
      for (const ks of [[1], [1, 2, 5]]) {
        steps.length = 0;
        for (let ten = 10 ** Math.floor(Math.log10(low)); ten <= high; ten *= 10)
          for (const k of ks)
            if (k * ten >= low && k * ten <= high)
              steps.push(k * ten);
        if (steps.length >= 3)
          break;
      }
      return steps;
    }
    const step = Math.max(1, roundStep((high - low) / 5));
    for (let v = Math.ceil(low / step) * step; v <= high; v += step)
      steps.push(v);
    return steps;
  }

  const plotMargin = { left: 64, right: 12, top: 12, bottom: 28 };
  function levelAt(e) {
    if (!progression)
      return null;
    const plot = $('plot');
    const box = plot.getBoundingClientRect();
    const x = e.clientX - box.left;
    const levels = progression.levels;
    const inner = box.width - plotMargin.left - plotMargin.right;
    const i = Math.round(((x - plotMargin.left) / inner) * (levels.length - 1));
    return i >= 0 && i < levels.length ? levels[i].Level : null;
  }

  function drawPlot() {
    const plot = $('plot');
    // Drawn at the size it is shown, in the screen's own pixels.
    const shownWidth = plot.getBoundingClientRect().width || 700;
    const W = shownWidth;
    const H = Math.round(Math.min(360, Math.max(220, shownWidth * 0.45)));
    const g = canvasFor(plot, W, H);
    if (!progression)
      return;
    const levels = progression.levels;
    const log = $('plotLog').checked;
    const shown = kPlotted.filter((f) => f.on);
    const scale = (v) => (log ? Math.log10(v) : v);
    let top = log ? 1 : 0;
    let bottom = log ? 0 : 0;
    for (const f of shown)
      for (const l of levels) {
        const v = l[f.name];
        if (log && v <= 0)
          continue;
        top = Math.max(top, scale(v));
        bottom = Math.min(bottom, scale(v));
      }
    if (top === bottom)
      top = bottom + 1;
    const m = plotMargin;
    const w = W - m.left - m.right;
    const h = H - m.top - m.bottom;
    const xOf = (i) => m.left + (i / Math.max(1, levels.length - 1)) * w;
    const yOf = (v) => m.top + h - ((scale(v) - bottom) / (top - bottom)) * h;

    // Levels whose bonus points run short, shaded; levels that did not settle, ticked in red.
    g.fillStyle = 'rgba(255, 0, 0, 0.08)';
    levels.forEach((l, i) => {
      if (l.BonusPointsLeft < 0)
        g.fillRect(xOf(i) - w / levels.length / 2, m.top, w / levels.length + 0.5, h);
    });
    g.fillStyle = '#d00';
    levels.forEach((l, i) => {
      if (!l.settled)
        g.fillRect(xOf(i), m.top + h, 1, 5);
    });

    // Axes, labelled at round figures: 1, 2 or 5 times a power of ten, three to six of them.
    g.strokeStyle = '#888';
    g.fillStyle = '#333';
    g.font = '11px sans-serif';
    g.strokeRect(m.left, m.top, w, h);
    for (const v of axisSteps(log ? 10 ** bottom : bottom, log ? 10 ** top : top, log))
      g.fillText(figure(v), 4, yOf(v) + 4);
    for (const level of [1, 100, 200, 300, 400, 500, 600]) {
      const i = levels.findIndex((l) => l.Level === level);
      if (i >= 0)
        g.fillText(String(level), xOf(i) - 8, H - 8);
    }

    for (const f of shown) {
      g.strokeStyle = f.colour;
      g.lineWidth = 1.5;
      g.beginPath();
      let drawing = false;
      levels.forEach((l, i) => {
        const v = l[f.name];
        if (log && v <= 0) {
          drawing = false; // left out of its line on the logarithmic axis
          return;
        }
        if (drawing)
          g.lineTo(xOf(i), yOf(v));
        else
          g.moveTo(xOf(i), yOf(v));
        drawing = true;
      });
      g.stroke();
    }

    // The sheet's own level, dashed.
    const own = levels.findIndex((l) => String(l.Level) === page.sheet().fields.Level.trim());
    if (own >= 0) {
      g.setLineDash([4, 4]);
      g.strokeStyle = '#000';
      g.lineWidth = 1;
      g.beginPath();
      g.moveTo(xOf(own), m.top);
      g.lineTo(xOf(own), m.top + h);
      g.stroke();
      g.setLineDash([]);
    }

    const at = plotPointer ? levelAt(plotPointer) : null;
    const l = at === null ? levels[own >= 0 ? own : 0] : levels.find((x) => x.Level === at);
    if (at !== null) {
      const i = levels.indexOf(l);
      g.strokeStyle = 'rgba(0,0,0,0.35)';
      g.beginPath();
      g.moveTo(xOf(i), m.top);
      g.lineTo(xOf(i), m.top + h);
      g.stroke();
    }
    $('plotReadout').textContent =
      `Level ${l.Level}: ` +
      kPlotted.map((f) => `${f.label || f.name} ${figure(l[f.name])}`).join(', ') +
      `, bonus points left ${figure(l.BonusPointsLeft)}` +
      (l.settled ? '' : ' (not settled)');
    $('plotItems').textContent = Object.entries(l.items)
      .filter(([, name]) => name)
      .map(([position, name]) => `${position}: ${name}`)
      .join(' · ');
  }

  // For the gear timeline: the plot's margins, and the level under the pointer (or null).
  page.plotMargin = plotMargin;
  page.plotLevelAt = levelAt;
  page.wired.push(buildPlotControls);
  page.shown.push(() => {
    if (page.activeTab() === 'TabSheet3')
      scheduleProgression();
  });
  page.entered.push((id) => {
    if (id === 'TabSheet3')
      scheduleProgression();
  });
  page.busy.push(() => progressionTimer !== 0);
})();
