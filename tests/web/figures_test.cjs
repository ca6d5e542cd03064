// SPDX-License-Identifier: GPL-3.0-or-later
// How the page writes a figure (figures.js), under Node.js as the site's finishing runs it:
//   node figures_test.cjs src/web/page/figures.js
'use strict';
const assert = require('assert');
const path = require('path');
const { figure } = require(path.resolve(process.argv[2]));

const cases = [
  // Whole numbers, their thousands grouped.
  ['15052', '15,052'], ['-1234', '-1,234'], ['0', '0'], ['999', '999'], ['-999', '-999'], ['1000', '1,000'],
  ['100000', '100,000'], ['2147483647', '2,147,483,647'], ['-2147483648', '-2,147,483,648'],
  ['99999999999', '99,999,999,999'], ['123456789012345678901', '123,456,789,012,345,678,901'],
  // Any other text as it stands, as typed.
  ['', ''], [' 7', ' 7'], ['7 ', '7 '], ['007', '007'], ['+5', '+5'], ['12x', '12x'], ['abc', 'abc'],
  ['1,234', '1,234'], ['1.5', '1.5'], ['--3', '--3'], ['\u00a0123', '\u00a0123'],
  // Numbers, as the documents hold them.
  [1234, '1,234'], [-50000, '-50,000'], [0, '0'], [12, '12'],
];
for (const [value, text] of cases)
  assert.strictEqual(figure(value), text, `figure(${JSON.stringify(value)})`);
console.log(`${cases.length} figures written as expected`);
