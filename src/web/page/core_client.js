// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the core: the core (WebAssembly) runs on a thread of its own, in
// core_worker.js, and this asks it and hands back its answers as promises.
'use strict';

(() => {
  // The core runs on a thread of its own (core_worker.js): the page asks, and shows each answer as
  // it comes, in the order asked. `asking` counts the questions not yet answered.
  function startCore() {
    const worker = new Worker('core_worker.js');
    const waiting = new Map();
    let next = 0;
    worker.onmessage = ({ data }) => {
      const { resolve, reject } = waiting.get(data.id);
      waiting.delete(data.id);
      if (data.error !== undefined)
        reject(new Error(data.error));
      else
        resolve(data);
    };
    worker.onerror = (e) => {
      e.preventDefault();
      for (const { reject } of waiting.values())
        reject(new Error(e.message || 'the core stopped'));
      waiting.clear();
    };
    const ask = (op, args) =>
      new Promise((resolve, reject) => {
        waiting.set(++next, { resolve, reject });
        worker.postMessage({ id: next, op, args });
      });
    const json = (op, args) => ask(op, args).then((answer) => JSON.parse(answer.result));
    // A sheet's answer: its document, whether Undo and Redo have something to do, the paper doll.
    const sheet = (op, args) =>
      ask(op, args).then(({ result }) => ({ ...result, doc: result.json === null ? null : JSON.parse(result.json) }));
    return {
      asking: () => waiting.size,
      wiring: () => ask('wiring').then(({ result, dollSize }) => ({ wiring: JSON.parse(result), dollSize })),
      // A new sheet, the window shown, without the paper doll's drawing log, which the page never
      // reads; startWithLog gives vanthir-sheet's own document.
      start: () => sheet('start'),
      startWithLog: () => json('startWithLog'),
      // vanthir-sheet's arguments, such as ['--click', 'Button1'].
      run: (args) => sheet('run', args),
      // One keystroke, ['--type', 'Level=57']: a field's keystrokes make one undo step, which ends
      // with endTyping() or the next event.
      type: (args) => sheet('type', args),
      endTyping: () => sheet('endTyping'),
      // A link's build code, as ['--paste', code] opens it, save that a code that opens starts the
      // history, as a file from outside does.
      openLink: (code) => sheet('openLink', code),
      // Whether the page shows the chart page: the documents carry "chart" only while it does.
      chartShown: (shown) => ask('chartShown', shown),
      // A character file's bytes for --open or --compare; the sheet saved, with the file's bytes.
      runOnFile: (option, bytes) => sheet('runOnFile', [option, bytes]),
      save: () => sheet('save'),
      progression: (first, last) => json('progression', [first, last]),
      // The same as CSV, its bytes as vanthir-sheet --progression writes them.
      progressionCsv: (first, last) => ask('progressionCsv', [first, last]).then(({ result }) => result),
      // The planner's answer for a goal, the sheet left as it is.
      plan: (goal) => json('plan', goal),
      // What a click or a menu item (one action) would change, in words.
      preview: (args) => json('preview', args),
      // The item a run of the gear timeline wears, and items' icons (ImageData, or null).
      gearItem: (row, level) => json('gearItem', [row, level]),
      icons: (items) =>
        ask('icons', items).then(({ result }) =>
          result.map((icon) => icon && new ImageData(new Uint8ClampedArray(icon.pixels.buffer), icon.width, icon.height))),
    };
  }

  globalThis.vanthirCore = { start: startCore };
})();
