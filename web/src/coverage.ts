// "Покрытие" (Ctrl+Shift+L): at the end of each row of the listing, how
// many cycles of the run up to the current one ran the row, and a mark of
// how it was covered, its words in the title. The C++ counts and words them
// (session/coverage/); the page only places them.

import { Bench } from "./api.js";
import { el } from "./dom.js";

let shown = false;

const toggles = () => document.querySelectorAll<HTMLButtonElement>('[data-command="coverage"]');

export function followCoverage(bench: Bench, listing: HTMLElement[]): void {
  const marks = shown ? bench.coverage() : [];
  listing.forEach((output, row) => {
    const cell = output.parentElement!;
    let mark = cell.querySelector<HTMLElement>(".coverage");
    if (!shown) {
      mark?.remove();
      return;
    }
    if (!mark) {
      mark = el("span", { class: "coverage" });
      cell.append(mark);
    }
    const shownMark = marks[row];
    mark.textContent = `${shownMark.count} ${shownMark.symbol}`;
    mark.title = shownMark.hint;
    mark.setAttribute("aria-label", shownMark.hint);
    mark.dataset.kind = shownMark.kind;
  });
}

export function toggleCoverage(bench: Bench, listing: HTMLElement[]): void {
  shown = !shown;
  for (const button of toggles()) button.setAttribute("aria-pressed", String(shown));
  followCoverage(bench, listing);
}
