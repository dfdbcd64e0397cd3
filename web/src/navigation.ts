// Arrow keys between the boxes, as in a table: Left and Right along a row
// in screen order (a program row reads AR … D and runs on into the next
// row), Up and Down to the row above or below in the same column. Left and
// Right move the cursor inside a box's text first and leave only at its
// ends. A box entered has its text selected, so typing replaces the value.

import { Boxes, layout, programBoxes } from "./boxes.js";

function programTarget(box: number, key: string): number | undefined {
  const { rows, fields, screenFields } = layout;
  const row = Math.floor(box / fields);
  const column = screenFields.indexOf(box % fields);
  const at = (r: number, c: number) => r * fields + screenFields[c];
  switch (key) {
    case "ArrowUp":
      return row > 0 ? at(row - 1, column) : undefined;
    case "ArrowDown":
      return row < rows - 1 ? at(row + 1, column) : undefined;
    case "ArrowLeft":
      if (column > 0) return at(row, column - 1);
      return row > 0 ? at(row - 1, fields - 1) : undefined;
    case "ArrowRight":
      if (column < fields - 1) return at(row, column + 1);
      return row < rows - 1 ? at(row + 1, 0) : undefined;
  }
  return undefined;
}

function otherTarget(boxes: Boxes, box: number, key: string): number | undefined {
  const order = boxes.inputs.slice(programBoxes());
  const stackUpDown = box >= layout.stackBox && box < layout.stackBox + layout.stackEntries;
  const step = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: stackUpDown ? -1 : 0, ArrowDown: stackUpDown ? 1 : 0 }[key];
  if (!step) return undefined;
  const positions = order.map((input) => Number(input.dataset.box));
  const sorted = [...positions].sort(
    (a, b) =>
      boxes.inputs[a].compareDocumentPosition(boxes.inputs[b]) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1,
  );
  const target = sorted[sorted.indexOf(box) + step];
  return target;
}

function leavesText(input: HTMLInputElement, key: string): boolean {
  if (key === "ArrowUp" || key === "ArrowDown") return true;
  const { selectionStart, selectionEnd, value } = input;
  if (selectionStart !== selectionEnd) return selectionStart === 0 && selectionEnd === value.length;
  return key === "ArrowLeft" ? selectionStart === 0 : selectionStart === value.length;
}

export function installNavigation(boxes: Boxes): void {
  for (const input of boxes.inputs) {
    input.addEventListener("focus", () => input.select());
    input.addEventListener("keydown", (event) => {
      if (!event.key.startsWith("Arrow") || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      if (!leavesText(input, event.key)) return;
      const box = Number(input.dataset.box);
      const target = box < programBoxes() ? programTarget(box, event.key) : otherTarget(boxes, box, event.key);
      if (target === undefined) return;
      event.preventDefault();
      boxes.inputs[target].focus();
    });
  }
}
