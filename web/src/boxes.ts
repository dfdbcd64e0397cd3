// The bench's boxes: the 16-row program grid with its listing and row
// markers, the stack, the registers and the flags, in the order the C++
// reads them (program, stack, РОН, SP, PC, PQ, Flags, VS1Out, VU1Out,
// StReg).

import { BoxMark, Marker, View } from "./api.js";
import { el } from "./dom.js";

export const ROWS = 16;
export const FIELDS = 8;
export const PROGRAM_BOXES = ROWS * FIELDS;
export const STACK_BOX = PROGRAM_BOXES;
export const REGISTER_BOX = STACK_BOX + 4;
export const SINGLE_BOX = REGISTER_BOX + 16;
export const [SP_BOX, PC_BOX, PQ_BOX, FLAGS_BOX, VS1OUT_BOX, VU1OUT_BOX, STREG_BOX] = [0, 1, 2, 3, 4, 5, 6].map(
  (i) => SINGLE_BOX + i,
);
export const BOX_COUNT = SINGLE_BOX + 7;

// On screen a row reads AR … D, the reverse of its byte order.
export const SCREEN_FIELDS = [7, 6, 5, 4, 3, 2, 1, 0];
export const FIELD_HEADINGS = ["D", "B", "A", "CO I (3-5)", "M0 I (0-2)", "M1 I (6-8)", "CA", "AR"];
export const FLAG_NAMES = ["C4", "OVR", "F3", "Z", "P", "G"];

export interface Boxes {
  inputs: HTMLInputElement[];
  listing: HTMLOutputElement[];
  rows: HTMLTableRowElement[];
  rowNumbers: HTMLButtonElement[];
  markerCells: HTMLTableCellElement[];
  flagBits: HTMLOutputElement[];
  stRegBits: HTMLOutputElement[];
}

function box(index: number, boxes: Boxes, className = "box"): HTMLInputElement {
  const input = el("input", {
    class: className,
    type: "text",
    inputmode: "text",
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
    el("th", { colspan: 3 }),
    el("th", { colspan: 2 }),
    el("th", { "data-word": "toHeading" }),
    el("th", { "data-word": "fromHeading" }),
    el("th", { "data-word": "aluHeading" }),
    el("th", { colspan: 3 }),
  );
  const headings = el(
    "tr",
    {},
    el("th", { scope: "col", "data-word": "listingHeading", class: "listing-head" }),
    el("th", { scope: "col" }, "№"),
    el("th", { scope: "col" }),
    ...SCREEN_FIELDS.map((field) => el("th", { scope: "col" }, FIELD_HEADINGS[field])),
  );
  const body = el("tbody");
  for (let row = 0; row < ROWS; ++row) {
    const listing = el("output", { class: "listing" });
    const number = el("button", { type: "button", class: "row-number", "data-row": row }, String(row));
    const marker = el("td", { class: "marker", "aria-hidden": "true" });
    const line = el(
      "tr",
      { "data-row": row, class: row % 4 === 3 ? "group-end" : undefined },
      el("td", {}, listing),
      el("th", { scope: "row" }, number),
      marker,
      ...SCREEN_FIELDS.map((field) => el("td", {}, box(row * FIELDS + field, boxes))),
    );
    boxes.listing[row] = listing;
    boxes.rowNumbers[row] = number;
    boxes.markerCells[row] = marker;
    boxes.rows[row] = line;
    body.append(line);
  }
  table.append(el("thead", {}, groups, headings), body);
}

function labelled(label: string | HTMLElement, input: HTMLElement): HTMLElement {
  return el("label", { class: "field" }, el("span", {}, label), input);
}

export function buildRegisters(panel: HTMLElement, boxes: Boxes): void {
  const stackHeading = el("span", { "data-word": "stack" });
  const stack = el(
    "fieldset",
    { class: "stack" },
    el("legend", {}, stackHeading),
    ...[0, 1, 2, 3].map((i) => labelled(String(i), box(STACK_BOX + i, boxes))),
  );
  const sequencer = el(
    "div",
    { class: "singles" },
    labelled("SP", box(SP_BOX, boxes)),
    labelled("PC", box(PC_BOX, boxes)),
    labelled("VU1Out", box(VU1OUT_BOX, boxes)),
    labelled("VS1Out", box(VS1OUT_BOX, boxes)),
    labelled("PQ", box(PQ_BOX, boxes)),
  );
  const bitRow = (name: string, count: number, target: HTMLOutputElement[], whole: number) =>
    el(
      "tr",
      {},
      el("th", { scope: "row" }, name),
      ...Array.from({ length: 6 }, (_, i) => {
        if (i >= count) return el("td");
        const bit = el("output", { class: "bit", "aria-label": `${name}, ${FLAG_NAMES[i]}` }, "0");
        target[i] = bit;
        return el("td", {}, bit);
      }),
      el("td", {}, box(whole, boxes, "box wide")),
    );
  const flags = el(
    "table",
    { class: "flags" },
    el("thead", {}, el("tr", {}, el("td"), ...FLAG_NAMES.map((name) => el("th", { scope: "col" }, name)), el("td"))),
    el("tbody", {}, bitRow("Flags", 6, boxes.flagBits, FLAGS_BOX), bitRow("StReg", 4, boxes.stRegBits, STREG_BOX)),
  );
  const registers = el(
    "fieldset",
    { class: "registers" },
    el("legend", { "data-word": "registers" }),
    ...Array.from({ length: 16 }, (_, i) => labelled(String(i), box(REGISTER_BOX + i, boxes))),
  );
  panel.append(el("div", { class: "sequencer" }, stack, sequencer, flags), registers);
}

export function screenTexts(boxes: Boxes): string[] {
  return boxes.inputs.map((input) => input.value);
}

export function showValues(boxes: Boxes, view: View, from: number): void {
  if (from < 0) return;
  for (let i = from; i < BOX_COUNT; ++i) {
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

// The row just run and the row to come carry a sign and a description
// besides their colour; a box whose value is beyond its field is marked
// the same way.
export function showView(boxes: Boxes, view: View, words: MarkerWords): void {
  for (let row = 0; row < ROWS; ++row) {
    boxes.listing[row].value = view.listing[row];
    const marker = view.markers[row];
    const line = boxes.rows[row];
    line.classList.toggle("executed", marker === Marker.Executed);
    line.classList.toggle("next", marker === Marker.Next);
    boxes.markerCells[row].textContent = marker === Marker.Next ? "▶" : marker === Marker.Executed ? "✓" : "";
    const description = marker === Marker.Next ? words.next : marker === Marker.Executed ? words.executed : "";
    if (description) line.setAttribute("aria-description", description);
    else line.removeAttribute("aria-description");
    const stop = view.breakpoints[row];
    const number = boxes.rowNumbers[row];
    number.classList.toggle("breakpoint", stop);
    number.setAttribute("aria-pressed", String(stop));
    number.title = (stop ? words.breakpointOn : words.breakpointOff).replace("%1", String(row));
  }
  view.flagBits.forEach((bit, i) => (boxes.flagBits[i].value = String(bit)));
  view.stRegBits.forEach((bit, i) => (boxes.stRegBits[i].value = String(bit)));
}

// Beyond its field: coloured, bold, dotted underline; no number: a red
// frame; typed since the last load: italic and underlined, as in the window.
// A screen reader hears each in words. True when any box is typed.
export function showMarks(boxes: Boxes, marks: number[], words: MarkerWords): boolean {
  let anyTyped = false;
  marks.forEach((mark, k) => {
    const input = boxes.inputs[k];
    const beyond = (mark & BoxMark.BeyondField) !== 0;
    const typed = (mark & BoxMark.Typed) !== 0;
    anyTyped ||= typed;
    input.classList.toggle("beyond", beyond);
    input.classList.toggle("typed", typed);
    setAttribute(input, "aria-invalid", String((mark & BoxMark.NotANumber) !== 0));
    const description = [
      beyond ? (k < PROGRAM_BOXES ? words.beyond : words.beyondRegister) : "",
      typed ? words.typed : "",
    ].filter((text) => text);
    setAttribute(input, "aria-description", description.length > 0 ? description.join("; ") : null);
  });
  return anyTyped;
}

// Every press redraws the marks of all boxes: an attribute left as it was
// costs the browser no new style.
function setAttribute(element: Element, name: string, value: string | null): void {
  if (element.getAttribute(name) === value) return;
  if (value === null) element.removeAttribute(name);
  else element.setAttribute(name, value);
}

export function nameBoxes(boxes: Boxes, names: string[], listingNames: string[], rowNumberNames: string[]): void {
  names.forEach((name, i) => boxes.inputs[i].setAttribute("aria-label", name));
  listingNames.forEach((name, row) => boxes.listing[row].setAttribute("aria-label", name));
  rowNumberNames.forEach((name, row) => boxes.rowNumbers[row].setAttribute("aria-label", name));
}
