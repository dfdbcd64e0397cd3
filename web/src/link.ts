// Links that carry the bench: "Поделиться ссылкой" shows the link of the
// boxes (and the code that puts the bench on a course page), and a link in
// the page's address, or pasted, opens its bench after the question Open
// asks. What a link holds and what opening it does are the C++'s.

import { Bench, Outcome, Question } from "./api.js";
import { el } from "./dom.js";
import { askName } from "./name_question.js";
import { caption, fill } from "./words.js";

export interface LinkPage {
  bench: Bench;
  screen: () => string[];
  apply: (outcome: Outcome) => void;
  showProblem: (text: string) => void;
  saveFirst: (question: Question) => Promise<boolean>;
  panelsShown: () => number;
  showPanels: (panels: number) => void;
}

const say = (bench: Bench, russian: string) => bench.say("Link", russian);

// The page's address with the link as its fragment.
export function pageAddress(link: string): string {
  return new URL(`./#${link}`, location.href).href;
}

// A link that cannot be opened says why and changes nothing; one that can
// opens after the question, with the panels it asks for.
export async function openLinkText(page: LinkPage, text: string): Promise<void> {
  const problem = page.bench.linkProblem(text);
  if (problem) {
    page.showProblem(problem);
    return;
  }
  if (!(await page.saveFirst(page.bench.question("open")))) return;
  const opened = page.bench.openLink(text);
  page.apply(opened);
  page.showPanels(opened.panels);
}

export async function openAddressLink(page: LinkPage): Promise<void> {
  if (location.hash.length > 1) await openLinkText(page, location.hash);
}

export async function askAndOpenLink(page: LinkPage): Promise<void> {
  const text = await askName(say(page.bench, "Вставьте ссылку на стенд:"), "", {
    ok: caption(page.bench.say("Link", "Открыть ссылку")),
    cancel: page.bench.say("DocumentDialogs", "Отмена"),
  });
  if (text !== undefined) await openLinkText(page, text);
}

let dialog: HTMLDialogElement | undefined;

function copyButton(label: string, source: () => HTMLInputElement | HTMLTextAreaElement): HTMLButtonElement {
  const button = el("button", { type: "button" }, label);
  button.addEventListener("click", () => {
    const field = source();
    field.select();
    navigator.clipboard?.writeText(field.value).catch(() => document.execCommand("copy"));
  });
  return button;
}

// The dialog of "Поделиться ссылкой": what goes with the link, the link and
// the code for a course page, each with its copy button; every change of a
// choice makes the link again.
export function shareLink(page: LinkPage): void {
  const { bench } = page;
  const first = bench.shareLink(page.screen(), true, true, 0, false);
  if (first.link === undefined) {
    page.apply(first);
    return;
  }
  dialog?.remove();
  const check = (id: string, text: string, checked: boolean, enabled = true) => {
    const input = el("input", { type: "checkbox", id, checked, disabled: !enabled });
    return [input, el("label", { class: "check" }, input, " ", text)] as const;
  };
  const cycle = bench.view().cycle;
  const [withCycle, cycleLabel] = check("link-cycle", fill(say(bench, "До цикла %1, на котором стенд сейчас"), cycle), true);
  const [withStops, stopsLabel] = check("link-breakpoints", say(bench, "С точками останова"), true);
  const panels = page.panelsShown();
  const [withPanels, panelsLabel] = check("link-panels", say(bench, "С открытыми панелями"), panels !== 0, panels !== 0);
  const [editable, editableLabel] = check("link-editable", say(bench, "На странице лекции программу можно менять"), false);
  const address = el("input", { id: "link-address", readonly: true, spellcheck: "false" });
  const code = el("textarea", { id: "link-embed", readonly: true, rows: 3, spellcheck: "false" });
  const close = el("button", { type: "button", id: "link-close" }, caption(bench.say("zelmar::CoursePanel", "Закрыть панель")));
  const title = say(bench, "Поделиться ссылкой");
  dialog = el(
    "dialog",
    { id: "share-dialog", class: "share-dialog", "aria-labelledby": "share-title" },
    el("h2", { id: "share-title" }, title),
    cycleLabel,
    stopsLabel,
    panelsLabel,
    editableLabel,
    el("label", { class: "share-field" }, say(bench, "Ссылка:"), address),
    copyButton(say(bench, "Копировать"), () => address),
    el("label", { class: "share-field" }, say(bench, "Код для страницы курса:"), code),
    copyButton(say(bench, "Копировать"), () => code),
    el("div", {}, close),
  );
  const remake = () => {
    const made = bench.shareLink(
      page.screen(),
      withCycle.checked,
      withStops.checked,
      withPanels.checked ? panels : 0,
      editable.checked,
    );
    page.showProblem(made.problem);
    address.value = made.link ? pageAddress(made.link) : "";
    code.value = made.link ? bench.embedSnippet(location.href, made.link, say(bench, "Стенд ZELMAR")) : "";
  };
  for (const input of [withCycle, withStops, withPanels, editable]) input.addEventListener("change", remake);
  close.addEventListener("click", () => dialog?.close());
  // Escape stops a run elsewhere on the page; here it closes the dialog.
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.stopPropagation();
    dialog?.close();
  });
  document.body.append(dialog);
  remake();
  dialog.showModal();
  address.select();
}

