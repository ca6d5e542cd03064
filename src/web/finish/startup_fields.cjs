// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sheet's fields as the page shows them, computed by the page's own core under Node.js
// when the site is finished, so that the page can show its first figures before its core has
// loaded:   node startup_fields.cjs UNFINISHED_FOLDER   prints {"Edit30": "1", ...}
'use strict';
const fs = require('fs');
const path = require('path');

const folder = process.argv[2];
const createVanthirCore = require(path.resolve(folder, 'vanthir-core.js'));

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
  const shown = {};
  for (const field of wiring.fields)
    shown[field.control] = sheet.fields[field.name];
  process.stdout.write(JSON.stringify(shown) + '\n');
});
