// Typed work kept in the browser's storage as it is typed, offered back
// after a closed tab or a crash: the bench's recovery copy, as its text,
// with the text panel's program beside it.
//
// Each tab keeps its own copy under its own key, and holds a Web Lock of the
// same name for as long as it is open: the browser lets go of a tab's locks
// only when the tab is gone (closed, reloaded, crashed), never while it is
// open, in the background or frozen. So a copy whose lock can be taken is a
// closed tab's, and the tab that takes it is the only one that may offer it
// or drop it. The tab's key lives in its sessionStorage, so a reload finds
// its own copy again; a duplicated tab, which inherits that storage, finds
// the key's lock held and takes a new key.

const PREFIX = "zelmar.work";
const TAB_KEY = "zelmar.tab";
// How long a reloaded tab waits for its former page to let go of its lock.
const RELOAD_WAIT_MS = 2000;

export interface Work {
  copy: string;
  text: string;
  savedAt: string;
}

// A closed tab's work, its lock held until it is taken, declined or let go.
export interface Orphan {
  work: Work;
  // This tab's own, from before it was reloaded.
  own: boolean;
  // Restored here, and so kept under this tab's key from now on.
  adopt(): void;
  decline(): void;
  release(): void;
}

let ownKey = "";

type Release = () => void;

// Holds the lock of that name until the function it gives is called:
// at once or not at all when `waitMs` is 0, else within that time.
function holdLock(name: string, waitMs: number): Promise<Release | undefined> {
  return new Promise((resolve) => {
    const signal = waitMs > 0 ? AbortSignal.timeout(waitMs) : undefined;
    const options: LockOptions = waitMs > 0 ? { signal } : { ifAvailable: true };
    navigator.locks
      .request(name, options, (lock) => {
        if (!lock) {
          resolve(undefined);
          return undefined;
        }
        return new Promise<void>((release) => resolve(release));
      })
      .catch(() => resolve(undefined));
  });
}

const locksAvailable = () => typeof navigator.locks?.request === "function";

// A page served over plain HTTP has no crypto.randomUUID; a key only needs
// to differ from the other tabs' there.
const newId = () =>
  typeof crypto.randomUUID === "function"
    ? crypto.randomUUID()
    : `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;

function read(key: string): Work | undefined {
  try {
    const work = JSON.parse(localStorage.getItem(key) ?? "null") as Partial<Work> | null;
    if (!work || typeof work.copy !== "string") return undefined;
    return { copy: work.copy, text: typeof work.text === "string" ? work.text : "", savedAt: String(work.savedAt) };
  } catch {
    return undefined;
  }
}

function remove(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch {
    // Storage forbidden: nothing was kept.
  }
}

// This tab's key and its lock, before anything is kept or offered.
export async function claimTab(): Promise<void> {
  let id = "";
  try {
    id = sessionStorage.getItem(TAB_KEY) ?? "";
  } catch {
    // Storage forbidden: a key for this page alone.
  }
  if (locksAvailable()) {
    if (!id || !(await holdLock(`${PREFIX}.${id}`, RELOAD_WAIT_MS))) {
      id = newId();
      await holdLock(`${PREFIX}.${id}`, RELOAD_WAIT_MS);
    }
  } else if (!id) {
    id = newId();
  }
  try {
    sessionStorage.setItem(TAB_KEY, id);
  } catch {
    // as above
  }
  ownKey = `${PREFIX}.${id}`;
}

export function keepWork(copy: string, text: string): void {
  const work: Work = { copy, text, savedAt: new Date().toISOString() };
  try {
    localStorage.setItem(ownKey, JSON.stringify(work));
  } catch {
    // Storage full or forbidden: the page works on without the copy.
  }
}

export function dropWork(): void {
  remove(ownKey);
}

// The work of tabs that are closed, this tab's former page among them,
// newest first. Without Web Locks no other tab's copy can be told closed,
// so only this tab's own is offered and the rest stay.
export async function orphanedWork(): Promise<Orphan[]> {
  const keys: string[] = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key === PREFIX || key?.startsWith(`${PREFIX}.`)) keys.push(key);
    }
  } catch {
    return [];
  }
  const orphans: Orphan[] = [];
  for (const key of keys) {
    const own = key === ownKey;
    if (!own && !locksAvailable()) continue;
    const release = own ? () => undefined : await holdLock(key, 0);
    if (!release) continue;  // its tab is open
    const work = read(key);
    if (!work) {
      remove(key);
      release();
      continue;
    }
    const drop = () => {
      remove(key);
      release();
    };
    orphans.push({ work, own, adopt: own ? release : drop, decline: drop, release });
  }
  return orphans.sort((a, b) => b.work.savedAt.localeCompare(a.work.savedAt));
}

export function remembered(key: string): string | undefined {
  return localStorage.getItem(`zelmar.${key}`) ?? undefined;
}

export function remember(key: string, value: string): void {
  try {
    localStorage.setItem(`zelmar.${key}`, value);
  } catch {
    // as above
  }
}
