// "Задания": the course's assignments listed by title with a mark on those
// passed, the panel of the one chosen and its "Проверить". The site serves
// the course beside the page, course/index.json naming the assignments'
// folders in order; the C++ reads, names and checks every one of them.

import { Bench, Question } from "./api.js";
import { showCheckResults } from "./check.js";
import { byId, el } from "./dom.js";
import { remember, remembered } from "./recovery.js";
import { setText } from "./text_panel.js";
import { Word, caption } from "./words.js";

const words = {
  noCourse: ["zelmar::TForm1", "&Курс не найден"],
  panel: ["zelmar::CoursePanel", "Задание"],
  check: ["zelmar::CoursePanel", "Проверить"],
  checkHelp: ["zelmar::CoursePanel", "Проверить программу на экране по открытым тестам задания"],
  description: ["zelmar::CoursePanel", "Описание задания"],
  passed: ["Page", "выполнено"],
} satisfies Record<string, Word>;

export interface CourseHooks {
  bench: Bench;
  // Runs an action as the page runs its commands: one at a time, its
  // failure shown in the status line.
  run(name: string, action: () => Promise<void>): Promise<void>;
  // Asks what Open asks; false when the student cancels or the save fails.
  saveFirst(question: Question): Promise<boolean>;
  importText(): boolean;
  screen(): string[];
}

interface Entry {
  name: string;
  // Its assignment.toml, or why the site did not give it.
  text: string;
  fetchProblem: string;
}

let hooks: CourseHooks | undefined;
let entries: Entry[] | undefined;
let chosen: Entry | undefined;

const PASSED_KEY = "course.passed";
const say = (word: Word) => caption(hooks!.bench.say(word[0], word[1]));
const fileOf = (entry: Entry, file: string) => `course/${entry.name}/${file}`;

async function fetchText(url: string): Promise<string> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.text();
}

function passedNames(): string[] {
  try {
    const names: unknown = JSON.parse(remembered(PASSED_KEY) ?? "[]");
    return Array.isArray(names) ? names.filter((name) => typeof name === "string") : [];
  } catch {
    return [];
  }
}

function markPassed(entry: Entry): void {
  const names = passedNames();
  if (!names.includes(entry.name)) remember(PASSED_KEY, JSON.stringify([...names, entry.name]));
}

function describe(entry: Entry) {
  return hooks!.bench.assignment(entry.name, entries!.indexOf(entry) + 1, entry.text);
}

function setListOpen(open: boolean): void {
  byId("course-list").hidden = !open;
  byId("course-button").setAttribute("aria-expanded", String(open));
  if (open && !entries) void readCourseList();
  if (open && listStale) showList();
}

// The C++ reads every assignment to name it, so the list is drawn when it
// opens rather than while the page starts.
let listStale = true;

function showList(): void {
  const list = byId("course-list");
  if (!entries) return;
  listStale = list.hidden;
  if (listStale) return;
  if (entries.length === 0) {
    list.replaceChildren(el("li", { class: "none" }, say(words.noCourse)));
    return;
  }
  const passed = passedNames();
  list.replaceChildren(
    ...entries.map((entry) => {
      const done = passed.includes(entry.name);
      const title = describe(entry).title;
      // A screen reader says the mark in words.
      const item = el(
        "button",
        {
          type: "button",
          "aria-current": entry === chosen ? "true" : undefined,
          "aria-label": done ? `${title}, ${say(words.passed)}` : undefined,
        },
        el("span", { class: "mark", "aria-hidden": "true" }, done ? "✓" : ""),
        title,
      );
      item.addEventListener("click", () => {
        setListOpen(false);
        hooks!.run("chooseAssignment", () => choose(entry));
      });
      return el("li", {}, item);
    }),
  );
}

function showPanel(): void {
  if (!chosen) return;
  const shown = describe(chosen);
  byId("course-title").textContent = shown.title;
  byId("course-description").replaceChildren(
    ...shown.sections.flatMap((section) => [el("h3", {}, section.heading), el("p", {}, section.text)]),
  );
}

// Asks to save first as Open does, puts the template on screen as Import
// text does and shows the description.
async function choose(entry: Entry): Promise<void> {
  const { bench } = hooks!;
  if (entry.fetchProblem) throw new Error(entry.fetchProblem);
  const problem = describe(entry).problem;
  if (problem) throw new Error(problem);
  if (!(await hooks!.saveFirst(bench.question("open")))) return;
  setText(await fetchText(fileOf(entry, "template.zmt")));
  if (!hooks!.importText()) return;
  bench.setAssignment(entry.name);
  showChosen(entry);
  byId("course-title").focus();
}

function showChosen(entry: Entry): void {
  chosen = entry;
  byId("course-verdict").textContent = "";
  showPanel();
  showList();
  byId("course-region").hidden = false;
  byId<HTMLDetailsElement>("course-panel").open = true;
}

// Work brought back from a recovery copy comes back to its assignment's
// panel, without its template; once the course is read if it is not yet.
let keptAssignment = "";
export function showKeptAssignment(name: string): void {
  keptAssignment = name;
  if (!entries || !name) return;
  keptAssignment = "";
  const entry = entries.find((each) => each.name === name);
  if (entry && !entry.fetchProblem && !describe(entry).problem) showChosen(entry);
}

// Checks the program on screen against the assignment's public tests as
// "Проверка" does; every case passed marks the assignment.
async function checkChosen(): Promise<void> {
  if (!chosen) return;
  const entry = chosen;
  const check = hooks!.bench.checkAssignment(hooks!.screen(), entry.name, await fetchText(fileOf(entry, "tests.toml")));
  byId("course-verdict").textContent = check.verdict ?? "";
  if (!showCheckResults(check)) return;
  if (check.passed) {
    markPassed(entry);
    showList();
  }
}

// The course's words, list and panel in the page's language.
export function showCourse(): void {
  if (!hooks) return;
  byId("course-panel-name").textContent = say(words.panel);
  byId("course-description").setAttribute("aria-label", say(words.description));
  const check = byId("course-check");
  check.textContent = say(words.check);
  check.title = say(words.checkHelp);
  showList();
  showPanel();
  const verdict = byId("course-verdict");
  if (verdict.textContent) verdict.textContent = hooks.bench.assignmentVerdict();
}

async function readCourse(): Promise<Entry[]> {
  let names: string[];
  try {
    names = JSON.parse(await fetchText("course/index.json")) as string[];
  } catch {
    return [];
  }
  return Promise.all(
    names.map(async (name) => {
      const entry: Entry = { name, text: "", fetchProblem: "" };
      try {
        entry.text = await fetchText(fileOf(entry, "assignment.toml"));
      } catch (error) {
        entry.fetchProblem = String(error instanceof Error ? error.message : error);
      }
      return entry;
    }),
  );
}

export function installCourse(pageHooks: CourseHooks): void {
  hooks = pageHooks;
  const button = byId("course-button");
  const list = byId("course-list");
  button.addEventListener("click", () => setListOpen(list.hidden));
  byId("course-menu").addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || list.hidden) return;
    event.stopPropagation();
    setListOpen(false);
    button.focus();
  });
  document.addEventListener("click", (event) => {
    if (!byId("course-menu").contains(event.target as Node)) setListOpen(false);
  });
  byId("course-check").addEventListener("click", () => hooks!.run("checkAssignment", checkChosen));
  showCourse();
}

// The course's list, read once: after the page has started, or when the
// menu opens before that.
let reading: Promise<void> | undefined;
export function readCourseList(): Promise<void> {
  reading ??= readCourse().then((read) => {
    entries = read;
    showList();
    showKeptAssignment(keptAssignment);
    byId("course-menu").dataset.loaded = "true";
  });
  return reading;
}
