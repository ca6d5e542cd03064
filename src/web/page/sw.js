// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: the page's own files, kept under a name of this version of them, so
// that the calculator opens and works without the network after one visit. A newer version is
// fetched and kept beside the one in use, and waits until the player takes it (the page offers a
// reload); then the older files are let go.
'use strict';

// The build writes a digest of the site's files here: a new version of any file is a new worker.
const kVersion = '@SITE_VERSION@';
const kCache = 'vanthir-calc-' + kVersion;
// The page itself and every file of the site (finishing the site writes their list here).
const kFiles = ['./'].concat("@SITE_FILES@");

self.addEventListener('install', (event) => {
  // Asked of the server again (a file it has not changed costs a "not modified"): the browser's
  // own cache may hold the files of before.
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('vanthir-calc-') && n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The page asks for the waiting version when the player takes it.
self.addEventListener('message', (event) => {
  if (event.data === 'take the new version')
    self.skipWaiting();
});

// The page's files from this version's cache; anything else (and a file missing there) from the
// network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin)
    return;
  const key = request.mode === 'navigate' ? new Request('./') : request;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(key, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)),
  );
});
