// The results of "Проверка".

import { CheckOutcome } from "./api.js";
import { byId, el } from "./dom.js";

// What a click on a failed case does, and how its button is described.
let openFailedCase: (index: number) => void = () => undefined;
let failedCaseHelp = "";

export function onFailedCase(open: (index: number) => void, help: string): void {
  openFailedCase = open;
  failedCaseHelp = help;
}

function caseCell(name: string, passed: boolean, index: number): HTMLTableCellElement {
  if (passed) return el("td", {}, name);
  const button = el("button", { type: "button", class: "failed-case", title: failedCaseHelp }, name);
  button.addEventListener("click", () => openFailedCase(index));
  return el("td", {}, button);
}

export function showCheck(summary: HTMLElement, table: HTMLTableElement, check: CheckOutcome): void {
  summary.textContent = check.summary ?? "";
  byId("check-coverage").textContent = check.coverage ?? "";
  const headings = check.headings ?? [];
  table.replaceChildren(
    el("thead", {}, el("tr", {}, ...headings.map((heading) => el("th", { scope: "col" }, heading)))),
    el(
      "tbody",
      {},
      ...(check.rows ?? []).map((row, index) =>
        el(
          "tr",
          { class: row.passed ? "passed" : "failed" },
          caseCell(row.case, row.passed, index),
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
