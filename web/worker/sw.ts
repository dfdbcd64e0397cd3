// Keeps one build of the page whole, so that it opens at once from the cache
// on any network, a hanging one too, and never mixes the HTML of one build
// with the code of another. Each build is a new worker: scripts/build-web
// writes the build's hash into BUILD. A new one fills its own cache in the
// background, every file checked against the build's list, and waits until
// the page, asked, tells it to take over.
// A classic script, not a module: every browser runs those as workers.
const worker = self as unknown as ServiceWorkerGlobalScope;

const BUILD = "unbuilt";
const PREFIX = "zelmar-build-";
const CACHE = PREFIX + BUILD;

// files.json: the build's hash and every file's SHA-256, by its path.
interface FileList {
  build: string;
  files: Record<string, string>;
}

const hex = (digest: ArrayBuffer) => [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, "0")).join("");

async function keepBuild(): Promise<void> {
  // The HTTP cache is passed by: a file taken from it may be of an older build.
  const list = (await (await fetch("files.json", { cache: "no-store" })).json()) as FileList;
  if (list.build !== BUILD) throw new Error(`the server holds build ${list.build} now, not ${BUILD}`);
  const cache = await caches.open(CACHE);
  await Promise.all(
    Object.entries(list.files).map(async ([path, hash]) => {
      const response = await fetch(path, { cache: "no-cache" });
      if (!response.ok) throw new Error(`${path}: ${response.status}`);
      const body = await response.clone().arrayBuffer();
      if (hex(await crypto.subtle.digest("SHA-256", body)) !== hash) throw new Error(`${path} is of another build`);
      await cache.put(new URL(path, worker.registration.scope).href, response);
    }),
  );
}

worker.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      try {
        await keepBuild();
      } catch (error) {
        // Half a build is never served; the next check tries again.
        await caches.delete(CACHE);
        throw error;
      }
      // The first build takes the page at once; a later one waits to be asked.
      if (!worker.registration.active) await worker.skipWaiting();
    })(),
  );
});

worker.addEventListener("activate", (event) =>
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
      }
      await worker.clients.claim();
    })(),
  ),
);

worker.addEventListener("message", (event) => {
  if (event.data === "take-over") worker.skipWaiting();
});

// A file of the page's own folder, as the build lists it: the folder itself
// is its index.html.
function keyOf(request: Request): string {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  if (request.mode === "navigate" && url.href === worker.registration.scope) url.pathname += "index.html";
  return url.href;
}

worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    (async () => {
      const cached = await (await caches.open(CACHE)).match(keyOf(event.request));
      return cached ?? fetch(event.request);
    })(),
  );
});
