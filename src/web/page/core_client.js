// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the core: the core (WebAssembly) runs on a thread of its own, in
// core_worker.js, and this asks it and hands back its answers as promises.
'use strict';

(() => {
  // A thread of core_worker.js: the page asks, and each answer comes as it is given, in the order
  // asked. `asking` counts the questions not yet answered; `end` stops the thread at once, its
  // questions refused.
  function thread(name) {
    const worker = new Worker('core_worker.js', { name });
    const waiting = new Map();
    let next = 0;
    const refuseAll = (why) => {
      for (const { reject } of waiting.values())
        reject(new Error(why));
      waiting.clear();
    };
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
      refuseAll(e.message || 'the core stopped');
    };
    return {
      asking: () => waiting.size,
      ask: (op, args, transfer = []) =>
        new Promise((resolve, reject) => {
          waiting.set(++next, { resolve, reject });
          worker.postMessage({ id: next, op, args }, transfer);
        }),
      end: () => {
        worker.terminate();
        refuseAll(kCancelled);
      },
    };
  }
  const kCancelled = 'cancelled';

  // The planner's thread: a copy of the core, made from the core's memory for each search, so that
  // it plans for the very sheet the core holds while the core goes on answering. Cancel ends it
  // (nothing else could stop a search in the middle of a call into the WebAssembly) and starts the
  // next one at once, which is ready by the time it is asked.
  function planner(core) {
    let planning = null;
    let cancels = 0;
    const ready = () => planning || (planning = thread('planner'));
    return {
      warm: ready,
      plan: async (goal) => {
        const asked = cancels;
        const memory = await core.ask('memory');
        if (asked !== cancels)
          throw new Error(kCancelled);
        return JSON.parse((await ready().ask('plan', [memory.result, goal], [memory.result.buffer])).result);
      },
      cancel: () => {
        ++cancels;
        if (planning && planning.asking()) {
          planning.end();
          planning = thread('planner');
        }
      },
    };
  }

  function startCore() {
    const core = thread('core');
    const ask = core.ask;
    const searches = planner(core);
    const json = (op, args) => ask(op, args).then((answer) => JSON.parse(answer.result));
    // A sheet's answer: its document, whether Undo and Redo have something to do, the paper doll.
    const sheet = (op, args) =>
      ask(op, args).then(({ result }) => ({ ...result, doc: result.json === null ? null : JSON.parse(result.json) }));
    return {
      asking: core.asking,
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
      // The planner's answer for a goal, the sheet left as it is, from the planner's thread; a search
      // cancelled is refused with cancelled(error). warmPlanner starts that thread beforehand.
      plan: searches.plan,
      // What a goal may name for the sheet ({terms, skills, monsters}), and a goal text read by the
      // planner's own parser ({goal, objectives, constraints} or {goalError}).
      goalTerms: () => json('goalTerms'),
      goalParts: (goal) => json('goalParts', goal),
      cancelPlan: searches.cancel,
      warmPlanner: () => void searches.warm(),
      cancelled: (error) => error.message === kCancelled,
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
