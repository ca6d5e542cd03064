// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sheet's fields as the page shows them, computed by the page's own core under Node.js
// when the site is finished, so that the page can show its first figures before its core has
// loaded:   node startup_fields.cjs UNFINISHED_FOLDER
// prints {"values": {"Edit30": "1", ...}, "checked": ["RadioButton1", ...]}: each field's text as
// the page shows it (a result as a figure: "15,052"), and the ring buttons
// and boosters that are checked (as the page ticks them: ring r's stat s is RadioButton 4(r-1)+s,
// booster b is CheckBox b).
'use strict';
const fs = require('fs');
const path = require('path');

const folder = process.argv[2];
const createVanthirCore = require(path.resolve(folder, 'vanthir-core.js'));
const { figure } = require(path.resolve(folder, 'figures.js'));
const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
// The results, written as figures: the page's <output>s and its result fields.
const results = new Set([...page.matchAll(/<output\b[^>]*\bid="([^"]+)"|<input\b[^>]*\bid="([^"]+)"[^>]*\bclass="result"/g)]
                          .map((found) => found[1] || found[2]));

createVanthirCore({ wasmBinary: fs.readFileSync(path.join(folder, 'vanthir-core.wasm')) }).then((core) => {
  const call = (name, types = [], args = []) => JSON.parse(core.ccall(name, 'string', types, args));
  // The same pictures as the page's, so that the figures are the page's to the last point.
  const index = JSON.parse(fs.readFileSync(path.join(folder, 'pictures.json'), 'utf8'));
  const bytes = fs.readFileSync(path.join(folder, 'pictures.bin'));
  const store = core._vsc_picture_store(bytes.length);
  core.HEAPU8.set(bytes, store);
  const added = call('vsc_add_pictures', ['string'], [JSON.stringify(index)]);
  if (added.usageError)
    throw new Error(added.usageError);
  const wiring = call('vsc_wiring');
  const sheet = call('vsc_start_without_drawing_log');
  if (sheet.errors.length)
    throw new Error('the start-up sheet showed: ' + sheet.errors.join('; '));
  const values = {};
  for (const field of wiring.fields)
    values[field.control] = results.has(field.control) ? figure(sheet.fields[field.name]) : sheet.fields[field.name];
  const checked = [];
  sheet.ringStats.forEach((stat, ring) => {
    if (stat >= 1 && stat <= 4)
      checked.push('RadioButton' + (ring * 4 + stat));
  });
  sheet.boosters.forEach((on, box) => {
    if (on)
      checked.push('CheckBox' + (box + 1));
  });
  process.stdout.write(JSON.stringify({ values, checked }) + '\n');
});
