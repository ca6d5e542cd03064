// SPDX-License-Identifier: GPL-3.0-or-later
// What a click would change, shown before it happens, as the window shows it: "+" and "-" say it
// in their tooltip and in the first status panel while the pointer is over them or they have the
// keyboard's focus (and again after each change while they keep it); each item of a pop-up menu
// says what it would give in its position and what that changes, beside it while the pointer or
// the keyboard is on it. A finger held on either shows the same. The core works each one out on a
// copy of the sheet; the sheet itself is left alone.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  const tip = $('previewTip');
  let held = null; // the "+" or "-" the pointer or the keyboard is on
  const kLongPress = 500; // milliseconds a finger stays down to ask rather than click
  let pressTimer = 0;
  let longPressed = false; // the click that ends a long press is no click

  async function previewOf(args) {
    try {
      const answer = await page.calculator.preview(args);
      return answer.preview || '';
    } catch {
      return '';
    }
  }

  function firstPanel() {
    return $('StatusBar1').firstElementChild;
  }

  // Resolves once the button tells what it would do, unless the pointer and focus left it first.
  async function showButton(button) {
    const text = await previewOf(['--click', button.id]);
    if (held !== button)
      return false;
    button.title = text;
    button.setAttribute('aria-description', text);
    firstPanel().textContent = text;
    return true;
  }

  // The panel goes back to what the paper doll's hint put there.
  function release(button) {
    if (held !== button)
      return;
    held = null;
    firstPanel().textContent = page.sheet().hint.panels[0];
  }

  function showTip(text, element) {
    if (!text) {
      tip.hidden = true;
      return;
    }
    tip.textContent = text;
    tip.hidden = false;
    const at = element.getBoundingClientRect();
    const box = tip.getBoundingClientRect();
    const right = at.right + 4 + box.width <= innerWidth;
    tip.style.left = Math.max(0, right ? at.right + 4 : at.left - box.width - 4) + 'px';
    tip.style.top = Math.max(0, Math.min(at.top, innerHeight - box.height - 4)) + 'px';
  }

  function wireButtons() {
    for (const control of page.wiring().clicks) {
      if (control.kind !== 'Button' || control.number < 1)
        continue;
      const button = $(control.name);
      const hold = () => {
        held = button;
        showButton(button);
      };
      button.addEventListener('pointerenter', hold);
      button.addEventListener('focus', hold);
      button.addEventListener('pointerleave', (e) => {
        // A finger lifted after holding leaves the words up until the next touch.
        if (e.pointerType !== 'touch')
          tip.hidden = true;
        if (document.activeElement !== button)
          release(button);
      });
      button.addEventListener('blur', () => {
        if (!button.matches(':hover'))
          release(button);
      });
      // A finger held down: the preview beside it, and no click.
      const ask = async () => {
        held = button;
        if (await showButton(button))
          showTip(button.title, button);
      };
      button.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        ask();
      });
      button.addEventListener('pointerdown', (e) => pressing(e, ask));
    }
  }

  // A finger that stays down for a while asks what the control would do, on every browser (not all
  // of them open a context menu for it); the click its lifting may make does nothing.
  function pressing(e, ask) {
    clearTimeout(pressTimer);
    longPressed = false;
    if (e.pointerType !== 'touch')
      return;
    pressTimer = setTimeout(() => {
      longPressed = true;
      ask();
    }, kLongPress);
  }
  for (const type of ['pointerup', 'pointercancel'])
    document.addEventListener(type, () => clearTimeout(pressTimer), true);
  document.addEventListener('click', (e) => {
    if (longPressed) {
      e.stopPropagation();
      e.preventDefault();
    }
    longPressed = false;
  }, true);

  // A pop-up menu's items, all worked out as the menu opens: each says what it would do, as its
  // tooltip and its accessible description.
  const popup = $('popup');
  const previews = new WeakMap(); // item -> the promise of its words
  function previewFor(item) {
    if (!previews.has(item))
      previews.set(item, previewOf(['--menu', `${popup.dataset.menu}=${item.dataset.tag}`]).then((text) => {
        item.dataset.preview = text;
        item.setAttribute('aria-description', text);
        return text;
      }));
    return previews.get(item);
  }
  const showItem = async (e) => {
    const item = e.target instanceof Element ? e.target.closest('#popup [data-tag]') : null;
    if (!item)
      return;
    const text = await previewFor(item);
    if (!popup.hidden && popup.contains(item))
      showTip(text, item);
  };
  popup.addEventListener('pointerover', showItem);
  popup.addEventListener('focusin', showItem);
  popup.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    showItem(e);
  });
  popup.addEventListener('pointerdown', (e) => pressing(e, () => showItem(e)));
  popup.addEventListener('pointerout', (e) => {
    // A finger lifted after holding leaves the words up until the next touch.
    if (e.pointerType !== 'touch' && !popup.contains(e.relatedTarget))
      tip.hidden = true;
  });
  // The menu closing (hidden) or filled again takes its tooltip along.
  new MutationObserver(() => {
    if (popup.hidden || !popup.contains(document.activeElement))
      tip.hidden = true;
    if (!popup.hidden)
      popup.querySelectorAll('[data-tag]').forEach(previewFor);
  }).observe(popup, { attributes: true, attributeFilter: ['hidden'], childList: true });
  document.addEventListener('pointerdown', (e) => {
    if (!popup.contains(e.target))
      tip.hidden = true;
  });

  // Typing, Undo or a new reference while a "+" or "-" is held: it says what it would do now.
  page.shown.push(() => {
    if (held)
      showButton(held);
  });
  page.ready.then(() => {
    if (page.calculator)
      wireButtons();
  });
})();
