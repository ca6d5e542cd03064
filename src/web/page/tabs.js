// SPDX-License-Identifier: GPL-3.0-or-later
// The pages as tabs: a click or the arrow keys (Home and End to the first and last) show a page.
// Entering the chart page computes the chart, as the window's does.
'use strict';

(() => {
  const page = window.vanthir;
  const { $ } = globalThis.vanthirDom;
  let activeTab = 'TabSheet1';

  function selectTab(id) {
    activeTab = id;
    for (const tab of document.querySelectorAll('[role=tab]')) {
      const selected = tab.id === id;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      $(tab.getAttribute('aria-controls')).hidden = !selected;
    }
    page.menus.close();
    $('tip').hidden = true;
    page.chartShown(id === 'TabSheet2');
    if (id === 'TabSheet2')
      page.act(['--chart']); // entering the page computes the chart, which its answer brings
    for (const then of page.entered)
      then(id);
  }

  function wireTabs() {
    const tabs = [...document.querySelectorAll('[role=tab]')];
    for (const tab of tabs)
      tab.addEventListener('click', () => selectTab(tab.id));
    // The arrow keys go from tab to tab and show its page; Home and End to the first and last.
    $('TabSheet1').parentElement.addEventListener('keydown', (e) => {
      const at = tabs.indexOf(document.activeElement);
      const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 };
      if (at < 0 || !(e.key in moves))
        return;
      e.preventDefault();
      const tab = tabs[(moves[e.key] + tabs.length) % tabs.length];
      tab.focus();
      selectTab(tab.id);
    });
  }

  page.activeTab = () => activeTab;
  page.showTab = selectTab;
  page.wired.push(wireTabs);
})();
