// Typed work kept in the browser's storage as it is typed, offered back
// after a closed tab or a crash: the bench's recovery copy, as its text,
// with the text panel's program beside it.

const WORK_KEY = "zelmar.work";

export interface Work {
  copy: string;
  text: string;
  savedAt: string;
}

export function keepWork(copy: string, text: string): void {
  const work: Work = { copy, text, savedAt: new Date().toISOString() };
  try {
    localStorage.setItem(WORK_KEY, JSON.stringify(work));
  } catch {
    // Storage full or forbidden: the page works on without the copy.
  }
}

export function keptWork(): Work | undefined {
  try {
    const work = JSON.parse(localStorage.getItem(WORK_KEY) ?? "null") as Partial<Work> | null;
    if (!work || typeof work.copy !== "string") return undefined;
    return { copy: work.copy, text: typeof work.text === "string" ? work.text : "", savedAt: String(work.savedAt) };
  } catch {
    return undefined;
  }
}

export function dropWork(): void {
  try {
    localStorage.removeItem(WORK_KEY);
  } catch {
    // as above
  }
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
