// Keeps the page's files so that it opens offline after the first visit:
// answers from the network when it can, so a new build is taken at once,
// and from the cache when it cannot.
// A classic script, not a module: every browser runs those as workers.
const worker = self as unknown as ServiceWorkerGlobalScope;

const CACHE = "zelmar-page";

worker.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      // The build lists every file of the page beside it.
      const files = (await (await fetch("files.json", { cache: "no-store" })).json()) as string[];
      await (await caches.open(CACHE)).addAll(["./", ...files]);
      await worker.skipWaiting();
    })(),
  );
});

worker.addEventListener("activate", (event) => event.waitUntil(worker.clients.claim()));

worker.addEventListener("fetch", (event) => {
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
