// Building elements without a framework.

type Attributes = Record<string, string | number | boolean | undefined>;

export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attributes: Attributes = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === false) continue;
    if (name === "class") element.className = String(value);
    else element.setAttribute(name, value === true ? "" : String(value));
  }
  element.append(...children);
  return element;
}

// Lets the browser draw and answer between two parts of a long piece of work.
export const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

// After the next frame is drawn, or soon in a tab that draws none.
export const nextFrame = () =>
  new Promise<void>((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, 100);
  });

export function byId<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return element as T;
}

// Hands a file to the browser to save.
export function download(name: string, data: BlobPart, type: string): void {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = el("a", { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

export async function pickFile(accept: string): Promise<File | undefined> {
  const input = el("input", { type: "file", accept, hidden: true });
  document.body.append(input);
  try {
    return await new Promise<File | undefined>((resolve) => {
      input.addEventListener("change", () => resolve(input.files?.[0]));
      input.addEventListener("cancel", () => resolve(undefined));
      input.click();
    });
  } finally {
    input.remove();
  }
}

// Shows or hides a panel that the buttons `toggles` open, which say whether
// it is open. Closed from inside, the focus goes back to the first button;
// opened from a button, the panel is drawn and brought into view, while
// from a key in a box the box stays where it is.
export function togglePanel(panel: HTMLElement, toggles: Iterable<HTMLButtonElement>, draw: () => void): void {
  const show = panel.hidden;
  panel.hidden = !show;
  const buttons = [...toggles];
  for (const button of buttons) button.setAttribute("aria-expanded", String(show));
  if (!show) {
    if (panel.contains(document.activeElement) || document.activeElement === document.body) buttons[0]?.focus();
    return;
  }
  draw();
  if (document.activeElement instanceof HTMLButtonElement) panel.scrollIntoView({ block: "nearest" });
}
