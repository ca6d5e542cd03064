// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's core (WebAssembly) on a thread of its own, so that the page's thread only ever
// shows: starting the core, decoding its pictures and every calculation happen here, and a long
// planner search never keeps a keystroke waiting. The page asks with {id, op, args}; each answer
// is {id, result} or {id, error}, in the order asked. The planner's searches run in a second thread
// of this script (named "planner"), a copy of the core made anew for each search from the core's
// memory, which the page may end at any moment (Cancel) and start again.
'use strict';

importScripts('vanthir-core.js');

// Our pictures, as the site's own files: pictures.json lists the picture files the core reads and
// how to write each again byte for byte, most from lossless WebP pictures (one per width, the files
// of that width stacked top to bottom: the header as it was, from the list of headers, then the rows, bottom row first where
// the file has it so, each padded to four bytes with zeros), any other as it is in a raw file.
async function fetchPictures() {
  const index = await fetch('pictures.json').then((r) => r.json());
  const [strips, raw] = await Promise.all([
    Promise.all(index.strips.map(decodeStrip)),
    index.raw ? fetch(index.raw).then((r) => r.arrayBuffer()).then((b) => new Uint8Array(b)) : null,
  ]);
  const headers = index.headers.map((header) => Uint8Array.from(atob(header), (c) => c.charCodeAt(0)));
  const bytes = new Uint8Array(index.files.reduce((sum, file) => sum + file.size, 0));
  let at = 0;
  for (const file of index.files) {
    if (file.strip !== undefined)
      writeBitmap(bytes.subarray(at, at + file.size), file, headers[file.header], strips[file.strip]);
    else
      bytes.set(raw.subarray(file.raw, file.raw + file.size), at);
    at += file.size;
  }
  return { index: index.files.map(({ path, size }) => ({ path, size })), bytes };
}

// A WebP picture's pixels, as decoded, without any colour conversion: {width, pixels (RGBA)}.
async function decodeStrip(name) {
  const blob = await fetch(name).then((r) => r.blob());
  const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext('2d', { willReadFrequently: true });
  g.drawImage(bitmap, 0, 0);
  return { width: bitmap.width, pixels: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
}

function writeBitmap(out, file, header, { width, pixels }) {
  out.set(header);
  const stride = Math.ceil((width * 3) / 4) * 4;
  for (let r = 0; r < file.height; ++r) {
    const row = file.top + (file.bottomUp ? file.height - 1 - r : r);
    let to = header.length + r * stride;
    for (let x = 0, from = row * width * 4; x < width; ++x, from += 4) {
      out[to++] = pixels[from + 2];
      out[to++] = pixels[from + 1];
      out[to++] = pixels[from];
    }
  }
}

// The C interface of web/calculator_interface.h, with texts as JSON.
const planning = self.name === 'planner';
async function loadCore() {
  // The planner's copy fetches no picture: the core's memory, pictures and all, comes with each search.
  const [module, pictures] = await Promise.all([createVanthirCore(), planning ? null : fetchPictures()]);
  const text = (name, types = [], args = []) => module.ccall(name, 'string', types, args);
  if (planning)
    return { module, text };
  // A call that allocates may grow the core's memory, which makes every view of the memory taken
  // before it unusable: the memory is looked at only once the call is done.
  const size = pictures.bytes.length;
  const store = module._vsc_picture_store(size);
  module.HEAPU8.set(pictures.bytes, store);
  const added = JSON.parse(text('vsc_add_pictures', ['string'], [JSON.stringify(pictures.index)]));
  if (added.usageError)
    throw new Error(added.usageError);
  return { module, text };
}

const kFolder = '/page-files';

function operations({ module, text }) {
  const width = module._vsc_doll_width();
  const height = module._vsc_doll_height();
  const bytesAt = (pointer, size) => module.HEAPU8.slice(pointer, pointer + size);
  // A sheet's document, as the page shows it: the core's JSON (parsed by the page), whether Undo
  // and Redo have something to do, and what changed in the paper doll since the last answer, if
  // anything: {regions: [x, y, width, height, ...], pixels} (a copy, handed over), which the page
  // paints whatever answer it shows.
  const sheet = (json) => {
    const result = { json, canUndo: module._vsc_can_undo() !== 0, canRedo: module._vsc_can_redo() !== 0 };
    const count = module._vsc_update_doll();
    if (!count)
      return { result, transfer: [] };
    const regions = Array.from(new Int32Array(module.HEAPU8.buffer, module._vsc_doll_regions(), count * 4));
    let size = 0;
    for (let i = 0; i < regions.length; i += 4)
      size += regions[i + 2] * regions[i + 3] * 4;
    const pixels = bytesAt(module._vsc_doll_rgba(), size);
    result.doll = { regions, pixels };
    return { result, transfer: [pixels.buffer] };
  };
  const inFolder = () => {
    if (!module.FS.analyzePath(kFolder).exists)
      module.FS.mkdir(kFolder);
    return kFolder;
  };
  // The core's memory, for the planner's copy: everything the core holds (its sheet, history and
  // pictures among it) is its static data and its heap up to the top; the stack between them is
  // all free between calls (5 MB of it) and what lies above the top was never written.
  const stackEnd = module._emscripten_stack_get_end(); // the stack's lowest address
  const stackBase = module._emscripten_stack_get_base(); // and its highest
  const memory = () => {
    const heap = module.HEAPU8;
    const bytes = new Uint8Array(stackEnd + module._sbrk(0) - stackBase);
    bytes.set(heap.subarray(0, stackEnd));
    bytes.set(heap.subarray(stackBase, module._sbrk(0)), stackEnd);
    return { result: bytes, transfer: [bytes.buffer] };
  };
  // The planner's copy made the core again: its memory grown to hold the core's, then the core's
  // bytes, and nothing above them. The same WebAssembly with the same memory is the same core (its
  // stack pointer is at the base between calls, and it keeps nothing outside its memory that a
  // plan reads), so the answer is the one the core itself would give.
  const becomeCopy = (bytes) => {
    const top = bytes.length - stackEnd + stackBase;
    // Blocks from the top of the copy's heap to past the core's make the memory grow that far; the
    // allocator may give a block from space it already holds, so it is asked until the memory has
    // grown (every block is freed before the copy is written over it all).
    const blocks = [];
    while (module.HEAPU8.length < top) {
      const block = module._malloc(Math.max(top - module._sbrk(0), 0) + 65536);
      if (!block)
        break;
      blocks.push(block);
    }
    blocks.forEach((block) => module._free(block));
    const ownTop = module._sbrk(0);
    const heap = module.HEAPU8;
    heap.set(bytes.subarray(0, stackEnd));
    heap.set(bytes.subarray(stackEnd), stackBase);
    heap.fill(0, top, ownTop);
  };
  if (planning) {
    return {
      plan: ([bytes, goal]) => {
        becomeCopy(bytes);
        return { result: text('vsc_plan', ['string'], [goal]) };
      },
    };
  }
  return {
    memory,
    wiring: () => ({ result: text('vsc_wiring'), dollSize: { width, height } }),
    // A new sheet, without the paper doll's drawing log, which the page never reads.
    start: () => sheet(text('vsc_start_without_drawing_log')),
    // The same sheet with the log: vanthir-sheet's own document, for the page's tests.
    startWithLog: () => ({ result: text('vsc_start') }),
    // vanthir-sheet's arguments, such as ['--click', 'Button1']: the sheet's document after them.
    run: (args) => sheet(text('vsc_run', ['string'], [JSON.stringify(args)])),
    // One keystroke, ['--type', 'Level=57']: a field's keystrokes make one undo step, which ends
    // with endTyping or the next event.
    type: (args) => sheet(text('vsc_type', ['string'], [JSON.stringify(args)])),
    // A link's build code, opened as --paste opens it, save that a code that opens starts the
    // history: nothing before it can be undone.
    openLink: (code) => sheet(text('vsc_open_link', ['string'], [code])),
    // The end of a field's typing: no sheet, only whether Undo and Redo have something to do.
    endTyping: () => {
      module._vsc_end_typing();
      return { result: { json: null, canUndo: module._vsc_can_undo() !== 0, canRedo: module._vsc_can_redo() !== 0 } };
    },
    // Whether the page shows the chart page: its sheets' documents carry the chart only then.
    chartShown: (shown) => {
      module._vsc_chart_shown(shown ? 1 : 0);
      return { result: null };
    },
    // A character file's bytes handed to --open or --compare (`option`).
    runOnFile: ([option, bytes]) => {
      const path = `${inFolder()}/read.vth`;
      module.FS.writeFile(path, bytes);
      try {
        return sheet(text('vsc_run', ['string'], [JSON.stringify([option, path])]));
      } finally {
        module.FS.unlink(path);
      }
    },
    // The sheet saved (--save): its document and the file's bytes, or none when it failed, and what
    // the file does not keep of the sheet, in words.
    save: () => {
      const path = `${inFolder()}/saved.vth`;
      const answer = sheet(text('vsc_run', ['string'], [JSON.stringify(['--save', path])]));
      if (module.FS.analyzePath(path).exists) {
        const bytes = module.FS.readFile(path);
        module.FS.unlink(path);
        answer.result.bytes = bytes;
        answer.result.losses = text('vsc_file_losses').split('\n').filter(Boolean);
        answer.transfer.push(bytes.buffer);
      }
      return answer;
    },
    progression: ([first, last]) => ({ result: text('vsc_progression', ['number', 'number'], [first, last]) }),
    // The same as CSV, its bytes as vanthir-sheet --progression writes them.
    progressionCsv: ([first, last]) => {
      const bytes = bytesAt(module._vsc_progression_csv(first, last), module._vsc_bytes_size());
      return { result: bytes, transfer: [bytes.buffer] };
    },
    // The planner's answer for a goal, the sheet left as it is.
    plan: (goal) => ({ result: text('vsc_plan', ['string'], [goal]) }),
    // What a goal may name for this sheet, and a goal text read by the planner's parser.
    goalTerms: () => ({ result: text('vsc_goal_terms') }),
    goalParts: (goal) => ({ result: text('vsc_goal_parts', ['string'], [goal]) }),
    // What a click or a menu item (one action) would change, in words.
    preview: (args) => ({ result: text('vsc_preview', ['string'], [JSON.stringify(args)]) }),
    // The item a run of the gear timeline wears.
    gearItem: ([row, level]) => ({ result: text('vsc_gear_item', ['number', 'number'], [row, level]) }),
    // Items' icons: for each name, {width, height, pixels} (RGBA) or null.
    icons: (items) => {
      const transfer = [];
      const result = items.map((item) => {
        const pixels = module.ccall('vsc_icon_rgba', 'number', ['string'], [item]);
        if (!pixels)
          return null;
        const iconWidth = module._vsc_icon_width();
        const iconHeight = module._vsc_icon_height();
        const copy = bytesAt(pixels, iconWidth * iconHeight * 4);
        transfer.push(copy.buffer);
        return { width: iconWidth, height: iconHeight, pixels: copy };
      });
      return { result, transfer };
    },
  };
}

const ready = loadCore().then(operations);
// Questions asked before the core has started wait for it, in order.
let queue = Promise.resolve();
self.onmessage = ({ data: { id, op, args } }) => {
  queue = queue.then(async () => {
    try {
      const ops = await ready;
      const { result, transfer = [], ...rest } = ops[op](args);
      self.postMessage({ id, result, ...rest }, transfer);
    } catch (error) {
      self.postMessage({ id, error: String(error && error.message ? error.message : error) });
    }
  });
};
