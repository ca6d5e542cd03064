// SPDX-License-Identifier: GPL-3.0-or-later
// The paper doll: its picture as the core paints it, the hint of the position under the pointer
// (tooltip, cursor and the status bar's panels), clicks and right clicks on it, a tap's controls
// under it, and its positions as buttons for the keyboard and screen readers.
'use strict';

(() => {
  const page = window.vanthir;
  const { $, fitWhole, keepWhole } = globalThis.vanthirDom;
  let hover = null; // the last pointer position over the paper doll, in picture pixels
  let wiring = null;
  let dollSize = null; // the picture's size, in pixels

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
    const hint = page.sheet().hint;
    doll.classList.toggle('hand', hint.handCursor);
    const panels = $('StatusBar1').children;
    hint.panels.forEach((text, i) => {
      if (panels[i].textContent !== text) {
        panels[i].textContent = text;
        if (i)
          fitWhole(panels[i]); // a figure ("Att = 1,234"), whole
      }
    });
    // The item's tooltip is the paper doll's, shown only with its page.
    if (hover && hint.showHint && hint.text && page.activeTab() === 'TabSheet1') {
      tip.textContent = hint.text;
      tip.hidden = false;
      tip.style.left = hover.clientX + 14 + 'px';
      tip.style.top = hover.clientY + 18 + 'px';
    } else {
      tip.hidden = true;
    }
  }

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
    page.act(['--hover', `${hover.x},${hover.y}`]);
  }
  // The move to where a button goes down or up comes first, as the window has it. Resolves once
  // the sheet shows it.
  function moveTo(event) {
    hover = { ...pictureAt(event), clientX: event.clientX, clientY: event.clientY };
    sendHover();
    return page.answered();
  }

  let pressedBy = 'mouse';
  let skipRelease = false;
  function wireDoll(wired) {
    wiring = wired;
    dollSize = page.dollSize();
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
      page.act([e.button === 2 ? '--doll-right' : '--doll', `${sentHover.x},${sentHover.y}`]);
    });
    // A right click, or a finger held down: the menu the hint attached there.
    doll.addEventListener('contextmenu', async (e) => {
      e.preventDefault();
      skipRelease = pressedBy !== 'mouse';
      await moveTo(e);
      page.menus.open(page.sheet().hint.menu, e.clientX, e.clientY);
    });
    wireDollPositions();
    wireDollActions();
    [...$('StatusBar1').children].slice(1).forEach(keepWhole);
  }

  // The position of the paper doll a picture pixel is in, if any.
  function positionAt(x, y) {
    return wiring.dollPositions.find((p) => x >= p.left && x <= p.right && y >= p.top && y <= p.bottom) || null;
  }
  const centre = (p) => ({ x: Math.floor((p.left + p.right) / 2), y: Math.floor((p.top + p.bottom) / 2) });
  const spokenPosition = (name) => name.replace(/(\d)$/, ' $1');
  // "Helm: Sports Cap", or what the position holds when nothing is worn there.
  function positionText(name) {
    const doc = page.sheet();
    return `${spokenPosition(name)}: ${doc.worn[name] ? doc.items[name]?.Name || 'empty' : 'taken off'}`;
  }
  // The pixel the hint is taken at, shown as the pointer's would be, at a place on the screen.
  function hoverPicturePixel(pixel, clientX, clientY) {
    hover = { ...pixel, clientX, clientY };
    sendHover();
    return page.answered();
  }

  // The positions as buttons over the paper doll, one tab stop for all: the arrow keys move between
  // them, Enter or Space is a left click there, the context-menu key or Shift+F10 opens the
  // position's menu. A mouse goes through them to the paper doll.
  const positionButtons = [];
  function wireDollPositions() {
    const box = $('dollPositions');
    const { width, height } = dollSize;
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
        page.act(['--doll', `${at.x},${at.y}`]);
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
        if (!page.menus.isOpen())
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

  // Whether a position has a menu on this sheet: a ring only where the character wears one, the
  // weapon only with more than one variant.
  function hasMenu(name) {
    const doc = page.sheet();
    const ring = /^Ring(\d)$/.exec(name);
    if (ring)
      return ring[1] <= (wiring.ringsWorn[doc.characterId - 1] || 0);
    return name === 'Weapon' ? doc.weaponVariantCount > 1 : wiring.menus.some((m) => m.position === name);
  }

  async function openPositionMenu(p, opener) {
    if (!hasMenu(p.name))
      return;
    const box = opener.getBoundingClientRect();
    await hoverPicturePixel(centre(p), box.right - 10, box.bottom - 14);
    page.menus.open(page.sheet().hint.menu, box.left + box.width / 2, box.bottom, opener);
  }

  function showDollPositions() {
    positionButtons.forEach((button, i) => {
      const name = wiring.dollPositions[i].name;
      button.setAttribute('aria-label', positionText(name));
      if (hasMenu(name))
        button.setAttribute('aria-haspopup', 'menu');
      else
        button.removeAttribute('aria-haspopup');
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
    const worn = page.sheet().worn[p.name];
    $('dollToggle').textContent = worn ? 'Take off' : 'Put on';
    $('dollToggle').setAttribute('aria-label', `${worn ? 'Take off' : 'Put on'} ${spokenPosition(p.name)}`);
    $('dollMenu').setAttribute('aria-label', `${spokenPosition(p.name)} menu`);
    $('dollMenu').hidden = !hasMenu(p.name);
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
      page.act(['--doll', `${at.x},${at.y}`]);
    });
    $('dollMenu').addEventListener('click', async () => {
      const at = dollActionsAt;
      if (!at)
        return;
      await hoverPicturePixel(at, ...place($('dollMenu')));
      page.menus.open(page.sheet().hint.menu, ...place($('dollMenu')), $('dollMenu'));
    });
  }

  // "Ring1" as a screen reader says it: "Ring 1".
  page.spokenPosition = spokenPosition;
  page.wired.push(wireDoll);
  page.dollChanged.push(paintDoll);
  page.shown.push(() => {
    showHint();
    showDollPositions();
  });
  page.busy.push(() => hoverFrame !== 0);
})();
