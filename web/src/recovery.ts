// Typed work kept in the browser's storage as it is typed, offered back
// after a closed tab or a crash.

const WORK_KEY = "zelmar.work";

export interface Work {
  boxes: string[];
  text: string;
  savedAt: string;
}

export function keepWork(boxes: string[], text: string): void {
  const work: Work = { boxes, text, savedAt: new Date().toISOString() };
  try {
    localStorage.setItem(WORK_KEY, JSON.stringify(work));
  } catch {
    // Storage full or forbidden: the page works on without the copy.
  }
}

export function keptWork(): Work | undefined {
  try {
    const work = JSON.parse(localStorage.getItem(WORK_KEY) ?? "null") as Work | null;
    if (!work || !Array.isArray(work.boxes) || !work.boxes.every((box) => typeof box === "string")) return undefined;
    return { boxes: work.boxes, text: typeof work.text === "string" ? work.text : "", savedAt: String(work.savedAt) };
  } catch {
    return undefined;
  }
}

export function dropWork(): void {
  localStorage.removeItem(WORK_KEY);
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
