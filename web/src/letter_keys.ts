// A phone's keyboard for the boxes: digits, or letters for a hexadecimal
// number ("x1F", "$1f") while "Буквы A–F" is pressed. The choice is kept.

import { byId } from "./dom.js";
import { remember, remembered } from "./recovery.js";

const KEY = "letterKeys";

function useLetters(inputs: HTMLInputElement[], letters: boolean): void {
  byId("letter-keys").setAttribute("aria-pressed", String(letters));
  for (const input of inputs) input.inputMode = letters ? "text" : "numeric";
}

export function installLetterKeys(inputs: HTMLInputElement[]): void {
  const toggle = byId("letter-keys");
  useLetters(inputs, remembered(KEY) === "true");
  // The focus stays in the box being typed, so the keyboard changes at once.
  toggle.addEventListener("pointerdown", (event) => event.preventDefault());
  toggle.addEventListener("click", () => {
    const letters = toggle.getAttribute("aria-pressed") !== "true";
    remember(KEY, String(letters));
    useLetters(inputs, letters);
  });
}
