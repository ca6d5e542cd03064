// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator in a browser. The page is a view, as the window is: every user event becomes one
// of vanthir-sheet's actions, the core (WebAssembly) runs it, and the page shows the JSON document
// that comes back. The page never computes a figure. Its controls are found by the wiring table's
// names (the window's object names), which the core hands over.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const figure = globalThis.vanthirFigure; // figures.js: "15052" as "15,052"

  // ---- The core ----------------------------------------------------------------------------

  const nextTask = () =>
    globalThis.scheduler?.yield ? scheduler.yield() : new Promise((resolve) => setTimeout(resolve, 0));
  // The page as the HTML draws it is painted before the core's answers are shown; a page opened in
  // a background tab, which paints no frame, starts all the same.
  const firstFrame = () =>
    new Promise((resolve) => {
      requestAnimationFrame(() => setTimeout(resolve, 0));
      setTimeout(resolve, 100);
    });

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

  // ---- State of the page -------------------------------------------------------------------

  let core = null;
  let wiring = null;
  let doc = null; // the last document the core gave
  let dollSize = null; // the paper doll's picture, in pixels
  // What the page tells about itself, for its tests and measurements.
  const page = {
    ready: null, // settles once the first sheet is shown
    calculator: null, // the core's interface
    firstFiguresAt: null, // performance.now() when the first figures were shown
    lastTiming: null, // milliseconds from the last event to its redraw
    sent: [], // every action the page sent, as vanthir-sheet's arguments, in order
    sheet: () => doc,
    addressSettled: () => !addressTimer, // whether the address says what it will say
    // For the page's other scripts: one user event into the core, a message box, a passing
    // notice, and what to run after each document shown and each page entered.
    act: (args, caption) => act(args, caption),
    // A character file's bytes opened (--open) or compared with (--compare), and the sheet saved
    // (resolves to the document and the file's bytes): one event each.
    actOnFile: (option, bytes, caption) => {
      record([option, kReadFile]);
      return take(core.runOnFile(option, bytes), caption);
    },
    save: async (caption) => {
      record(['--save', kSavedFile]);
      const asked = core.save();
      return { doc: await take(asked, caption), bytes: (await asked.catch(() => ({}))).bytes };
    },
    // Resolves once the core has answered all the page asked and the page shows it; once the sheets
    // asked for are back and the last of them shown.
    idle: () => idle(),
    answered: () => answered(),
    showMessage: (text, caption, detail) => showMessage(text, caption, false, detail),
    notice: (text) => notice(text),
    wiring: () => wiring,
    shown: [],
    entered: [],
    progressed: [], // run with each new progression of the Progression page
    plotLevelAt: (e) => levelAt(e), // the level under the pointer on the plot, or null
    canvasFor: (canvas, width, height) => canvasFor(canvas, width, height),
    plotMargin: null,
    figure, // a figure as the page writes it
  };
  const kMostSent = 100000; // a page left open for long stops keeping the list
  window.vanthir = page;

  const fieldInputs = new Map(); // field name -> its input, or its <output> for a result
  const baseFields = new Set(); // fields whose leaving runs a handler
  const menus = new Map(); // menu name -> its items
  let hover = null; // the last pointer position over the paper doll, in picture pixels
  let chartBarHover = -1;
  let activeTab = 'TabSheet1';

  // ---- Events into the core ----------------------------------------------------------------

  // One user event: the actions go to the core, and the page shows what comes back, its messages
  // under `caption`. Resolves to the answer's document, or null when the core refused it.
  function act(args, caption = undefined, typed = false) {
    const started = performance.now();
    record(args);
    return take(typed ? core.type(args) : core.run(args), caption, args, true, started);
  }

  // The files the core reads and writes for the page, as its actions name them.
  const kReadFile = '/page-files/read.vth';
  const kSavedFile = '/page-files/saved.vth';
  function record(args) {
    if (page.sent)
      page.sent = page.sent.length < kMostSent ? page.sent.concat(args) : null;
  }

  async function idle() {
    for (let quiet = 0; quiet < 2;) {
      await new Promise((resolve) => setTimeout(resolve, 5));
      const busy = core.asking() || progressionTimer || hoverFrame || sheetsAnswered !== sheetsAsked;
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
    if (answer.doll)
      paintDoll(answer.doll); // every change in turn, so that the canvas keeps the core's picture
    const next = answer.doc;
    if (next && next.usageError) {
      console.error('vanthir:', next.usageError, args);
      return null;
    }
    if (!bringsSheet || ticket === newestSheet) {
      show(answer);
      page.lastTiming = performance.now() - started;
    }
    if (next && next.errors.length)
      showMessage(next.errors.join('\n'), caption);
    return next;
  }

  // A build code has at most this many characters, blanks left out: a longer text is no code. It
  // is not handed to the core, and does not stay in the address.
  const kLongestCode = 4096;

  // Resolves once every sheet asked for has come back and the last of them is shown: what a handler
  // reads of the sheet after it is what its event made.
  function answered() {
    return sheetsAnswered === sheetsAsked ? Promise.resolve() : new Promise((resolve) => whenAnswered.push(resolve));
  }

  // A code opened as Paste Build Code opens it: the answer, or null when it was refused.
  async function pasteCode(text) {
    if (text.length > kLongestCode && text.replace(/[ \t\r\n]/g, '').length > kLongestCode) {
      showMessage('Not a valid build code', kBuildCodeError);
      return null;
    }
    // A value that starts with "--" would read as an option; a blank in front changes nothing,
    // since a code's blanks are ignored.
    const answer = await act(['--paste', text.startsWith('--') ? ' ' + text : text], kBuildCodeError);
    return answer && !answer.errors.length ? answer : null;
  }

  // ---- Showing a document ------------------------------------------------------------------

  // An answer of the core's about the sheet: its document (none when only the undo history
  // changed) and whether Undo and Redo have something to do. (Its paper doll is painted as it comes.)
  let undoState = { canUndo: false, canRedo: false };
  function show({ doc: next, canUndo, canRedo }) {
    undoState = { canUndo, canRedo };
    showUndoState();
    if (!next)
      return;
    doc = next;
    showFields();
    showHint();
    showDollPositions();
    if (activeTab === 'TabSheet2' && doc.chart)
      showChart();
    if (activeTab === 'TabSheet3')
      scheduleProgression();
    showAddress();
    for (const then of page.shown)
      then(doc);
    if (page.firstFiguresAt === null)
      page.firstFiguresAt = performance.now();
  }

  function setText(input, text) {
    if (input.value === text)
      return;
    if (document.activeElement === input) {
      // Keep the caret where the user is typing.
      const end = input.value.length - input.selectionEnd;
      input.value = text;
      const at = Math.max(0, text.length - end);
      input.setSelectionRange(at, at);
    } else {
      input.value = text;
    }
  }

  // A result is shown as a figure, its thousands grouped, but for a result field the player is
  // typing into, which shows its plain text as the window's does; a field the player types into
  // shows its text as it stands.
  const isFigure = (control) => control instanceof HTMLOutputElement;
  const isResult = (control) => control.classList.contains('result');

  function showFields() {
    for (const [name, input] of fieldInputs) {
      if (isFigure(input)) {
        const text = figure(doc.fields[name]);
        if (input.value !== text)
          input.value = text;
        continue;
      }
      if (isResult(input) && document.activeElement !== input) {
        setText(input, figure(doc.fields[name]));
        continue;
      }
      // A base field being typed into keeps its text until the focus leaves it.
      if (baseFields.has(name) && input.dataset.typing === 'yes')
        continue;
      setText(input, doc.fields[name]);
    }
    fieldInputs.get('BonusPointsLeft').classList.toggle('red', doc.bonusPointsRed);
    for (let ring = 1; ring <= 3; ++ring) {
      const panel = $('Panel' + ring);
      const enabled = doc.ringPanelsEnabled[ring - 1];
      panel.setAttribute('aria-disabled', String(!enabled));
      for (let b = 1; b <= 4; ++b) {
        const radio = $('RadioButton' + ((ring - 1) * 4 + b));
        radio.disabled = !enabled;
        radio.checked = doc.ringStats[ring - 1] === b;
      }
    }
    for (let box = 1; box <= 4; ++box)
      $('CheckBox' + box).checked = doc.boosters[box - 1];
  }

  // Undo and Redo greyed when they have nothing to do.
  function showUndoState() {
    $('Undo1').disabled = !undoState.canUndo;
    $('Redo1').disabled = !undoState.canRedo;
  }

  const doll = $('Image1');
  const dollContext = doll.getContext('2d');
  // What changed in the paper doll: each rectangle's pixels where it stands.
  function paintDoll({ regions, pixels }) {
    for (let i = 0, at = 0; i < regions.length; i += 4) {
      const [x, y, width, height] = regions.slice(i, i + 4);
      const size = width * height * 4;
      dollContext.putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer, at, size), width, height), x, y);
      at += size;
    }
  }

  // The hint over the paper doll: tooltip, cursor and the status bar's panels.
  const tip = $('tip');
  function showHint() {
    const hint = doc.hint;
    doll.classList.toggle('hand', hint.handCursor);
    const panels = $('StatusBar1').children;
    hint.panels.forEach((text, i) => {
      panels[i].textContent = text;
    });
    // The item's tooltip is the paper doll's, shown only with its page.
    if (hover && hint.showHint && hint.text && activeTab === 'TabSheet1') {
      tip.textContent = hint.text;
      tip.hidden = false;
      tip.style.left = hover.clientX + 14 + 'px';
      tip.style.top = hover.clientY + 18 + 'px';
    } else {
      tip.hidden = true;
    }
  }

  // The build code in the address: the address is a link to the sheet as it stands. It is written
  // once the sheet has settled, and at most every kAddressEvery milliseconds: a browser stops
  // taking the address from a page that rewrites it too often. A quick run of events writes it a
  // few times a second, the last of them included, and leaving the page writes what is waiting.
  const kAddressEvery = 250;
  let addressTimer = 0;
  let addressWrittenAt = -Infinity;
  // A link that could not be opened stays in the address, for the player to see and copy, until
  // the sheet it left shown changes: the code of that sheet, or null.
  let heldFor = null;

  function showAddress() {
    if (!addressTimer) {
      const wait = Math.max(0, addressWrittenAt + kAddressEvery - performance.now());
      addressTimer = setTimeout(writeAddress, wait);
    }
  }
  function writeAddress() {
    clearTimeout(addressTimer);
    addressTimer = 0;
    if (!doc || !doc.code)
      return;
    if (heldFor !== null) {
      if (doc.code === heldFor)
        return;
      heldFor = null;
    }
    if (location.hash !== '#' + doc.code) {
      history.replaceState(null, '', '#' + doc.code);
      addressWrittenAt = performance.now();
    }
  }
  window.addEventListener('pagehide', writeAddress);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden')
      writeAddress();
  });

  // ---- Messages ----------------------------------------------------------------------------

  const kBuildCodeError = 'Build Code Error';

  // A message box; `fresh` adds the action that starts a new sheet, `detail` says why under it.
  function showMessage(text, caption = 'Ferro Vanthir 3.8e Calc', fresh = false, detail = '') {
    $('messageCaption').textContent = caption;
    $('messageText').textContent = text;
    $('messageDetail').textContent = detail;
    $('messageDetail').hidden = !detail;
    $('messageFresh').hidden = !fresh;
    $('messageBox').hidden = false;
    $('messageOk').focus();
  }
  $('messageOk').addEventListener('click', () => {
    $('messageBox').hidden = true;
  });
  // A new start-up sheet, with nothing to undo, and its code in the address.
  $('messageFresh').addEventListener('click', () => {
    $('messageBox').hidden = true;
    if (page.sent)
      page.sent = [];
    heldFor = null;
    take(core.start()).then(writeAddress);
  });

  let noticeTimer = 0;
  function notice(text) {
    $('notice').textContent = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      $('notice').textContent = '';
    }, 2500);
  }

  // ---- The character page ------------------------------------------------------------------

  function wireFields() {
    for (const field of wiring.fields) {
      const input = $(field.control);
      if (!input)
        throw new Error('the page has no control ' + field.control);
      input.dataset.field = field.name;
      input.setAttribute('aria-label', field.label);
      if (!isFigure(input))
        input.disabled = field.displayOnly;
      fieldInputs.set(field.name, input);
    }
    for (const name of wiring.exits)
      baseFields.add(name);
    const list = $('characters');
    for (const name of wiring.characters) {
      const option = document.createElement('option');
      option.value = name;
      list.append(option);
    }
    for (const [name, input] of fieldInputs) {
      if (isFigure(input))
        continue; // a result is read, never typed into
      if (baseFields.has(name)) {
        // Typing waits; leaving the field (or Enter) turns the typed base into an allocation.
        input.addEventListener('input', () => {
          input.dataset.typing = 'yes';
        });
        const leave = () => {
          input.dataset.typing = 'no';
          act(['--type', `${name}=${input.value}`]);
        };
        input.addEventListener('keydown', (e) => {
          if (e.key === 'Enter')
            leave();
        });
        // A blur because the whole window lost the focus does not leave the field.
        input.addEventListener('blur', () => {
          if (document.hasFocus())
            leave();
        });
      } else {
        // The field's keystrokes make one undo step, which ends when the focus leaves the field (a
        // blur because the whole window lost the focus does not leave it).
        input.addEventListener('input', () => act(['--type', `${name}=${input.value}`], undefined, true));
        input.addEventListener('blur', () => {
          if (document.hasFocus())
            take(core.endTyping(), undefined, undefined, false);
          if (isResult(input))
            answered().then(showFields); // a figure again
        });
        if (isResult(input))
          input.addEventListener('focus', () => setText(input, doc ? doc.fields[name] : input.value.replace(/,/g, '')));
      }
      // The browser's own undo of the field's text (from its context menu) is the sheet's.
      input.addEventListener('beforeinput', (e) => {
        if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
          e.preventDefault();
          undoOrRedo(e.inputType === 'historyUndo', input);
        }
      });
    }
  }

  // Undo or Redo, also from a field: a base field's text typed and not yet taken is what Undo takes
  // back first.
  function undoOrRedo(undo, field = null) {
    if (undo && field && baseFields.has(field.dataset.field) && field.dataset.typing === 'yes') {
      field.dataset.typing = 'no';
      showFields();
      return;
    }
    act([undo ? '--undo' : '--redo']);
  }

  function wireClicks() {
    for (const control of wiring.clicks) {
      const element = $(control.name);
      if (!element)
        throw new Error('the page has no control ' + control.name);
      if (control.caption) {
        const caption = element.type === 'checkbox' ? element.nextElementSibling : element;
        caption.textContent = control.caption;
      }
      element.addEventListener('click', async () => {
        await act(['--click', control.name]);
        // The calculator's choice stands, whatever the control did by itself.
        if (control.kind === 'SkillButton' && doc.chart)
          showChart();
      });
    }
  }

  // ---- The paper doll ----------------------------------------------------------------------

  function pictureAt(event) {
    const box = doll.getBoundingClientRect();
    const { width, height } = dollSize;
    const x = Math.floor(((event.clientX - box.left) * width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * height) / box.height);
    return { x: Math.min(width - 1, Math.max(0, x)), y: Math.min(height - 1, Math.max(0, y)) };
  }

  // Moves are many: one hover per frame, and only where the pixel under the pointer changed.
  let hoverFrame = 0;
  let sentHover = null;
  function hoverAt(event) {
    hover = { ...pictureAt(event), clientX: event.clientX, clientY: event.clientY };
    if (!hoverFrame)
      hoverFrame = requestAnimationFrame(sendHover);
  }
  function sendHover() {
    cancelAnimationFrame(hoverFrame);
    hoverFrame = 0;
    if (!hover)
      return;
    if (sentHover && sentHover.x === hover.x && sentHover.y === hover.y) {
      showHint(); // the tooltip follows the pointer
      return;
    }
    sentHover = { x: hover.x, y: hover.y };
    act(['--hover', `${hover.x},${hover.y}`]);
  }
  // The move to where a button goes down or up comes first, as the window has it. Resolves once
  // the sheet shows it.
  function moveTo(event) {
    hover = { ...pictureAt(event), clientX: event.clientX, clientY: event.clientY };
    sendHover();
    return answered();
  }

  let pressedBy = 'mouse';
  let skipRelease = false;
  function wireDoll() {
    doll.addEventListener('pointermove', hoverAt);
    doll.addEventListener('pointerleave', () => {
      hover = null; // a move still waiting for its frame is dropped
      tip.hidden = true;
    });
    // A finger has no hover: the touch itself is the move that shows the hint.
    doll.addEventListener('pointerdown', (e) => {
      pressedBy = e.pointerType;
      skipRelease = false;
      moveTo(e);
    });
    doll.addEventListener('pointerup', async (e) => {
      if (skipRelease) {
        skipRelease = false; // the finger that held the menu open lets go
        return;
      }
      await moveTo(e);
      // A tap shows the item, and the controls under the paper doll act on it: no tap does two
      // things.
      if (e.pointerType !== 'mouse') {
        showDollActions({ x: sentHover.x, y: sentHover.y });
        return;
      }
      act([e.button === 2 ? '--doll-right' : '--doll', `${sentHover.x},${sentHover.y}`]);
    });
    // A right click, or a finger held down: the menu the hint attached there.
    doll.addEventListener('contextmenu', async (e) => {
      e.preventDefault();
      skipRelease = pressedBy !== 'mouse';
      await moveTo(e);
      openMenu(doc.hint.menu, e.clientX, e.clientY);
    });
    wireDollPositions();
    wireDollActions();
  }

  // The position of the paper doll a picture pixel is in, if any.
  function positionAt(x, y) {
    return wiring.dollPositions.find((p) => x >= p.left && x <= p.right && y >= p.top && y <= p.bottom) || null;
  }
  const centre = (p) => ({ x: Math.floor((p.left + p.right) / 2), y: Math.floor((p.top + p.bottom) / 2) });
  const spokenPosition = (name) => name.replace(/(\d)$/, ' $1');
  // "Helm: Sports Cap", or what the position holds when nothing is worn there.
  function positionText(name) {
    return `${spokenPosition(name)}: ${doc.worn[name] ? doc.items[name]?.Name || 'empty' : 'taken off'}`;
  }
  // The pixel the hint is taken at, shown as the pointer's would be, at a place on the screen.
  function hoverPicturePixel(pixel, clientX, clientY) {
    hover = { ...pixel, clientX, clientY };
    sendHover();
    return answered();
  }

  // The positions as buttons over the paper doll, one tab stop for all: the arrow keys move between
  // them, Enter or Space is a left click there, the context-menu key or Shift+F10 opens the
  // position's menu. A mouse goes through them to the paper doll.
  const positionButtons = [];
  function wireDollPositions() {
    const box = $('dollPositions');
    const { width, height } = dollSize;
    const withMenu = new Set(wiring.menus.map((m) => m.position).concat('Weapon'));
    wiring.dollPositions.forEach((p, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'position';
      button.id = 'Position' + p.name;
      button.tabIndex = i === 0 ? 0 : -1;
      button.style.left = (100 * p.left) / width + '%';
      button.style.top = (100 * p.top) / height + '%';
      button.style.width = (100 * (p.right - p.left + 1)) / width + '%';
      button.style.height = (100 * (p.bottom - p.top + 1)) / height + '%';
      if (withMenu.has(p.name))
        button.setAttribute('aria-haspopup', 'menu');
      button.addEventListener('focus', () => {
        for (const other of positionButtons)
          other.tabIndex = other === button ? 0 : -1;
        const box = button.getBoundingClientRect();
        hoverPicturePixel(centre(p), box.right - 10, box.bottom - 14);
      });
      button.addEventListener('blur', () => {
        hover = null;
        tip.hidden = true;
      });
      button.addEventListener('click', () => {
        const at = centre(p);
        const box = button.getBoundingClientRect();
        hoverPicturePixel(at, box.right - 10, box.bottom - 14);
        act(['--doll', `${at.x},${at.y}`]);
      });
      button.addEventListener('keydown', (e) => {
        if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
          e.preventDefault();
          openPositionMenu(p, button);
          return;
        }
        const next = neighbour(p, e.key);
        if (next) {
          e.preventDefault();
          positionButtons[wiring.dollPositions.indexOf(next)].focus();
        }
      });
      button.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        if (popup.hidden)
          openPositionMenu(p, button);
      });
      positionButtons.push(button);
      box.append(button);
    });
  }

  // The nearest position in the arrow's direction (Home and End: the first and last), if any.
  function neighbour(from, key) {
    const all = wiring.dollPositions;
    if (key === 'Home' || key === 'End')
      return key === 'Home' ? all[0] : all[all.length - 1];
    const ways = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };
    const way = ways[key];
    if (!way)
      return null;
    const a = centre(from);
    let best = null;
    let bestScore = Infinity;
    for (const p of all) {
      const b = centre(p);
      const along = (b.x - a.x) * way[0] + (b.y - a.y) * way[1];
      const across = Math.abs((b.x - a.x) * way[1] + (b.y - a.y) * way[0]);
      if (along <= 0)
        continue;
      const score = along + 2 * across;
      if (score < bestScore) {
        best = p;
        bestScore = score;
      }
    }
    return best;
  }

  async function openPositionMenu(p, opener) {
    const box = opener.getBoundingClientRect();
    await hoverPicturePixel(centre(p), box.right - 10, box.bottom - 14);
    openMenu(doc.hint.menu, box.left + box.width / 2, box.bottom, opener);
  }

  function showDollPositions() {
    positionButtons.forEach((button, i) => {
      button.setAttribute('aria-label', positionText(wiring.dollPositions[i].name));
    });
    showDollActions(dollActionsAt);
  }

  // Under the paper doll after a tap: the item tapped, and what a click and the menu would do there.
  let dollActionsAt = null; // the picture pixel tapped
  function showDollActions(at) {
    const p = at && positionAt(at.x, at.y);
    dollActionsAt = p ? at : null;
    $('dollActions').hidden = !p;
    if (!p)
      return;
    $('dollActionsItem').textContent = positionText(p.name);
    $('dollToggle').textContent = doc.worn[p.name] ? 'Take off' : 'Put on';
    $('dollToggle').setAttribute('aria-label', `${doc.worn[p.name] ? 'Take off' : 'Put on'} ${spokenPosition(p.name)}`);
    $('dollMenu').setAttribute('aria-label', `${spokenPosition(p.name)} menu`);
    $('dollMenu').hidden = !wiring.menus.some((m) => m.position === p.name) && p.name !== 'Weapon';
  }
  function wireDollActions() {
    const place = (button) => {
      const box = button.getBoundingClientRect();
      return [box.left, box.bottom];
    };
    $('dollToggle').addEventListener('click', () => {
      const at = dollActionsAt;
      if (!at)
        return;
      hoverPicturePixel(at, ...place($('dollToggle')));
      act(['--doll', `${at.x},${at.y}`]);
    });
    $('dollMenu').addEventListener('click', async () => {
      const at = dollActionsAt;
      if (!at)
        return;
      await hoverPicturePixel(at, ...place($('dollMenu')));
      openMenu(doc.hint.menu, ...place($('dollMenu')), $('dollMenu'));
    });
  }

  // ---- Pop-up menus ------------------------------------------------------------------------

  const popup = $('popup');
  let menuOpener = null; // where the focus goes back to when the menu closes
  function openMenu(name, clientX, clientY, opener = null) {
    if (!name)
      return;
    const items = name === 'PopupWeapon' ? doc.weaponMenu : menus.get(name);
    if (!items || !items.length)
      return;
    popup.replaceChildren();
    popup.dataset.menu = name;
    items.forEach((item, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'menuitem');
      button.tabIndex = -1;
      button.textContent = item.caption;
      button.dataset.tag = item.tag;
      if (i === 0)
        button.classList.add('default'); // each menu's first item is its default
      button.addEventListener('click', () => {
        closeMenu(true);
        act(['--menu', `${name}=${item.tag}`]);
      });
      popup.append(button);
    });
    const position = wiring.menus.find((m) => m.name === name)?.position || 'Weapon';
    popup.setAttribute('aria-label', spokenPosition(position));
    menuOpener = opener;
    popup.hidden = false;
    tip.hidden = true;
    const box = popup.getBoundingClientRect();
    popup.style.left = Math.max(0, Math.min(clientX, innerWidth - box.width - 4)) + 'px';
    popup.style.top = Math.max(0, Math.min(clientY, innerHeight - box.height - 4)) + 'px';
    popup.firstChild.focus();
  }
  function closeMenu(refocus = false) {
    if (popup.hidden)
      return;
    const hadFocus = popup.contains(document.activeElement);
    popup.hidden = true;
    if (menuOpener && (refocus || hadFocus))
      menuOpener.focus();
    menuOpener = null;
  }
  popup.addEventListener('contextmenu', (e) => e.preventDefault());
  popup.addEventListener('keydown', (e) => {
    const items = [...popup.children];
    const at = items.indexOf(document.activeElement);
    const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 };
    if (e.key in moves) {
      e.preventDefault();
      items[(moves[e.key] + items.length) % items.length].focus();
    } else if (e.key === 'Tab') {
      // The focus goes back where the menu came from, and the Tab goes on from there.
      closeMenu(true);
    } else if (e.key === 'Escape') {
      e.stopPropagation();
      closeMenu(true);
    }
  });
  document.addEventListener('pointerdown', (e) => {
    if (!popup.hidden && !popup.contains(e.target))
      closeMenu();
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      closeMenu();
      $('messageBox').hidden = true;
    }
  });

  // ---- The chart page ----------------------------------------------------------------------

  function buildChart() {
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
      bars.append(row);
    }
  }

  function showChart() {
    const chart = doc.chart;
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
    if (!doc.chart)
      return;
    const bar = doc.chart.bars[chartBarHover];
    $('StatusBar2').firstChild.textContent = bar ? bar.hint : doc.chart.status;
  }

  // ---- Tabs --------------------------------------------------------------------------------

  function selectTab(id) {
    activeTab = id;
    for (const tab of document.querySelectorAll('[role=tab]')) {
      const selected = tab.id === id;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      $(tab.getAttribute('aria-controls')).hidden = !selected;
    }
    closeMenu();
    tip.hidden = true;
    core.chartShown(id === 'TabSheet2');
    if (id === 'TabSheet2') {
      act(['--chart']); // entering the page computes the chart, which its answer brings
    } else if (id === 'TabSheet3') {
      scheduleProgression();
    }
    for (const then of page.entered)
      then(id);
  }

  // ---- The progression page ----------------------------------------------------------------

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
        act(['--type', `Level=${level}`]);
    });
  }

  // The progression is work of some milliseconds: it waits until the event's redraw is done.
  function scheduleProgression() {
    clearTimeout(progressionTimer);
    progressionTimer = setTimeout(async () => {
      const answer = await core.progression(1, 600);
      progressionTimer = 0;
      if (answer.levels) {
        progression = answer;
        drawPlot();
        for (const then of page.progressed)
          then(answer);
      }
    }, 30);
  }

  const plotMargin = { left: 64, right: 12, top: 12, bottom: 28 };
  page.plotMargin = plotMargin;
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

  // A canvas drawn at width x height CSS pixels in the screen's own pixels: its context, cleared,
  // with CSS pixels as its units.
  function canvasFor(canvas, width, height) {
    const ratio = window.devicePixelRatio || 1;
    if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
      canvas.width = Math.round(width * ratio);
      canvas.height = Math.round(height * ratio);
      canvas.style.height = height + 'px';
    }
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    return g;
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

    // Axes with a few labels.
    g.strokeStyle = '#888';
    g.fillStyle = '#333';
    g.font = '11px sans-serif';
    g.strokeRect(m.left, m.top, w, h);
    for (let k = 0; k <= 4; ++k) {
      const v = bottom + ((top - bottom) * k) / 4;
      const label = log ? Math.round(10 ** v) : Math.round(v);
      const y = m.top + h - (h * k) / 4;
      g.fillText(figure(label), 4, y + 4);
    }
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
    const own = levels.findIndex((l) => String(l.Level) === doc.fields.Level.trim());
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

  // ---- Build codes -------------------------------------------------------------------------

  async function copyCode() {
    await answered(); // the code of the sheet as the last event left it
    if (!doc.code) {
      showMessage('Cannot make a build code of this sheet', 'Build Code Error');
      return;
    }
    try {
      await navigator.clipboard.writeText(doc.code);
    } catch {
      // Without the clipboard's permission: the code selected in a field of its own.
      const field = document.createElement('textarea');
      field.value = doc.code;
      document.body.append(field);
      field.select();
      document.execCommand('copy');
      field.remove();
    }
    notice('Copied');
  }

  // The player pastes into a field of the dialog: reading the clipboard would ask for a permission.
  function openPaste() {
    const text = $('pasteText');
    text.value = '';
    $('pasteDialog').showModal();
    text.focus();
  }

  function wireCommands() {
    $('CopyCode1').addEventListener('click', copyCode);
    $('PasteCode1').addEventListener('click', openPaste);
    $('pasteDialog').addEventListener('close', () => {
      if ($('pasteDialog').returnValue === 'paste') {
        const before = doc.code;
        const answer = pasteCode($('pasteText').value);
        if (answer && !answer.errors.length && answer.code === before)
          notice('Pasted');
      }
    });
    $('Undo1').addEventListener('click', () => undoOrRedo(true));
    $('Redo1').addEventListener('click', () => undoOrRedo(false));
    // The keys are the sheet's Undo and Redo in its fields too, never the field's own undo of its
    // text; a text box of a dialog keeps its own.
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey || e.target instanceof HTMLTextAreaElement)
        return;
      const field = fieldInputs.has(e.target.dataset?.field) ? e.target : null;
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
    const tabs = [...document.querySelectorAll('[role=tab]')];
    for (const tab of tabs)
      tab.addEventListener('click', () => selectTab(tab.id));
    // The arrow keys go from tab to tab and show its page; Home and End to the first and last.
    $('TabSheet1').parentElement.addEventListener('keydown', (e) => {
      const at = tabs.indexOf(document.activeElement);
      const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 };
      if (at < 0 || !(e.key in moves))
        return;
      e.preventDefault();
      const tab = tabs[(moves[e.key] + tabs.length) % tabs.length];
      tab.focus();
      selectTab(tab.id);
    });
    // A code typed or pasted into the address opens as Paste Build Code opens it.
    window.addEventListener('hashchange', () => openAddress());
  }

  // The build in the address, if any. A bad one shows its message beside the action that starts
  // afresh, and stays in the address while the sheet shown stays as it was.
  async function openAddress(hash = location.hash.slice(1)) {
    if (!hash || (doc && hash === doc.code))
      return;
    let code = hash;
    try {
      code = decodeURIComponent(hash);
    } catch {
      // not percent-encoded text: taken as it is
    }
    if (await pasteCode(code))
      return;
    await answered(); // the sheet shown, which stays
    heldFor = doc.code;
    $('messageFresh').hidden = false;
  }

  // ---- Start -------------------------------------------------------------------------------

  // The core starts at once: its files load and it starts on its own thread while the page paints.
  core = startCore();
  async function start() {
    const [asked] = await Promise.all([core.wiring(), firstFrame()]);
    ({ wiring, dollSize } = asked);
    for (const menu of wiring.menus)
      menus.set(menu.name, menu.items);
    // Each a task of its own: none keeps a tap on a slow phone waiting.
    for (const step of [wireFields, wireClicks, wireDoll, wireCommands, buildPlotControls]) {
      step();
      await nextTask();
    }
    page.calculator = core;
    const address = location.hash.slice(1); // before the start-up sheet takes the address
    // The start-up sheet and the link's sheet asked together: the link's answer overtakes the
    // start-up sheet's, which the address never shows.
    await Promise.all([take(core.start()), openAddress(address)]);
    buildChart();
    document.documentElement.classList.remove('linked'); // the link's own figures are shown
    document.body.dataset.ready = 'yes';
  }

  page.ready = start().catch((error) => {
    console.error(error);
    showMessage('The calculator could not start: ' + error.message);
  });
})();
