// SPDX-License-Identifier: GPL-3.0-or-later
// The page installed in the browser: its service worker (sw.js) keeps the page's files for use
// without the network, and a newer version, once it is ready, is offered to the player, who takes
// it with a reload (the sheet is in the address, so nothing is lost).
'use strict';

(() => {
  if (!('serviceWorker' in navigator))
    return;
  const bar = document.getElementById('update');
  let taking = false;

  function offer(worker) {
    bar.hidden = false;
    document.getElementById('updateReload').onclick = () => {
      taking = true;
      worker.postMessage('take the new version');
    };
  }

  // The new version in control: the page of that version is loaded.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (taking)
      location.reload();
  });

  window.addEventListener('load', async () => {
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js');
    } catch (error) {
      console.warn('vanthir: the page cannot be kept for use offline:', error);
      return;
    }
    // A worker that has finished installing while another controls the page is a newer version.
    // (A first visit installs the worker: nothing newer to offer then.)
    const watch = (worker) => {
      if (!worker)
        return;
      const offerIfNewer = () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller)
          offer(worker);
      };
      worker.addEventListener('statechange', offerIfNewer);
      offerIfNewer();
    };
    watch(registration.waiting);
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
  });
})();
