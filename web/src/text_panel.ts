// The panel with the program's text, and a mistake shown where it is.

import { Outcome } from "./api.js";
import { byId } from "./dom.js";

export function setText(text: string): void {
  byId<HTMLTextAreaElement>("program-text").value = text;
}

export function showTextMistake(outcome: Outcome): void {
  const panel = byId<HTMLDetailsElement>("text-panel");
  const area = byId<HTMLTextAreaElement>("program-text");
  panel.open = true;
  byId("text-problem").textContent = outcome.problem;
  const lines = area.value.split("\n");
  let offset = 0;
  for (let i = 0; i < outcome.line - 1 && i < lines.length; ++i) offset += lines[i].length + 1;
  offset += Math.max(0, outcome.column - 1);
  area.focus();
  area.setSelectionRange(offset, Math.min(area.value.length, offset + 1));
}

