// SPDX-License-Identifier: GPL-3.0-or-later
// The Progression page's gear timeline and items: under the plot, a row per position and a bar per
// run of the same item, with its icon and name where they fit and its levels and figures on hover
// (a formula item's figures are those of the run's first level, settled, as the progression
// computes it); over the plot, the items of the level under the pointer in a tooltip; and
// "Export CSV...", which downloads exactly what vanthir-sheet --progression prints.
'use strict';

(() => {
  const page = window.vanthir;
  const { $, canvasFor } = globalThis.vanthirDom;

  const kPositions = ['Armor', 'Pants', 'Boots', 'Helm', 'Necklace', 'Belt', 'Gloves', 'Ring1', 'Ring2', 'Ring3',
                      'Shield', 'Weapon'];
  const kRowHeight = 14;
  const kTextMargin = 2;
  const canvas = $('GearTimeline');
  const tip = $('timelineTip');
  let progression = null;
  let items = new Map(); // "row:from" -> the run's item and figures, as the core gave them
  const icons = new Map(); // item name -> a canvas with its icon, or null

  // A bar's colour follows its item's name, the same from run to run; neighbouring runs alternate
  // in lightness so that two alike hues still part.
  function barColour(item, run) {
    let hash = 2166136261; // FNV-1a over the name's characters
    for (const c of item)
      hash = Math.imul(hash ^ (c.codePointAt(0) & 0xff), 16777619) >>> 0;
    return `hsl(${hash % 360} 60% ${run % 2 === 0 ? 90 : 82}%)`;
  }

  function icon(item) {
    return icons.get(item) || null;
  }

  // The icons of the items a progression wears, those not fetched before, in one question.
  async function fetchIcons(answer) {
    const worn = kPositions.flatMap((position) => answer.gear[position].map((run) => run.item));
    const missing = [...new Set(worn)].filter((item) => item && !icons.has(item));
    if (!missing.length)
      return;
    const pictures = await page.calculator.icons(missing);
    missing.forEach((item, i) => {
      let picture = null;
      if (pictures[i]) {
        picture = document.createElement('canvas');
        picture.width = pictures[i].width;
        picture.height = pictures[i].height;
        picture.getContext('2d').putImageData(pictures[i], 0, 0);
      }
      icons.set(item, picture);
    });
  }

  // Where level `level` stands across the timeline: as on the plot above it.
  function geometry() {
    const width = canvas.getBoundingClientRect().width || 700;
    const m = page.plotMargin;
    const levels = progression.levels;
    const w = width - m.left - m.right;
    const xOf = (level) => m.left + ((level - levels[0].Level) / Math.max(1, levels.length - 1)) * w;
    return { width, m, w, xOf, levels };
  }

  function draw() {
    if (!progression)
      return;
    const { width, m, xOf } = geometry();
    const height = kRowHeight * kPositions.length;
    const g = canvasFor(canvas, width, height);
    g.font = '10px sans-serif';
    g.textBaseline = 'middle';
    kPositions.forEach((position, row) => {
      const top = row * kRowHeight;
      g.fillStyle = '#222';
      g.textAlign = 'right';
      g.fillText(position, m.left - 4, top + kRowHeight / 2);
      g.strokeStyle = '#ccc';
      g.beginPath();
      g.moveTo(m.left, top + kRowHeight - 0.5);
      g.lineTo(width - m.right, top + kRowHeight - 0.5);
      g.stroke();
      g.textAlign = 'left';
      progression.gear[position].forEach((run, i) => {
        if (!run.item)
          return; // nothing worn: the row stays bare
        const left = xOf(run.from - 0.5);
        const right = xOf(run.to + 0.5);
        const bar = { x: left, y: top + 1, w: Math.max(1, right - left), h: kRowHeight - 2 };
        g.fillStyle = barColour(run.item, i);
        g.fillRect(bar.x, bar.y, bar.w, bar.h);
        g.strokeStyle = 'rgba(0, 0, 0, 0.35)';
        g.strokeRect(bar.x + 0.5, bar.y + 0.5, bar.w - 1, bar.h - 1);
        let room = { x: bar.x + kTextMargin, w: bar.w - 2 * kTextMargin };
        const side = bar.h - 2;
        if (room.w >= side + 18) {
          const picture = icon(run.item);
          if (picture) {
            g.drawImage(picture, room.x, bar.y + 1, side, side);
            room = { x: room.x + side + kTextMargin, w: room.w - side - kTextMargin };
          }
        }
        let name = run.item;
        while (name.length > 2 && g.measureText(name).width > room.w)
          name = name.slice(0, -2) + '…';
        if (g.measureText(name).width <= room.w && (name.length >= 3 || name === run.item)) {
          g.fillStyle = '#000';
          g.fillText(name, room.x, top + kRowHeight / 2);
        }
      });
    });
    // The sheet's own level, dashed, as on the plot.
    const own = Number(page.sheet().fields.Level.trim());
    const levels = progression.levels;
    if (Number.isInteger(own) && own >= levels[0].Level && own <= levels[levels.length - 1].Level) {
      g.setLineDash([4, 4]);
      g.strokeStyle = '#1e1e8c';
      g.beginPath();
      g.moveTo(xOf(own), 0);
      g.lineTo(xOf(own), height);
      g.stroke();
      g.setLineDash([]);
    }
  }

  // The run under the pointer: its row and run, or null.
  function runAt(e) {
    if (!progression)
      return null;
    const box = canvas.getBoundingClientRect();
    const row = Math.floor((e.clientY - box.top) / kRowHeight);
    if (row < 0 || row >= kPositions.length)
      return null;
    const { m, w, levels } = geometry();
    const level = levels[0].Level + Math.round(((e.clientX - box.left - m.left) / w) * (levels.length - 1));
    if (level < levels[0].Level || level > levels[levels.length - 1].Level)
      return null;
    const run = progression.gear[kPositions[row]].find((r) => r.from <= level && level <= r.to);
    return run ? { row, run } : null;
  }

  // "Helm: Iron Cap", its levels, then its figures, as the window's timeline says it.
  async function hintOf({ row, run }) {
    const position = kPositions[row];
    const levels = run.from === run.to ? `Level ${run.from}` : `Levels ${run.from}-${run.to}`;
    if (!run.item)
      return `${position}: nothing\n${levels}`;
    const key = `${row}:${run.from}`;
    if (!items.has(key))
      items.set(key, page.calculator.gearItem(row, run.from).catch(() => null));
    const item = await items.get(key);
    let text = `${position}: ${run.item}\n${levels}`;
    if (item && item.name === run.item && item.figures.length)
      text += '\n' + item.figures.map((f) => `${f.label} ${f.value}`).join(', ');
    return text;
  }

  function showTip(text, e) {
    if (!text) {
      tip.hidden = true;
      return;
    }
    tip.textContent = text;
    tip.hidden = false;
    const box = tip.getBoundingClientRect();
    tip.style.left = Math.max(0, Math.min(e.clientX + 14, innerWidth - box.width - 4)) + 'px';
    tip.style.top = Math.max(0, Math.min(e.clientY + 18, innerHeight - box.height - 4)) + 'px';
  }

  // The items of the level under the pointer on the plot.
  function itemsAt(level) {
    const l = progression && progression.levels.find((x) => x.Level === level);
    if (!l)
      return '';
    return [`Level ${level}`, ...kPositions.map((p) => `${p}: ${l.items[p] || '-'}`)].join('\n');
  }

  async function exportCsv() {
    const bytes = await page.calculator.progressionCsv(1, 600);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/csv' }));
    link.download = 'progression.csv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The run under the pointer: its hint is shown once the core has told the item's figures, if
  // the pointer is still there.
  let pointed = null;
  canvas.addEventListener('pointermove', async (e) => {
    const found = runAt(e);
    const key = found && `${found.row}:${found.run.from}`;
    pointed = key;
    const text = found && (await hintOf(found));
    if (pointed === key)
      showTip(text, e);
  });
  canvas.addEventListener('pointerleave', () => {
    pointed = null;
    tip.hidden = true;
  });
  const plot = $('plot');
  plot.addEventListener('pointermove', (e) => showTip(itemsAt(page.plotLevelAt(e)), e));
  plot.addEventListener('pointerleave', () => {
    tip.hidden = true;
  });
  $('ExportCsv').addEventListener('click', () => page.calculator && exportCsv());

  // Under the plot, on the Progression page.
  const extras = $('progressionExtras');
  const progressionPage = $('page3');
  if (progressionPage)
    progressionPage.append(extras);
  extras.hidden = false;
  page.progressed.push(async (answer) => {
    progression = answer;
    items = new Map();
    draw();
    await fetchIcons(answer);
    if (progression === answer)
      draw(); // now with the icons
  });
  page.entered.push(() => {
    tip.hidden = true;
  });
  window.addEventListener('resize', draw);
})();
