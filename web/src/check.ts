// The results of "Проверка".

import { CheckOutcome } from "./api.js";
import { byId, el } from "./dom.js";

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

// The results in their panel, or the problem that stopped the check in the
// status line; false then.
export function showCheckResults(check: CheckOutcome): boolean {
  byId("problem").textContent = check.problem;
  if (check.problem) return false;
  const panel = byId<HTMLDetailsElement>("check-panel");
  panel.open = true;
  showCheck(byId("check-summary"), byId("check"), check);
  panel.scrollIntoView({ block: "nearest" });
  return true;
}
