// Alt+F6 moves the focus to the next part of the page (the menu, the grid,
// the values, the run buttons, each panel shown), Shift+Alt+F6 to the one
// before; F6 alone is Шаг назад.

function parts(): HTMLElement[] {
  return [...document.querySelectorAll<HTMLElement>("[data-landmark]")].filter((part) => part.offsetParent !== null);
}

function focusIn(part: HTMLElement): void {
  const first = part.querySelector<HTMLElement>(
    "button:not([disabled]), input:not([disabled]), select, textarea, summary, a[href]",
  );
  if (first && first.offsetParent !== null) first.focus();
  else {
    part.tabIndex = -1;
    part.focus();
  }
}

export function installLandmarkKeys(): void {
  document.addEventListener("keydown", (event) => {
    if (event.key !== "F6" || !event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const all = parts();
    const here = all.findIndex((part) => part.contains(document.activeElement));
    const step = event.shiftKey ? -1 : 1;
    const next = here < 0 ? (step > 0 ? 0 : all.length - 1) : (here + step + all.length) % all.length;
    focusIn(all[next]);
  });
}
