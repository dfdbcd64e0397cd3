// The four code tables, with the cells the C++ gives in the language.

import { el } from "./dom.js";

export function showReferenceTables(container: HTMLElement, tables: string[][][], names: string[]): void {
  container.replaceChildren(
    ...tables.map((rows, i) =>
      el(
        "table",
        { class: "reference", "aria-label": names[i] },
        el("caption", {}, names[i]),
        el("thead", {}, el("tr", {}, ...rows[0].map((cell) => el("th", { scope: "col" }, cell)))),
        el("tbody", {}, ...rows.slice(1).map((row) => el("tr", {}, ...row.map((cell) => el("td", {}, cell))))),
      ),
    ),
  );
}
