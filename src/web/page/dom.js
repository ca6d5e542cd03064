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

  // A text wider than its box (ten digits and a sign in a phone's column) is written smaller until
  // it fits whole: a figure is never cut off. It fits again whenever its box's width changes. The
  // boxes an answer wrote are measured together once it has written them all: measuring each box
  // straight after writing it would lay the page out again for every figure of a keystroke.
  const unfitted = new Set();
  function fitNow(element) {
    const style = getComputedStyle(element);
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    for (let i = 0; i < 4 && element.scrollWidth > element.clientWidth; ++i) {
      const size = parseFloat(getComputedStyle(element).fontSize);
      element.style.fontSize = (size * (element.clientWidth - padding)) / (element.scrollWidth - padding) - 0.3 + 'px';
    }
  }
  function fitWritten() {
    const boxes = [...unfitted];
    unfitted.clear();
    for (const box of boxes)
      if (box.style.fontSize)
        box.style.fontSize = '';
    boxes.filter((box) => box.scrollWidth > box.clientWidth).forEach(fitNow);
  }
  function fitWhole(element) {
    if (!unfitted.size)
      queueMicrotask(fitWritten);
    unfitted.add(element);
  }
  const resized = new ResizeObserver((boxes) => boxes.forEach((box) => fitWhole(box.target)));
  const keepWhole = (element) => resized.observe(element);

  globalThis.vanthirDom = { $, canvasFor, copyText, fitWhole, keepWhole };
})();
