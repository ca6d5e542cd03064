// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the start-up sheet's figures into the page's HTML, so that the page shows them before
// its WebAssembly has arrived: the very same core, run by Node at build time, with our pictures,
// gives the sheet; each field's text becomes its input's value, each ring's stat its checked box.
//   node startup_sheet.js SITE INDEX_HTML OUT_HTML
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [site, template, out] = process.argv.slice(2);

const attribute = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

async function main() {
  const createVanthirCore = require(path.resolve(site, 'vanthir-core.js'));
  // The WebAssembly handed over as bytes: Node's fetch takes no file names.
  const core = await createVanthirCore({ wasmBinary: fs.readFileSync(path.join(site, 'vanthir-core.wasm')) });
  const call = (name, types = [], args = []) => JSON.parse(core.ccall(name, 'string', types, args));
  const index = JSON.parse(fs.readFileSync(path.join(site, 'pictures.json'), 'utf8'));
  let bytes = fs.readFileSync(path.join(site, 'pictures.gz'));
  if (bytes[0] === 0x1f && bytes[1] === 0x8b)
    bytes = zlib.gunzipSync(bytes);
  const store = core._vsc_picture_store(bytes.length);
  core.HEAPU8.set(bytes, store);
  const added = call('vsc_add_pictures', ['string'], [JSON.stringify(index)]);
  if (added.usageError)
    throw new Error(added.usageError);
  const wiring = call('vsc_wiring');
  const sheet = call('vsc_start_without_drawing_log');

  let html = fs.readFileSync(template, 'utf8');
  const set = (id, extra) => {
    const tag = new RegExp(`<input id="${id}"`);
    if (!tag.test(html))
      throw new Error(`the page has no input ${id}`);
    html = html.replace(tag, `<input id="${id}" ${extra}`);
  };
  for (const field of wiring.fields)
    set(field.control, `value="${attribute(sheet.fields[field.name])}"`);
  sheet.ringStats.forEach((stat, ring) => {
    if (stat >= 1 && stat <= 4) {
      const id = `RadioButton${ring * 4 + stat}`;
      html = html.replace(new RegExp(`(<input type="radio" name="ring${ring + 1}" id="${id}")`), '$1 checked');
    }
  });
  fs.writeFileSync(out, html);
}

main().catch((error) => {
  console.error('startup_sheet.js:', error);
  process.exit(1);
});
