// The name a file is saved under, asked in the page itself as the window's
// save dialog asks it: Enter or the first button takes it, Escape or the
// second cancels.

import { byId } from "./dom.js";

export function askName(
  label: string,
  name: string,
  captions: { ok: string; cancel: string },
): Promise<string | undefined> {
  const dialog = byId("name-question");
  const input = byId<HTMLInputElement>("name-question-input");
  const ok = byId<HTMLButtonElement>("name-question-ok");
  const cancel = byId<HTMLButtonElement>("name-question-cancel");
  const returnTo = document.activeElement as HTMLElement | null;
  byId("name-question-label").textContent = label;
  ok.textContent = captions.ok;
  cancel.textContent = captions.cancel;
  input.value = name;
  dialog.hidden = false;
  dialog.scrollIntoView({ block: "nearest" });
  input.focus();
  input.select();
  return new Promise((resolve) => {
    const controller = new AbortController();
    const answered = (chosen: string | undefined) => {
      controller.abort();
      dialog.hidden = true;
      returnTo?.focus();
      resolve(chosen?.trim() ? chosen.trim() : undefined);
    };
    ok.addEventListener("click", () => answered(input.value), { signal: controller.signal });
    cancel.addEventListener("click", () => answered(undefined), { signal: controller.signal });
    dialog.addEventListener(
      "keydown",
      (event) => {
        if (event.key === "Enter") answered(input.value);
        else if (event.key === "Escape") answered(undefined);
        else return;
        // Escape stops a run elsewhere on the page; here it only cancels.
        event.preventDefault();
        event.stopPropagation();
      },
      { signal: controller.signal },
    );
  });
}
