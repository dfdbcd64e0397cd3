// The history table around the current cycle. A step moves the window of
// rows by one, so the rows that stay are kept as they are and only the rows
// that come or go are drawn; the C++ says which.

import { Bench } from "./api.js";
import { el } from "./dom.js";

const HISTORY_ROWS = 200;

let headingsShown = "";
let currentShown: HTMLTableRowElement | undefined;

function rowOf(line: string): HTMLTableRowElement {
  return el("tr", {}, ...line.split("\t").map((cell) => el("td", {}, cell)));
}

export function showHistory(bench: Bench, span: HTMLElement, table: HTMLTableElement): void {
  const history = bench.historyChange(HISTORY_ROWS, table.tBodies[0]?.rows.length ?? 0);
  if (span.textContent !== history.span) span.textContent = history.span;
  if (!table.tBodies[0] || headingsShown !== history.headings.join("\t")) {
    headingsShown = history.headings.join("\t");
    table.replaceChildren(
      el("thead", {}, el("tr", {}, ...history.headings.map((heading) => el("th", { scope: "col" }, heading)))),
      el("tbody"),
    );
  }
  const body = table.tBodies[0];
  for (let k = 0; k < history.dropFront; ++k) body.firstElementChild?.remove();
  while (body.rows.length > history.kept) body.lastElementChild!.remove();
  body.prepend(...history.front.map(rowOf));
  body.append(...history.back.map(rowOf));
  const current = body.rows[history.current];
  if (current !== currentShown) {
    currentShown?.removeAttribute("aria-current");
    current?.setAttribute("aria-current", "true");
    currentShown = current;
  }
}
