// The results of "Проверка".

import { CheckOutcome } from "./api.js";
import { el } from "./dom.js";

export function showCheck(summary: HTMLElement, table: HTMLTableElement, check: CheckOutcome): void {
  summary.textContent = check.summary ?? "";
  const headings = check.headings ?? [];
  table.replaceChildren(
    el("thead", {}, el("tr", {}, ...headings.map((heading) => el("th", { scope: "col" }, heading)))),
    el(
      "tbody",
      {},
      ...(check.rows ?? []).map((row) =>
        el(
          "tr",
          { class: row.passed ? "passed" : "failed" },
          el("td", {}, row.case),
          el("td", {}, (row.passed ? "✓ " : "✗ ") + row.verdict),
          el("td", {}, row.detail),
        ),
      ),
    ),
  );
}
