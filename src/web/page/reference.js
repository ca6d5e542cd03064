// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the sheet is compared with, as the window's Edit menu has it: Pin as Reference,
// Compare with File... (sheet_files.js reads the file), Compare with Build Code and Clear
// Reference, and the panel beside the paper doll with each figure's difference, the sheet minus
// the reference: gains green, losses red, none blank. The core keeps the reference and works out
// the differences ("comparison" in its document).
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

  const kCompared = ['BonusPointsLeft', 'TotalStr', 'TotalSpr', 'TotalDex', 'TotalPow', 'Attack', 'Defence', 'HP',
                     'MP', 'Weight', 'MagicAttack'];
  const panel = $('ReferencePanel');
  let cells = null; // field name -> its difference
  let shownReference = ''; // the reference the panel shows, to bring a new one into view

  // The rows, named by the fields' labels, and the panel under the paper doll's figures.
  function build() {
    const labels = new Map(page.wiring().fields.map((f) => [f.name, f.label]));
    cells = new Map();
    const rows = $('referenceRows');
    for (const name of kCompared) {
      const label = document.createElement('span');
      label.textContent = labels.get(name);
      const difference = document.createElement('span');
      difference.id = 'Difference' + name;
      rows.append(label, difference);
      cells.set(name, difference);
    }
    const doll = document.querySelector('.doll');
    if (doll)
      doll.append(panel);
  }

  function show(doc) {
    $('ClearReference1').disabled = !doc.comparison;
    if (!doc.comparison) {
      panel.hidden = true;
      shownReference = '';
      return;
    }
    if (!cells)
      build();
    const fields = doc.comparison.reference;
    const who = `${fields.Character}, level ${fields.Level}`;
    $('ReferenceCharacter').textContent = who;
    $('ReferenceCharacter').title = who; // a long name is cut at the panel's edge
    for (const [name, cell] of cells) {
      const d = doc.comparison.delta[name];
      cell.textContent = d === 0 ? '' : d > 0 ? '+' + page.figure(d) : page.figure(d);
      cell.className = d > 0 ? 'gain' : d < 0 ? 'loss' : '';
      // A screen reader hears the difference in words, with what it is of.
      const label = cell.previousElementSibling.textContent;
      cell.setAttribute('aria-label', d === 0 ? `${label}: the same as the reference`
                                             : `${label}: ${d > 0 ? 'plus' : 'minus'} ${page.figure(Math.abs(d))} against the reference`);
    }
    panel.hidden = false;
    // A reference pinned or compared with is brought into view: it lies under the paper doll.
    const reference = JSON.stringify(fields);
    if (reference !== shownReference) {
      shownReference = reference;
      panel.scrollIntoView({ block: 'nearest' });
    }
  }

  function compareWithCode(text) {
    if (page.tooLongForACode(text)) {
      page.showMessage('Not a valid build code', 'Build Code Error');
      return;
    }
    // A value that starts with "--" would read as an option; a code's blanks are ignored.
    page.act(['--compare-code', text.startsWith('--') ? ' ' + text : text], 'Build Code Error');
  }

  $('Pin1').addEventListener('click', () => page.calculator && page.act(['--pin']));
  $('ClearReference1').addEventListener('click', () => page.calculator && page.act(['--unpin']));
  $('CompareCode1').addEventListener('click', () => {
    $('compareText').value = '';
    $('compareDialog').showModal();
    $('compareText').focus();
  });
  $('compareDialog').addEventListener('close', () => {
    if ($('compareDialog').returnValue === 'compare' && page.calculator)
      compareWithCode($('compareText').value);
  });
  page.shown.push(show);
})();
