// The installed app's offline copy: the build's files, precached under a cache named for this
// version (the lists and the version are written by the build from the files it wrote), served
// from there first, so the package starts without the server. The teacher's part is kept the
// first time it is loaded (a child's visit never fetches it), and at once by a new version when
// the one before had it. A new version waits until the page says the person chose to use it
// ("take over"); old versions' caches then go.
'use strict';
const kVersion = '@VERSION@';
const kFiles = ['@FILES@'];
const kOnUse = ['@ON_USE@'];
const kPrefix = 'cobalt-math-';
const kCache = kPrefix + kVersion;
const kOnUseUrls = kOnUse.map((file) => new URL(file, self.location).href);

// A content-hashed name changes with its contents, so the browser's own copy of it is right;
// any other file is asked of the server, which may answer that the copy is still good.
const hashed = (file) => /\.[0-9a-f]{10}\./.test(file);
const request = (file) => new Request(file, { cache: hashed(file) ? 'default' : 'no-cache' });
// The page is kept under both its names from one fetch.
const kPage = ['./', 'index.html'];

async function keepOnUseFiles(cache) {
  for (const file of kOnUse) {
    if (!(await cache.match(file))) await cache.add(request(file));
  }
}

async function hadTeachersPart() {
  for (const name of await caches.keys()) {
    if (!name.startsWith(kPrefix) || name === kCache) continue;
    const keys = await (await caches.open(name)).keys();
    if (keys.some((kept) => /\/cobalt-teacher\.[0-9a-f]{10}\.js$/.test(kept.url))) return true;
  }
  return false;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await cache.addAll(kFiles.filter((file) => !kPage.includes(file)).map(request));
    const page = await fetch(request(kPage[0]));
    if (!page.ok) throw new Error('the page could not be fetched: ' + page.status);
    await Promise.all(kPage.map((name) => cache.put(name, page.clone())));
    if (await hadTeachersPart()) await keepOnUseFiles(cache);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
  // A page running the teacher's part, loaded before this worker had charge of it.
  if (event.data === 'keep the teacher part') event.waitUntil(caches.open(kCache).then(keepOnUseFiles));
});

self.addEventListener('fetch', (event) => {
  const asked = event.request;
  if (asked.method !== 'GET' || new URL(asked.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // The page's own query (?program=...) chooses a program, not another file.
    const kept = await cache.match(asked, { ignoreSearch: asked.mode === 'navigate' });
    if (kept) return kept;
    const response = await fetch(asked);
    if (response.ok && kOnUseUrls.includes(asked.url)) await cache.put(asked, response.clone());
    return response;
  })());
});
