// A question the bench asks before a command goes on, answered Yes, No or
// Cancel in the page itself; Escape cancels.

import { byId } from "./dom.js";

export type Answer = "yes" | "no" | "cancel";

export function ask(question: string, captions: Record<Answer, string>): Promise<Answer> {
  const dialog = byId("question");
  const returnTo = document.activeElement as HTMLElement | null;
  byId("question-text").textContent = question;
  const buttons = (Object.keys(captions) as Answer[]).map((answer) => {
    const button = byId<HTMLButtonElement>(`question-${answer}`);
    button.textContent = captions[answer];
    return [answer, button] as const;
  });
  dialog.hidden = false;
  dialog.scrollIntoView({ block: "nearest" });
  buttons[0][1].focus();
  return new Promise((resolve) => {
    const controller = new AbortController();
    const answered = (answer: Answer) => {
      controller.abort();
      dialog.hidden = true;
      returnTo?.focus();
      resolve(answer);
    };
    for (const [answer, button] of buttons) {
      button.addEventListener("click", () => answered(answer), { signal: controller.signal });
    }
    dialog.addEventListener(
      "keydown",
      (event) => {
        if (event.key !== "Escape") return;
        // Escape stops a run elsewhere on the page; here it only cancels.
        event.stopPropagation();
        answered("cancel");
      },
      { signal: controller.signal },
    );
  });
}
