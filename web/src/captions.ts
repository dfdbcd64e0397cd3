// The page's fixed words: what each [data-word] element says, each command
// button's caption with its key, the prompts of the number boxes and the
// code tables, all from the C++ in the language. The build writes them into
// index.html (web/prerender), so the page has its final size before the
// WebAssembly arrives; a change of language writes them again.

import { Bench, Command } from "./api.js";
import { setAttribute, writeText } from "./boxes.js";
import { showReferenceTables } from "./tables.js";
import { W, Word, caption } from "./words.js";

export type WordKey = keyof typeof W;

export type CommandTable = Map<string, Command>;

// The status line until the bench has loaded; the build writes it too.
export const loadingNote = "Стенд загружается…";

export const commandTable = (bench: Bench): CommandTable =>
  new Map(bench.commands().map((command) => [command.id, command]));

// A caption by a command's id or a word's key.
export function captionOf(bench: Bench, table: CommandTable, key: string): string {
  const command = table.get(key);
  if (command) return caption(command.caption);
  const word = W[key as WordKey] as Word;
  return caption(bench.say(word[0], word[1]));
}

function showCommandButton(button: HTMLButtonElement, command: Command): void {
  button.replaceChildren(caption(command.caption));
  if (command.help) button.setAttribute("title", command.help);
  if (button.dataset.keyed === undefined || !command.key) return;
  // The key is a hint for the eye; the name stays the caption.
  const kbd = document.createElement("kbd");
  kbd.setAttribute("aria-hidden", "true");
  kbd.textContent = command.key;
  button.append(" ", kbd);
}

// The words and range of each number a command asks for, as the bench says
// them now (the last cycle reached changes).
export function showNumberQuestions(bench: Bench): void {
  for (const { input, prompts } of numberBoxes()) {
    const question = bench.numberQuestion(input.dataset.numberFor!);
    if (!question) continue;
    for (const prompt of prompts) writeText(prompt, question.prompt);
    setAttribute(input, "data-min", String(question.minimum));
  }
}

// The boxes of the numbers the commands ask for, with their prompts, found
// once: every step shows them.
let numberBoxesFound: { input: HTMLInputElement; prompts: HTMLElement[] }[] | undefined;

function numberBoxes(): { input: HTMLInputElement; prompts: HTMLElement[] }[] {
  if (numberBoxesFound) return numberBoxesFound;
  const prompts = [...document.querySelectorAll<HTMLElement>("[data-prompt]")];
  numberBoxesFound = [...document.querySelectorAll<HTMLInputElement>("[data-number-for]")].map((input) => ({
    input,
    prompts: prompts.filter((prompt) => prompt.dataset.prompt === input.dataset.numberFor),
  }));
  return numberBoxesFound;
}

export function showCaptions(bench: Bench, table: CommandTable): void {
  for (const element of document.querySelectorAll<HTMLElement>("[data-word]")) {
    element.textContent = captionOf(bench, table, element.dataset.word!);
  }
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    const command = table.get(button.dataset.command!);
    if (command && button.tagName === "BUTTON") showCommandButton(button, command);
  }
  showNumberQuestions(bench);
  showReferenceTables(
    document.getElementById("tables")!,
    bench.referenceTables(),
    W.tableNames.map((word) => bench.say(word[0], word[1])),
  );
}
