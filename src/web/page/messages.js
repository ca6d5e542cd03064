// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows in a message box, the page shows in one of its own (OK or Escape closes
// it); a passing notice ("Copied") shows beside the commands for a moment (a long one longer).
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

  // A message box; `detail` says why under it. (The action that starts afresh is the address's.)
  page.showMessage = (text, caption = 'Ferro Vanthir 3.8e Calc', detail = '') => {
    $('messageCaption').textContent = caption;
    $('messageText').textContent = text;
    $('messageDetail').textContent = detail;
    $('messageDetail').hidden = !detail;
    $('messageFresh').hidden = true;
    $('messageBox').hidden = false;
    $('messageOk').focus();
  };
  $('messageOk').addEventListener('click', () => {
    $('messageBox').hidden = true;
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape')
      $('messageBox').hidden = true;
  });

  let noticeTimer = 0;
  page.notice = (text, shownFor = 2500) => {
    $('notice').textContent = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      $('notice').textContent = '';
    }, shownFor);
  };
})();
