// SPDX-License-Identifier: GPL-3.0-or-later
// Character files (.vth) on the page: Open takes a file picked or dropped on the page, Save hands
// the sheet's file over as a download. The core reads and writes them itself, as vanthir-sheet's
// --open, --save and --compare do, in the page's memory: the bytes are those of the window's
// files, and a file it cannot read is the window's message, with which file and why under it.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;

  const kFileError = 'File Error';
  const kReadError = 'Error reading from file';
  const kMostBytes = 1 << 20; // a larger file is no character file, and is not read at all
  let savedName = null; // the name the last file opened or saved had

  async function runOnFile(option, file) {
    if (file.size > kMostBytes) {
      page.showMessage(kReadError, kFileError, `${file.name}: too large for a character file`);
      return null;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      page.showMessage(kReadError, kFileError, `${file.name}: the system could not read it`);
      return null;
    }
    const answer = await page.actOnFile(option, bytes, kFileError);
    if (answer && answer.errors.includes(kReadError))
      page.showMessage(answer.errors.join('\n'), kFileError,
                       `${file.name}: not a character file: it ends too early (${bytes.length} bytes)`);
    return answer;
  }

  async function open(file) {
    const answer = await runOnFile('--open', file);
    if (answer && !answer.errors.length)
      savedName = file.name;
  }

  // A name for the download: the file's the sheet came from, or the character's.
  function fileName() {
    if (savedName)
      return savedName;
    const character = page.sheet().fields.Character.replace(/[^A-Za-z0-9 _.-]/g, '').trim();
    return (character || 'sheet') + '.vth';
  }

  async function save() {
    const name = fileName();
    const { doc: answer, bytes, losses } = await page.save(kFileError);
    if (!answer)
      return;
    if (answer.errors.length) {
      page.showMessage(answer.errors.join('\n'), kFileError,
                       `${name}: the sheet holds a line break that the file cannot keep, or the disk refused it`);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    savedName = name;
    // What the file does not keep of this sheet, as the core tells it: the notice says so.
    if (losses.length)
      page.notice(`Saved; the file does not keep ${losses.join(', ')}: Copy Link or Copy Build Code keeps it all`, 15000);
    else
      page.notice('Saved');
  }

  function pick(input) {
    input.value = ''; // the same file picked again is a new choice
    input.click();
  }

  // Dropped on Compare with File or on the reference panel, a file becomes the reference;
  // anywhere else it is opened.
  function dropTarget(target) {
    return target instanceof Element && target.closest('#CompareFile1, #ReferencePanel') ? '--compare' : '--open';
  }
  const carriesFiles = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (e) => {
    if (!carriesFiles(e))
      return;
    e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (e) => {
    if (!e.relatedTarget)
      document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (e) => {
    if (!carriesFiles(e))
      return;
    e.preventDefault();
    document.body.classList.remove('dropping');
    const file = e.dataTransfer.files[0];
    if (!file || !page.calculator)
      return;
    if (dropTarget(e.target) === '--compare')
      runOnFile('--compare', file);
    else
      open(file);
  });

  $('Open1').addEventListener('click', () => pick($('OpenDialog1')));
  $('OpenDialog1').addEventListener('change', (e) => {
    if (e.target.files[0])
      open(e.target.files[0]);
  });
  $('CompareFile1').addEventListener('click', () => pick($('CompareDialog1')));
  $('CompareDialog1').addEventListener('change', (e) => {
    if (e.target.files[0])
      runOnFile('--compare', e.target.files[0]);
  });
  $('Save1').addEventListener('click', () => {
    if (page.calculator)
      save();
  });
  // Ctrl+O and Ctrl+S, as in the window (not the browser's own opening and saving of the page).
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.shiftKey || !page.calculator)
      return;
    const key = e.key.toLowerCase();
    if (key === 'o') {
      e.preventDefault();
      pick($('OpenDialog1'));
    } else if (key === 's') {
      e.preventDefault();
      save();
    }
  });
})();
