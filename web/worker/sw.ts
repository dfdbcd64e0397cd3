// Keeps the page's files so that it opens offline after the first visit:
// answers from the network when it can, so a new build is taken at once,
// and from the cache when it cannot.
export {};
declare const self: ServiceWorkerGlobalScope;

const CACHE = "zelmar-page";

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      // The build lists every file of the page beside it.
      const files = (await (await fetch("files.json", { cache: "no-store" })).json()) as string[];
      await (await caches.open(CACHE)).addAll(["./", ...files]);
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request).then((cached) => cached ?? Response.error())),
  );
});
