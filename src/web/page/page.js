// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator in a browser. The page is a view, as the window is: every user event becomes one
// of vanthir-sheet's actions, the core (WebAssembly) runs it, and the page shows the JSON document
// that comes back. The page never computes a figure. Its controls are found by the wiring table's
// names (the window's object names), which the core hands over.
//
// This script sends the events and takes the answers; each part of the page (the fields, the
// paper doll, the chart, ...) is a script of its own that shows its share of each document, and
// they meet in window.vanthir.
'use strict';

(() => {
  const figure = globalThis.vanthirFigure; // figures.js: "15052" as "15,052"

  const nextTask = () =>
    globalThis.scheduler?.yield ? scheduler.yield() : new Promise((resolve) => setTimeout(resolve, 0));
  // The page as the HTML draws it is painted before the core's answers are shown; a page opened in
  // a background tab, which paints no frame, starts all the same.
  // Every script of the page has run (they are deferred, in order) before DOMContentLoaded.
  const allScripts = () =>
    document.readyState === 'loading'
      ? new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }))
      : Promise.resolve();
  const firstFrame = () =>
    new Promise((resolve) => {
      requestAnimationFrame(() => setTimeout(resolve, 0));
      setTimeout(resolve, 100);
    });

  // ---- State of the page -------------------------------------------------------------------

  let core = null;
  let wiring = null;
  let doc = null; // the last document the core gave
  let dollSize = null; // the paper doll's picture, in pixels
  // What the page's scripts share: one user event into the core, a message box, a passing notice,
  // and what to run after each document shown and each page entered.
  const page = {
    ready: null, // settles once the first sheet is shown
    calculator: null, // the core's interface
    sheet: () => doc,
    act: (args, caption, typed) => act(args, caption, typed),
    // A character file's bytes opened (--open) or compared with (--compare), and the sheet saved
    // (resolves to the document, the file's bytes and what the file does not keep, in words): one
    // event each.
    actOnFile: (option, bytes, caption) => {
      record([option, kReadFile]);
      return take(core.runOnFile(option, bytes), caption);
    },
    save: async (caption) => {
      record(['--save', kSavedFile]);
      const asked = core.save();
      const doc = await take(asked, caption);
      const { bytes, losses = [] } = await asked.catch(() => ({}));
      return { doc, bytes, losses };
    },
    // A link's build code, opened as Paste Build Code opens it (the actions sent say so), save that
    // the sheet it opens is where Undo stops.
    openLink: (code, caption) => {
      record(['--paste', code]);
      return take(core.openLink(code), caption);
    },
    // The end of a field's typing: its keystrokes were one undo step.
    endTyping: () => take(core.endTyping(), undefined, undefined, false),
    // Whether the page shows the chart page: the documents carry "chart" only while it does.
    chartShown: (shown) => core.chartShown(shown),
    // A new start-up sheet, with nothing to undo.
    startFresh: () => {
      if (probes.sent)
        probes.sent = [];
      return take(core.start());
    },
    // Resolves once every sheet asked for has come back and the last of them is shown.
    answered: () => answered(),
    // A message box, its caption and a detail under it; a passing notice (messages.js).
    showMessage: null,
    notice: null,
    wiring: () => wiring,
    dollSize: () => dollSize,
    figure, // a figure as the page writes it
    // What the parts of the page run: once the wiring is known (each a task of its own, none keeps
    // a tap on a slow phone waiting), once the first sheet is shown, with every answer's undo state
    // and paper doll changes, after each document shown, each page entered, each new progression
    // of the Progression page and each control clicked; and what says the page is still busy.
    wired: [],
    started: [],
    undoable: [],
    dollChanged: [],
    shown: [],
    entered: [],
    progressed: [],
    clicked: [],
    busy: [],
    // Filled in by the parts: the tab shown (tabs.js), the build in the address opened (address.js).
    activeTab: () => 'TabSheet1',
    openAddress: async () => {},
  };
  window.vanthir = page;

  // What the page tells about itself, for its tests and measurements only.
  const probes = {
    firstFiguresAt: null, // performance.now() when the first figures were shown
    lastTiming: null, // milliseconds from the last event to its redraw
    sent: [], // every action the page sent, as vanthir-sheet's arguments, in order
    addressSettled: () => true, // whether the address says what it will say
    // Resolves once the core has answered all the page asked and the page shows it.
    idle: () => idle(),
  };
  const kMostSent = 100000; // a page left open for long stops keeping the list
  window.vanthirProbes = probes;

  // ---- Events into the core ----------------------------------------------------------------

  // One user event: the actions go to the core, and the page shows what comes back, its messages
  // under `caption`. Resolves to the answer's document, or null when the core refused it. A typed
  // keystroke joins the field's undo step.
  function act(args, caption = undefined, typed = false) {
    const started = performance.now();
    record(args);
    return take(typed ? core.type(args) : core.run(args), caption, args, true, started);
  }

  // The files the core reads and writes for the page, as its actions name them.
  const kReadFile = '/page-files/read.vth';
  const kSavedFile = '/page-files/saved.vth';
  function record(args) {
    if (probes.sent)
      probes.sent = probes.sent.length < kMostSent ? probes.sent.concat(args) : null;
  }

  async function idle() {
    for (let quiet = 0; quiet < 2;) {
      await new Promise((resolve) => setTimeout(resolve, 5));
      const busy = core.asking() || sheetsAnswered !== sheetsAsked || page.busy.some((busy) => busy());
      quiet = busy ? 0 : quiet + 1;
    }
  }

  // A sheet's answer on its way from the core. Answers come in the order asked; one overtaken by a
  // later question that brings a sheet is not shown (the later one shows the sheet as it then
  // stands, and a field being typed into never gets an older text back), but its messages are. An
  // answer without a sheet (the end of a field's typing) overtakes nothing: it only tells whether
  // Undo and Redo have something to do.
  let sheetsAsked = 0;
  let sheetsAnswered = 0;
  let newestSheet = 0;
  const whenAnswered = [];
  async function take(asked, caption = undefined, args = undefined, bringsSheet = true, started = performance.now()) {
    ++sheetsAsked;
    const ticket = bringsSheet ? ++newestSheet : null;
    let answer;
    try {
      answer = await asked;
    } catch (error) {
      console.error('vanthir:', error);
      return null;
    } finally {
      if (++sheetsAnswered === sheetsAsked)
        setTimeout(() => whenAnswered.splice(0).forEach((resolve) => resolve()));
    }
    if (answer.doll) {
      // every change in turn, so that the canvas keeps the core's picture
      for (const then of page.dollChanged)
        then(answer.doll);
    }
    const next = answer.doc;
    if (next && next.usageError) {
      console.error('vanthir:', next.usageError, args);
      return null;
    }
    if (!bringsSheet || ticket === newestSheet) {
      show(answer);
      probes.lastTiming = performance.now() - started;
    }
    if (next && next.errors.length)
      page.showMessage(next.errors.join('\n'), caption);
    return next;
  }

  // Resolves once every sheet asked for has come back and the last of them is shown: what a handler
  // reads of the sheet after it is what its event made.
  function answered() {
    return sheetsAnswered === sheetsAsked ? Promise.resolve() : new Promise((resolve) => whenAnswered.push(resolve));
  }

  // ---- Showing a document ------------------------------------------------------------------

  // An answer of the core's about the sheet: its document (none when only the undo history
  // changed) and whether Undo and Redo have something to do. (Its paper doll is painted as it comes.)
  function show({ doc: next, canUndo, canRedo }) {
    for (const then of page.undoable)
      then({ canUndo, canRedo });
    if (!next)
      return;
    doc = next;
    for (const then of page.shown)
      then(doc);
    if (probes.firstFiguresAt === null)
      probes.firstFiguresAt = performance.now();
  }

  // ---- Start -------------------------------------------------------------------------------

  // The core starts at once: its files load and it starts on its own thread while the page paints.
  core = globalThis.vanthirCore.start();
  async function start() {
    const [asked] = await Promise.all([core.wiring(), firstFrame(), allScripts()]);
    ({ wiring, dollSize } = asked);
    for (const step of page.wired) {
      step(wiring);
      await nextTask();
    }
    page.calculator = core;
    const address = location.hash.slice(1); // before the start-up sheet takes the address
    // The start-up sheet and the link's sheet asked together: the link's answer overtakes the
    // start-up sheet's, which the address never shows.
    await Promise.all([take(core.start()), page.openAddress(address)]);
    for (const then of page.started)
      then(doc);
    document.documentElement.classList.remove('linked'); // the link's own figures are shown
    document.body.dataset.ready = 'yes';
  }

  page.ready = start().catch((error) => {
    console.error(error);
    page.showMessage('The calculator could not start: ' + error.message);
  });
})();
