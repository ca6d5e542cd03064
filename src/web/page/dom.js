// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers over the page's elements, shared by every script of the page.
'use strict';

(() => {
  // An element by its id (the controls carry the window's object names).
  const $ = (id) => document.getElementById(id);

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

  // A text on the clipboard; without the clipboard's permission, the text selected in a field of
  // its own and copied from there.
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const field = document.createElement('textarea');
      field.value = text;
      document.body.append(field);
      field.select();
      document.execCommand('copy');
      field.remove();
    }
  }

  globalThis.vanthirDom = { $, canvasFor, copyText };
})();
