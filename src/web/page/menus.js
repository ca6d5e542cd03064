// SPDX-License-Identifier: GPL-3.0-or-later
// The paper doll's pop-up menus, as the window's: a position's items (the weapon's as the sheet
// has them now), its first item the default, the arrow keys, Home and End moving among them, Tab
// and Escape closing it; choosing an item is one event.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  const menus = new Map(); // menu name -> its items
  const positions = new Map(); // menu name -> the position it belongs to

  const popup = $('popup');
  let menuOpener = null; // where the focus goes back to when the menu closes
  function openMenu(name, clientX, clientY, opener = null) {
    if (!name)
      return;
    const items = name === 'PopupWeapon' ? page.sheet().weaponMenu : menus.get(name);
    if (!items || !items.length)
      return;
    const choices = items.map(({ caption, tag }) => ({ caption, tag, run: () => page.act(['--menu', `${name}=${tag}`]) }));
    showMenu(name, choices, page.spokenPosition(positions.get(name) || 'Weapon'), clientX, clientY, opener);
  }
  // A menu of the page's own: items {caption, run, tag (a paper doll menu's)}, the first the default.
  function showMenu(name, items, label, clientX, clientY, opener = null) {
    popup.replaceChildren();
    popup.dataset.menu = name;
    items.forEach((item, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'menuitem');
      button.tabIndex = -1;
      button.textContent = item.caption;
      if (item.tag !== undefined)
        button.dataset.tag = item.tag;
      if (i === 0)
        button.classList.add('default'); // each menu's first item is its default
      button.addEventListener('click', () => {
        closeMenu(true);
        item.run();
      });
      popup.append(button);
    });
    popup.setAttribute('aria-label', label);
    menuOpener = opener;
    popup.hidden = false;
    $('tip').hidden = true;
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
    if (e.key === 'Escape')
      closeMenu();
  });

  page.menus = { open: openMenu, show: showMenu, close: closeMenu, isOpen: () => !popup.hidden };
  page.wired.push((wiring) => {
    for (const menu of wiring.menus) {
      menus.set(menu.name, menu.items);
      positions.set(menu.name, menu.position);
    }
  });
})();
