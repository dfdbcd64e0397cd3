// The history table around the current cycle. A step moves the window of
// rows by one, so the rows that stay are kept as they are and only the rows
// that come, go or change are drawn.

import { Bench } from "./api.js";
import { el } from "./dom.js";

const HISTORY_ROWS = 200;

// The rows on screen by their line: the cells' text between tabs.
let shown = new Map<string, HTMLTableRowElement>();
let headingsShown = "";

function rowOf(cells: string[]): HTMLTableRowElement {
  return el("tr", {}, ...cells.map((cell) => el("td", {}, cell)));
}

export function showHistory(bench: Bench, span: HTMLElement, table: HTMLTableElement, current: number): void {
  const history = bench.history(HISTORY_ROWS);
  if (span.textContent !== history.span) span.textContent = history.span;
  const { headings, lines: rows } = history;
  if (headingsShown !== headings.join("\t") || !table.tBodies[0]) {
    headingsShown = headings.join("\t");
    shown = new Map();
    table.replaceChildren(
      el("thead", {}, el("tr", {}, ...headings.map((heading) => el("th", { scope: "col" }, heading)))),
      el("tbody"),
    );
  }
  const body = table.tBodies[0];
  const next = new Map<string, HTMLTableRowElement>();
  const lines = rows.map((key) => {
    const line = next.get(key) ?? shown.get(key) ?? rowOf(key.split("\t"));
    next.set(key, line);
    const isCurrent = Number(key.slice(0, key.indexOf("\t"))) === current;
    if ((line.getAttribute("aria-current") === "true") !== isCurrent) {
      if (isCurrent) line.setAttribute("aria-current", "true");
      else line.removeAttribute("aria-current");
    }
    return line;
  });
  for (const [key, line] of shown) if (!next.has(key)) line.remove();
  // The kept rows stay in order; a new row goes in where it belongs.
  let place = body.firstElementChild;
  for (const line of lines) {
    if (line === place) place = place.nextElementSibling;
    else body.insertBefore(line, place);
  }
  shown = next;
}
