// The page's service worker: it keeps one whole build of the page in a cache named after the
// build, so the game starts without a network, and a new build (a new name, as tools/web.sh
// names it after a digest of its files) replaces the whole old copy at once, never a part of it.
// Files are served from the cache first; anything not kept goes to the network.
const kCache = 'brimmora-@VERSION@';
const kFiles = [/*@FILES@*/];

self.addEventListener('install', (event) => {
    // Every file of the build comes fresh from the server, or the new build is not kept at all.
    event.waitUntil(caches.open(kCache)
        .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((n) => n.startsWith('brimmora-') && n !== kCache)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    // The page's query is the game's command line: every query opens the same page.
    const page = request.mode === 'navigate';
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(page ? 'index.html' : request, { ignoreSearch: page }))
        .then((kept) => kept || fetch(request)));
});
