// SPDX-License-Identifier: GPL-3.0-or-later
// How the page writes a figure: a whole number with its thousands grouped the English way
// ("15052" as "15,052", "-1234" as "-1,234"), any other text as it stands. The page and the
// site's finishing (which writes the start-up sheet's figures into the HTML, under Node.js) both
// write figures with this one function, so that the first figures and the page's agree.
'use strict';

(() => {
  const grouping = new Intl.NumberFormat('en', { useGrouping: true, maximumFractionDigits: 0 });
  // A whole number as a program writes one: no blanks, no plus sign, no leading zeros.
  const wholeNumber = /^-?(0|[1-9][0-9]*)$/;

  // The text of a figure; `value` is a number, or a text such as the fields of the sheet hold.
  function figure(value) {
    const text = String(value);
    return wholeNumber.test(text) ? grouping.format(BigInt(text)) : text;
  }

  if (typeof module === 'object' && module.exports)
    module.exports = { figure };
  else
    globalThis.vanthirFigure = figure;
})();
