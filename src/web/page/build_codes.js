// SPDX-License-Identifier: GPL-3.0-or-later
// Build codes: Copy Build Code puts the sheet's code on the clipboard, Paste Build Code opens the
// code the player pastes into its dialog (reading the clipboard would ask for a permission).
'use strict';

(() => {
  const page = window.vanthir;
  const { $, copyText } = globalThis.vanthirDom;
  const kBuildCodeError = 'Build Code Error';

  async function copyCode() {
    await page.answered(); // the code of the sheet as the last event left it
    const code = page.sheet().code;
    if (!code) {
      page.showMessage('Cannot make a build code of this sheet', kBuildCodeError);
      return;
    }
    await copyText(code);
    page.notice('Copied');
  }

  // Whether a text is too long to be a code, blanks left out: it is not handed to the core (nor
  // kept in the address).
  page.tooLongForACode = (text) => {
    const longest = page.wiring().longestCode;
    return text.length > longest && text.replace(/[ \t\r\n]/g, '').length > longest;
  };

  // A code opened as Paste Build Code opens it: the answer, or null when it was refused. A link's
  // code comes from outside, as a file given to the window does: the sheet it opens starts the
  // history.
  page.pasteCode = async (text, fromOutside = false) => {
    if (page.tooLongForACode(text)) {
      page.showMessage('Not a valid build code', kBuildCodeError);
      return null;
    }
    // A value that starts with "--" would read as an option; a blank in front changes nothing,
    // since a code's blanks are ignored.
    const code = text.startsWith('--') ? ' ' + text : text;
    const answer = await (fromOutside ? page.openLink(code, kBuildCodeError) : page.act(['--paste', code], kBuildCodeError));
    return answer && !answer.errors.length ? answer : null;
  };

  function openPaste() {
    const text = $('pasteText');
    text.value = '';
    $('pasteDialog').showModal();
    text.focus();
  }

  page.wired.push(() => {
    $('CopyCode1').addEventListener('click', copyCode);
    $('PasteCode1').addEventListener('click', openPaste);
    $('pasteDialog').addEventListener('close', () => {
      if ($('pasteDialog').returnValue === 'paste')
        page.pasteCode($('pasteText').value);
    });
  });
})();
