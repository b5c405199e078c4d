// The game's offline copy: a service worker that keeps every file the game needs, so that after one visit
// the page opens and plays with no network. It serves the site's own files from its cache and lets
// everything else go to the network as it would without it.
//
// One cache per build. The build writes its id below; a new build is a new worker file, which the browser
// notices on the next visit: the new worker fetches the new build's files, takes over at once and drops
// every older build's cache. A page already open keeps the build it loaded (the game has read all its
// files by the time it runs).
'use strict';

const BUILD_ID = '__SLUGGER_BUILD_ID__';
const CACHE_PREFIX = 'slugger-';
const CACHE = CACHE_PREFIX + BUILD_ID;

// Relative to this file, which sits beside the page. The page itself is kept as the folder's address,
// which the server answers with index.html.
const FILES = [
  './',
  'slugger.js',
  'slugger.wasm',
  'slugger.data',
  'manifest.webmanifest',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
];

// A worker the build did not stamp would keep its first cache for ever, whatever was built after it: it
// keeps nothing and only passes requests on. The placeholder is spelt in two parts so that stamping the
// id above leaves this test alone.
const STAMPED = BUILD_ID !== '__SLUGGER_' + 'BUILD_ID__';

self.addEventListener('install', (event) => {
  if (!STAMPED) {
    console.warn('sw.js carries no build id: the game is not kept for offline play');
    event.waitUntil(self.skipWaiting());
    return;
  }
  // All or nothing: a cache missing one file would start a game that cannot load offline, so a failed
  // download fails the install and the next visit tries again. Each file is checked with the server, so
  // the copy is this build's, and comes from the browser's HTTP cache when the server says it is unchanged
  // (the page has just downloaded it).
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (!STAMPED || request.method !== 'GET') return;
  if (new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  // The page is the page whatever its query (a shared link, a test's flags).
  const navigation = request.mode === 'navigate';
  const kept = await cache.match(request, { ignoreSearch: navigation });
  if (kept) return kept;
  try {
    return await fetch(request);
  } catch (error) {
    // Offline, a page under another name in this folder (index.html) is still the game's page.
    if (navigation) {
      const page = await cache.match('./');
      if (page) return page;
    }
    throw error;
  }
}
