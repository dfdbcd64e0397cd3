// The history table around the current cycle.

import { Bench } from "./api.js";
import { el } from "./dom.js";

const HISTORY_ROWS = 200;

export function showHistory(bench: Bench, span: HTMLElement, table: HTMLTableElement, current: number): void {
  const history = bench.history(HISTORY_ROWS);
  span.textContent = history.span;
  const [headings, ...rows] = history.rows;
  table.replaceChildren(
    el("thead", {}, el("tr", {}, ...headings.map((heading) => el("th", { scope: "col" }, heading)))),
    el(
      "tbody",
      {},
      ...rows.map((row) =>
        el(
          "tr",
          { "aria-current": Number(row[0]) === current ? "true" : undefined },
          ...row.map((cell) => el("td", {}, cell)),
        ),
      ),
    ),
  );
}
