// SPDX-License-Identifier: GPL-3.0-or-later
// The one-hit chart page: the skill buttons, a bar per monster with the damage of one hit against
// its hit points (green where one hit kills it), the summary above them, and the status bar with
// the hint of the bar under the pointer. Each bar offers "Plan to one-hit" its monster: its context
// menu (a right click, a finger held, the menu key or Shift+F10 on the focused bar), and on a touch
// screen the control a tap on the bar shows under the bars.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  const figure = page.figure;
  let chartBarHover = -1;
  const kHold = 500; // milliseconds a finger stays down to open a bar's menu
  let holding = 0;

  function buildChart() {
    const wiring = page.wiring();
    const bars = $('bars');
    // The window's columns and rows, which a narrow screen lets go of.
    const columns = [...new Set(wiring.chartBars.map((b) => b.x))].sort((a, b) => a - b);
    const rows = [...new Set(wiring.chartBars.map((b) => b.y))].sort((a, b) => a - b);
    for (let i = 0; i < wiring.chartBars.length; ++i) {
      const row = document.createElement('div');
      row.className = 'bar';
      row.id = 'ProgressBar' + (i + 1);
      row.setAttribute('role', 'meter');
      row.setAttribute('aria-valuemin', '0');
      row.style.setProperty('--column', columns.indexOf(wiring.chartBars[i].x) + 1);
      row.style.setProperty('--row', rows.indexOf(wiring.chartBars[i].y) + 1);
      row.innerHTML =
        '<span class="name"></span><span class="track"><span class="fill"></span></span><span class="damage"></span>';
      row.addEventListener('pointermove', () => {
        chartBarHover = i;
        showChartStatus();
      });
      row.addEventListener('pointerleave', () => {
        chartBarHover = -1;
        showChartStatus();
      });
      // The bars are one tab stop: the arrow keys go from bar to bar, Home and End to the first and
      // last.
      row.tabIndex = i === 0 ? 0 : -1;
      row.addEventListener('focus', () => {
        for (const other of bars.children)
          other.tabIndex = other === row ? 0 : -1;
      });
      row.addEventListener('keydown', (e) => {
        if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
          e.preventDefault();
          const box = row.getBoundingClientRect();
          offerPlan(i, box.left + 104, box.bottom, row);
          return;
        }
        const count = bars.children.length;
        const to = { ArrowDown: i + 1, ArrowRight: i + 1, ArrowUp: i - 1, ArrowLeft: i - 1, Home: 0, End: count - 1 }[e.key];
        if (to !== undefined) {
          e.preventDefault();
          bars.children[(to + count) % count].focus();
        }
      });
      row.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        offerPlan(i, e.clientX, e.clientY, row);
      });
      // A finger held still offers the plan on every browser (not all of them open a context menu
      // for it); a tap shows the bar's control under the bars; the mouse's click does nothing.
      row.addEventListener('pointerdown', (e) => {
        clearTimeout(holding);
        if (e.pointerType === 'touch')
          holding = setTimeout(() => offerPlan(i, e.clientX, e.clientY, row), kHold);
      });
      row.addEventListener('pointercancel', () => clearTimeout(holding));
      row.addEventListener('pointerup', (e) => {
        clearTimeout(holding);
        if (e.pointerType !== 'mouse' && !page.menus.isOpen())
          showBarActions(i);
      });
      bars.append(row);
    }
    $('ChartPlan').addEventListener('click', () => {
      if (barTapped >= 0)
        planOneHit(barTapped);
    });
  }

  const monsterAt = (i) => page.sheet().chart.bars[i].monster;
  const planOneHit = (i) => page.planOneHit(monsterAt(i));
  function offerPlan(i, x, y, opener) {
    const monster = monsterAt(i);
    page.menus.show('PopupPlan', [{ caption: `Plan to one-hit ${monster}`, run: () => planOneHit(i) }], monster, x, y,
                    opener);
  }
  let barTapped = -1;
  function showBarActions(i) {
    barTapped = i;
    $('chartActions').hidden = false;
    $('ChartPlan').textContent = `Plan to one-hit ${monsterAt(i)}`;
  }

  function showChart() {
    const chart = page.sheet().chart;
    for (let i = 0; i < 4; ++i) {
      const radio = $('RadioButton' + (13 + i));
      radio.nextElementSibling.textContent = chart.captions[i];
      radio.parentElement.hidden = !chart.visible[i];
      radio.checked = chart.checked === 13 + i;
    }
    const rows = $('bars').children;
    chart.bars.forEach((bar, i) => {
      const row = rows[i];
      row.firstChild.textContent = bar.monster;
      const share = bar.max > 0 ? Math.min(1, Math.max(0, bar.position / bar.max)) : 0;
      row.querySelector('.fill').style.width = share * 100 + '%';
      row.querySelector('.damage').textContent = `${figure(bar.position)} / ${figure(bar.max)}`;
      row.classList.toggle('kill', kills(chart, bar));
      row.title = bar.hint;
      row.setAttribute('aria-label', bar.monster);
      row.setAttribute('aria-valuemax', String(Math.max(0, bar.max)));
      row.setAttribute('aria-valuenow', String(Math.min(Math.max(0, bar.max), Math.max(0, bar.position))));
      row.setAttribute('aria-valuetext', `${bar.position} of ${bar.max}`);
    });
    showChartSummary(chart);
    showChartStatus();
  }

  // One hit kills a monster when its damage reaches the monster's hit points, the bar's maximum.
  const kills = (chart, bar) => chart.damage >= bar.max;

  // Above the bars: the damage of one hit, and how many of the monsters it kills.
  function showChartSummary(chart) {
    const killed = chart.bars.filter((bar) => kills(chart, bar)).length;
    $('chartDamage').textContent = figure(chart.damage);
    $('chartKills').textContent = `${killed} of ${chart.bars.length}`;
  }

  // The mouse over a bar shows its hint in the status bar, as the window's bars do.
  function showChartStatus() {
    const chart = page.sheet().chart;
    if (!chart)
      return;
    const bar = chart.bars[chartBarHover];
    $('StatusBar2').firstChild.textContent = bar ? bar.hint : chart.status;
  }

  page.started.push(buildChart);
  page.shown.push((doc) => {
    if (page.activeTab() === 'TabSheet2' && doc.chart)
      showChart();
  });
  // The calculator's choice of skill stands, whatever the control did by itself.
  page.clicked.push((control) => {
    if (control.kind === 'SkillButton' && page.sheet().chart)
      showChart();
  });
})();
