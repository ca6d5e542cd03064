// SPDX-License-Identifier: GPL-3.0-or-later
// The character page's fields and buttons: each field shows its text from the document (a result
// as a figure, its thousands grouped), typing into it is the window's typing, and each button,
// ring choice and booster is one click.
'use strict';

(() => {
  const page = window.vanthir;
  const { $, fitWhole, keepWhole } = globalThis.vanthirDom;
  const figure = page.figure;

  const fieldInputs = new Map(); // field name -> its input, or its <output> for a result
  const baseFields = new Set(); // fields whose leaving runs a handler

  function setText(input, text) {
    if (input.value === text)
      return;
    if (document.activeElement === input) {
      // Keep the caret where the user is typing.
      const end = input.value.length - input.selectionEnd;
      input.value = text;
      const at = Math.max(0, text.length - end);
      input.setSelectionRange(at, at);
    } else {
      input.value = text;
    }
    fitWhole(input);
  }

  // A result is shown as a figure, its thousands grouped, but for a result field the player is
  // typing into, which shows its plain text as the window's does; a field the player types into
  // shows its text as it stands.
  const isFigure = (control) => control instanceof HTMLOutputElement;
  const isResult = (control) => control.classList.contains('result');

  function showFields() {
    const doc = page.sheet();
    for (const [name, input] of fieldInputs) {
      if (isFigure(input)) {
        const text = figure(doc.fields[name]);
        if (input.value !== text) {
          input.value = text;
          fitWhole(input);
        }
        continue;
      }
      if (isResult(input) && document.activeElement !== input) {
        setText(input, figure(doc.fields[name]));
        continue;
      }
      // A base field being typed into keeps its text until the focus leaves it.
      if (baseFields.has(name) && input.dataset.typing === 'yes')
        continue;
      setText(input, doc.fields[name]);
    }
    fieldInputs.get('BonusPointsLeft').classList.toggle('red', doc.bonusPointsRed);
    $('CharacterMatch').textContent = doc.characterId ? '' : 'No such character';
    for (let ring = 1; ring <= 3; ++ring) {
      const panel = $('Panel' + ring);
      const enabled = doc.ringPanelsEnabled[ring - 1];
      panel.setAttribute('aria-disabled', String(!enabled));
      for (let b = 1; b <= 4; ++b) {
        const radio = $('RadioButton' + ((ring - 1) * 4 + b));
        radio.disabled = !enabled;
        radio.checked = doc.ringStats[ring - 1] === b;
      }
    }
    for (let box = 1; box <= 4; ++box)
      $('CheckBox' + box).checked = doc.boosters[box - 1];
  }

  function wireFields(wiring) {
    for (const field of wiring.fields) {
      const input = $(field.control);
      if (!input)
        throw new Error('the page has no control ' + field.control);
      input.dataset.field = field.name;
      input.setAttribute('aria-label', field.label);
      if (!isFigure(input))
        input.disabled = field.displayOnly;
      fieldInputs.set(field.name, input);
      keepWhole(input);
      input.addEventListener('input', () => fitWhole(input));
    }
    for (const name of wiring.exits)
      baseFields.add(name);
    const list = $('characters');
    for (const name of wiring.characters) {
      const option = document.createElement('option');
      option.value = name;
      list.append(option);
    }
    for (const [name, input] of fieldInputs) {
      if (isFigure(input))
        continue; // a result is read, never typed into
      if (baseFields.has(name)) {
        // Typing waits; leaving the field (or Enter) turns the typed base into an allocation.
        input.addEventListener('input', () => {
          input.dataset.typing = 'yes';
        });
        const leave = () => {
          input.dataset.typing = 'no';
          page.act(['--type', `${name}=${input.value}`]);
        };
        input.addEventListener('keydown', (e) => {
          if (e.key === 'Enter')
            leave();
        });
        // A blur because the whole window lost the focus does not leave the field.
        input.addEventListener('blur', () => {
          if (document.hasFocus())
            leave();
        });
      } else {
        // The field's keystrokes make one undo step, which ends when the focus leaves the field (a
        // blur because the whole window lost the focus does not leave it).
        input.addEventListener('input', () => page.act(['--type', `${name}=${input.value}`], undefined, true));
        input.addEventListener('blur', () => {
          if (document.hasFocus())
            page.endTyping();
          if (isResult(input))
            page.answered().then(showFields); // a figure again
        });
        if (isResult(input)) {
          input.addEventListener('focus', () => {
            const doc = page.sheet();
            setText(input, doc ? doc.fields[name] : input.value.replace(/,/g, ''));
          });
        }
      }
    }
  }

  function wireClicks(wiring) {
    for (const control of wiring.clicks) {
      const element = $(control.name);
      if (!element)
        throw new Error('the page has no control ' + control.name);
      if (control.caption) {
        const caption = element.type === 'checkbox' ? element.nextElementSibling : element;
        caption.textContent = control.caption;
      }
      element.addEventListener('click', async () => {
        await page.act(['--click', control.name]);
        for (const then of page.clicked)
          then(control);
      });
    }
  }

  // The sheet's fields, for Undo and Redo: whether a control is one, and a base field's text typed
  // and not yet taken, dropped (what Undo takes back first): whether there was one.
  page.fields = {
    holds: (control) => fieldInputs.has(control?.dataset?.field),
    dropTyping: (control) => {
      if (!baseFields.has(control.dataset.field) || control.dataset.typing !== 'yes')
        return false;
      control.dataset.typing = 'no';
      showFields();
      return true;
    },
  };

  page.wired.push(wireFields, wireClicks);
  page.shown.push(showFields);
})();
