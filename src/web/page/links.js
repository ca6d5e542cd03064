// SPDX-License-Identifier: GPL-3.0-or-later
// A link to the sheet as it stands: "Copy Link" puts the page's address with the sheet's build code
// on the clipboard, and "Share...", where the browser has the system's share sheet, hands it there.
'use strict';

(() => {
  const page = window.vanthir;
  const { $, copyText } = globalThis.vanthirDom;

  // The page's address with the sheet's code after "#", or null for a sheet that has no code.
  function link() {
    const code = page.sheet().code;
    return code ? location.href.split('#')[0] + '#' + code : null;
  }

  function noCode() {
    page.showMessage('Cannot make a build code of this sheet', 'Build Code Error');
  }

  async function copyLink() {
    await page.answered(); // the link to the sheet as the last event left it
    const text = link();
    if (!text) {
      noCode();
      return;
    }
    await copyText(text);
    page.notice('Link copied');
  }

  async function share() {
    await page.answered();
    const url = link();
    if (!url) {
      noCode();
      return;
    }
    const fields = page.sheet().fields;
    try {
      await navigator.share({ title: document.title, text: `${fields.Character}, level ${fields.Level}`, url });
    } catch {
      // the player closed the share sheet, or the browser would not open it now
    }
  }

  $('CopyLink1').addEventListener('click', () => page.calculator && copyLink());
  $('Share1').hidden = typeof navigator.share !== 'function';
  $('Share1').addEventListener('click', () => page.calculator && share());
})();
