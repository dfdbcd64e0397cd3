// The service worker that keeps the page, and the offer of a new build: the
// worker fills the new build's cache in the background, the page offers it,
// and taking it reloads this tab on it once the new worker has taken over.

// Set across the reload that takes a new build, so that the tab puts its
// work back without asking.
const UPDATING = "zelmar.updating";
// How often an open page asks the server for a new build.
const CHECK_MS = 30 * 60 * 1000;

// Whether this page was reloaded to take a new build; asks once.
export function reloadedForUpdate(): boolean {
  try {
    const updating = sessionStorage.getItem(UPDATING) !== null;
    sessionStorage.removeItem(UPDATING);
    return updating;
  } catch {
    return false;
  }
}

// Registers the worker; `offer` shows the offer of a new build and is given
// what taking it does. `beforeReload` keeps the typed work first.
export function watchForUpdates(offer: (take: () => void) => void, beforeReload: () => void): void {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  const workers = navigator.serviceWorker;
  let taking = false;
  const reload = () => {
    beforeReload();
    try {
      sessionStorage.setItem(UPDATING, "1");
    } catch {
      // The work is then offered back with the question.
    }
    location.reload();
  };
  // Another tab that took the new build makes its worker this page's too:
  // the page runs on from what it loaded, and offers the reload.
  let controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    if (taking) reload();
    else if (controlled) offer(reload);
    controlled = true;
  });
  workers
    .register("sw.js", { updateViaCache: "none" })
    .then((registration) => {
      const offerWaiting = () => {
        const waiting = registration.waiting;
        if (!waiting || !workers.controller) return;
        offer(() => {
          taking = true;
          beforeReload();
          waiting.postMessage("take-over");
        });
      };
      offerWaiting();
      registration.addEventListener("updatefound", () => {
        const installing = registration.installing;
        installing?.addEventListener("statechange", () => {
          if (installing.state === "installed") offerWaiting();
        });
      });
      const check = () => registration.update().catch(() => undefined);
      setInterval(check, CHECK_MS);
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") check();
      });
    })
    .catch(() => undefined);
}
