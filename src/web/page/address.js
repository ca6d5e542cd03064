// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's build code in the address, so that the address is a link to the sheet as it stands;
// a code typed or pasted into the address, or a link followed, opens as Paste Build Code opens it,
// save that it comes from outside, as a file given to the window does: Undo stops at its sheet.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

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
    const doc = page.sheet();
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

  // The build in the address, if any. A bad one shows its message beside the action that starts
  // afresh, and stays in the address while the sheet shown stays as it was.
  async function openAddress(hash = location.hash.slice(1)) {
    const doc = page.sheet();
    if (!hash || (doc && hash === doc.code))
      return;
    let code = hash;
    try {
      code = decodeURIComponent(hash);
    } catch {
      // not percent-encoded text: taken as it is
    }
    if (await page.pasteCode(code, true))
      return;
    await page.answered(); // the sheet shown, which stays
    heldFor = page.sheet().code;
    $('messageFresh').hidden = false;
  }

  // A new start-up sheet, with nothing to undo, and its code in the address.
  $('messageFresh').addEventListener('click', () => {
    $('messageBox').hidden = true;
    heldFor = null;
    page.startFresh().then(writeAddress);
  });

  page.openAddress = openAddress;
  window.vanthirProbes.addressSettled = () => !addressTimer;
  page.wired.push(() => {
    // A code typed or pasted into the address opens as a link does.
    window.addEventListener('hashchange', () => openAddress());
  });
  page.shown.push(showAddress);
})();
