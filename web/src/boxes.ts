// The bench's boxes: the program grid with its listing and row markers,
// the stack, the registers and the flags, numbered as the C++ reads them
// (its layout()).

import { Layout, View } from "./api.js";
import { el } from "./dom.js";
import { W, Word } from "./words.js";

// The layout the C++ gives, set once the bench has loaded.
export let layout: Layout;

export function useLayout(given: Layout): void {
  layout = given;
}

export const programBoxes = () => layout.rows * layout.fields;

export interface Boxes {
  inputs: HTMLInputElement[];
  listing: HTMLOutputElement[];
  rows: HTMLTableRowElement[];
  rowNumbers: HTMLButtonElement[];
  flagBits: HTMLOutputElement[];
  stRegBits: HTMLOutputElement[];
}

function box(index: number, boxes: Boxes, className = "box"): HTMLInputElement {
  const input = el("input", {
    class: className,
    type: "text",
    inputmode: "numeric",
    autocomplete: "off",
    spellcheck: "false",
    "data-box": index,
    value: "0",
  });
  boxes.inputs[index] = input;
  return input;
}

export function buildProgramGrid(table: HTMLTableElement, boxes: Boxes): void {
  const groups = el(
    "tr",
    {},
    el("td", { colspan: 3 }),
    el("td", { colspan: 2 }),
    el("th", { "data-word": "toHeading" }),
    el("th", { "data-word": "fromHeading" }),
    el("th", { "data-word": "aluHeading" }),
    el("td", { colspan: 3 }),
  );
  const headings = el(
    "tr",
    {},
    el("th", { scope: "col", "data-word": "listingHeading", class: "listing-head" }),
    el("th", { scope: "col" }, "№"),
    el("td"),
    ...layout.screenFields.map((field) => el("th", { scope: "col" }, layout.fieldHeadings[field])),
  );
  const body = el("tbody");
  for (let row = 0; row < layout.rows; ++row) {
    const listing = el("output", { class: "listing" });
    const number = el("button", { type: "button", class: "row-number", "data-row": row }, String(row));
    // Both signs stand in the cell, and the row's mark shows one of them.
    const signs = el(
      "span",
      { class: "signs" },
      el("span", { class: "sign-executed" }, "✓"),
      el("span", { class: "sign-next" }, "▶"),
    );
    const line = el(
      "tr",
      { "data-row": row, class: row % 4 === 3 ? "group-end" : undefined },
      el("td", {}, listing),
      el("th", { scope: "row" }, number),
      el("td", { class: "marker", "aria-hidden": "true" }, signs),
      ...layout.screenFields.map((field) => el("td", {}, box(row * layout.fields + field, boxes))),
    );
    boxes.listing[row] = listing;
    boxes.rowNumbers[row] = number;
    boxes.rows[row] = line;
    body.append(line);
  }
  table.append(el("thead", {}, groups, headings), body);
}

function labelled(label: string | HTMLElement, input: HTMLElement): HTMLElement {
  return el("label", { class: "field" }, el("span", {}, label), input);
}

export function buildRegisters(panel: HTMLElement, boxes: Boxes): void {
  const { singles, flagNames } = layout;
  const stackHeading = el("span", { "data-word": "stack" });
  const stack = el(
    "fieldset",
    { class: "stack" },
    el("legend", {}, stackHeading),
    ...Array.from({ length: layout.stackEntries }, (_, i) => labelled(String(i), box(layout.stackBox + i, boxes))),
  );
  const sequencer = el(
    "div",
    { class: "singles" },
    ...(["SP", "PC", "VU1Out", "VS1Out", "PQ"] as const).map((name) => labelled(name, box(singles[name], boxes))),
  );
  const bitRow = (name: string, count: number, target: HTMLOutputElement[], whole: number) =>
    el(
      "tr",
      {},
      el("th", { scope: "row" }, name),
      ...flagNames.map((flag, i) => {
        if (i >= count) return el("td");
        const bit = el(
          "output",
          { class: "bit", "aria-label": `${name}, ${flag}`, "data-bits": name, "data-bit": i },
          "0",
        );
        target[i] = bit;
        return el("td", {}, bit);
      }),
      el("td", {}, box(whole, boxes, "box wide")),
    );
  const flags = el(
    "table",
    { class: "flags" },
    el("thead", {}, el("tr", {}, el("td"), ...flagNames.map((name) => el("th", { scope: "col" }, name)), el("td"))),
    el(
      "tbody",
      {},
      bitRow("Flags", flagNames.length, boxes.flagBits, singles.Flags),
      bitRow("StReg", layout.latchedFlags, boxes.stRegBits, singles.StReg),
    ),
  );
  const registers = el(
    "fieldset",
    { class: "registers" },
    el("legend", { "data-word": "registers" }),
    ...Array.from({ length: layout.registers }, (_, i) => labelled(String(i), box(layout.registerBox + i, boxes))),
  );
  panel.append(el("div", { class: "sequencer" }, stack, sequencer, flags), registers);
}

export const noBoxes = (): Boxes => ({
  inputs: [],
  listing: [],
  rows: [],
  rowNumbers: [],
  flagBits: [],
  stRegBits: [],
});

// The boxes the build already wrote into the page, as the builders above
// make them; false when there are none.
export function adoptBoxes(boxes: Boxes): boolean {
  const inputs = document.querySelectorAll<HTMLInputElement>("input[data-box]");
  if (inputs.length === 0) return false;
  for (const input of inputs) boxes.inputs[Number(input.dataset.box)] = input;
  for (const line of document.querySelectorAll<HTMLTableRowElement>("#program tr[data-row]")) {
    const row = Number(line.dataset.row);
    boxes.rows[row] = line;
    boxes.listing[row] = line.querySelector("output.listing")!;
    boxes.rowNumbers[row] = line.querySelector("button.row-number")!;
  }
  for (const bit of document.querySelectorAll<HTMLOutputElement>("output[data-bit]")) {
    (bit.dataset.bits === "Flags" ? boxes.flagBits : boxes.stRegBits)[Number(bit.dataset.bit)] = bit;
  }
  return true;
}

export function screenTexts(boxes: Boxes): string[] {
  return boxes.inputs.map((input) => input.value);
}

export function showValues(boxes: Boxes, view: View, from: number): void {
  if (from < 0) return;
  for (let i = from; i < layout.boxCount; ++i) {
    if (boxes.inputs[i].value !== view.values[i]) boxes.inputs[i].value = view.values[i];
  }
}

export interface MarkerWords {
  executed: string;
  next: string;
  beyond: string;
  beyondRegister: string;
  typed: string;
  breakpointOn: string;
  breakpointOff: string;
}

// The words of the marks, in the language the bench speaks.
export function markerWordsIn(say: (word: Word) => string): MarkerWords {
  return {
    executed: say(W.executedRow),
    next: say(W.nextRow),
    beyond: say(W.beyondField),
    beyondRegister: say(W.beyondRegister),
    typed: say(W.typedBox),
    breakpointOn: say(W.breakpointOn),
    breakpointOff: say(W.breakpointOff),
  };
}

// The row just run and the row to come carry a sign (style.css shows the
// one of the row's class) and a description besides their colour; a box
// whose value is beyond its field is marked the same way.
export function showView(boxes: Boxes, view: View, words: MarkerWords): void {
  const { executed, next } = layout.markers;
  for (let row = 0; row < layout.rows; ++row) {
    if (boxes.listing[row].value !== view.listing[row]) boxes.listing[row].value = view.listing[row];
    const marker = view.markers[row];
    const line = boxes.rows[row];
    line.classList.toggle("executed", marker === executed);
    line.classList.toggle("next", marker === next);
    const description = marker === next ? words.next : marker === executed ? words.executed : "";
    setAttribute(line, "aria-description", description || null);
    const stop = view.breakpoints[row];
    const number = boxes.rowNumbers[row];
    number.classList.toggle("breakpoint", stop);
    setAttribute(number, "aria-pressed", String(stop));
    setAttribute(number, "title", (stop ? words.breakpointOn : words.breakpointOff).replace("%1", String(row)));
  }
  view.flagBits.forEach((bit, i) => writeText(boxes.flagBits[i], String(bit)));
  view.stRegBits.forEach((bit, i) => writeText(boxes.stRegBits[i], String(bit)));
}

// The words the marks on the boxes were last drawn in.
let marksDrawnIn: MarkerWords | undefined;

// Beyond its field: coloured, bold, dotted underline; no number: a red
// frame; typed since the last load: italic and underlined, as in the window.
// A screen reader hears each in words. True when any box is typed. A box
// keeps the mark it is drawn with (data-mark), and one drawn with the same
// mark in the same words is left as it is.
export function showMarks(boxes: Boxes, marks: Int32Array, words: MarkerWords): boolean {
  const { beyondField, notANumber, typed: typedBit } = layout.boxMarks;
  const sameWords = marksDrawnIn === words;
  marksDrawnIn = words;
  let anyTyped = false;
  marks.forEach((mark, k) => {
    const input = boxes.inputs[k];
    const beyond = (mark & beyondField) !== 0;
    const typed = (mark & typedBit) !== 0;
    anyTyped ||= typed;
    const drawn = String(mark);
    if (sameWords && input.dataset.mark === drawn) return;
    input.dataset.mark = drawn;
    input.classList.toggle("beyond", beyond);
    input.classList.toggle("typed", typed);
    setAttribute(input, "aria-invalid", String((mark & notANumber) !== 0));
    const description = [
      beyond ? (k < programBoxes() ? words.beyond : words.beyondRegister) : "",
      typed ? words.typed : "",
    ].filter((text) => text);
    setAttribute(input, "aria-description", description.length > 0 ? description.join("; ") : null);
  });
  return anyTyped;
}

// Every press redraws the marks of all boxes: an attribute or a text left
// as it was costs the browser no new style or layout. A text changed in its
// own node is laid out again where it is; a node put in its place is also
// styled.
export function writeText(element: Element, text: string): void {
  if (element.textContent === text) return;
  const only = element.firstChild;
  if (only?.nodeName === "#text" && only === element.lastChild) (only as Text).data = text;
  else element.textContent = text;
}

export function setAttribute(element: Element, name: string, value: string | null): void {
  if (element.getAttribute(name) === value) return;
  if (value === null) element.removeAttribute(name);
  else element.setAttribute(name, value);
}

export function nameBoxes(boxes: Boxes, names: string[], listingNames: string[], rowNumberNames: string[]): void {
  names.forEach((name, i) => boxes.inputs[i].setAttribute("aria-label", name));
  listingNames.forEach((name, row) => boxes.listing[row].setAttribute("aria-label", name));
  rowNumberNames.forEach((name, row) => boxes.rowNumbers[row].setAttribute("aria-label", name));
}

// On a phone the grid scrolls in a frame of its own above the registers:
// the row to come is kept in it, so that the row and the registers it
// changes are on screen together.
export function keepNextRowInView(boxes: Boxes): void {
  if (!matchMedia("(max-width: 700px)").matches) return;
  const line = boxes.rows.find((row) => row.classList.contains("next"));
  const frame = line?.closest<HTMLElement>(".grid-frame");
  if (!line || !frame) return;
  const shown = frame.getBoundingClientRect();
  const heading = frame.querySelector("thead")?.getBoundingClientRect().height ?? 0;
  const row = line.getBoundingClientRect();
  if (row.top < shown.top + heading) frame.scrollTop -= shown.top + heading - row.top;
  else if (row.bottom > shown.bottom) frame.scrollTop += row.bottom - shown.bottom;
}
