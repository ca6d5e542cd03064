// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo: their buttons (greyed when they have nothing to do), Ctrl+Z and Ctrl+Y (also
// Ctrl+Shift+Z), and the browser's own undo of a field's text, which is the sheet's.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

  // Undo or Redo, also from a field: a base field's text typed and not yet taken is what Undo takes
  // back first.
  function undoOrRedo(undo, field = null) {
    if (undo && field && page.fields.dropTyping(field))
      return;
    page.act([undo ? '--undo' : '--redo']);
  }

  function showUndoState({ canUndo, canRedo }) {
    $('Undo1').disabled = !canUndo;
    $('Redo1').disabled = !canRedo;
  }

  function wireUndo() {
    $('Undo1').addEventListener('click', () => undoOrRedo(true));
    $('Redo1').addEventListener('click', () => undoOrRedo(false));
    // The keys are the sheet's Undo and Redo in its fields too, never the field's own undo of its
    // text; a text box of a dialog keeps its own.
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey || e.target instanceof HTMLTextAreaElement)
        return;
      const field = page.fields.holds(e.target) ? e.target : null;
      if (e.target instanceof HTMLInputElement && !field && !e.target.type.match(/^(radio|checkbox)$/))
        return;
      // Shift or Caps Lock makes the letter a capital one.
      const key = e.key.toLowerCase();
      if (key === 'z' && !e.shiftKey) {
        e.preventDefault();
        undoOrRedo(true, field);
      } else if (key === 'y' || (key === 'z' && e.shiftKey)) {
        e.preventDefault();
        undoOrRedo(false, field);
      }
    });
    // The browser's own undo of a field's text (from its context menu) is the sheet's.
    document.addEventListener('beforeinput', (e) => {
      if ((e.inputType === 'historyUndo' || e.inputType === 'historyRedo') && page.fields.holds(e.target)) {
        e.preventDefault();
        undoOrRedo(e.inputType === 'historyUndo', e.target);
      }
    });
  }

  page.wired.push(wireUndo);
  page.undoable.push(showUndoState);
})();
