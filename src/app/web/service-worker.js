// The installed app's offline copy: the build's files, precached under a cache named for this
// version (the list and the version are written by the build from the files it wrote), served
// from there first, so the package starts without the server. A new version waits until the
// page says the person chose to use it ("take over"); old versions' caches then go.
'use strict';
const kVersion = '@VERSION@';
const kFiles = ['@FILES@'];
const kPrefix = 'cobalt-math-';
const kCache = kPrefix + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // The page's own query (?program=...) chooses a program, not another file.
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept || fetch(request);
  })());
});
