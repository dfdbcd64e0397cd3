// The page: builds the bench's boxes, routes commands and keys to the C++
// and draws what it answers.

import { Bench, Outcome, RunKind, loadBench } from "./api.js";
import {
  BOX_COUNT,
  Boxes,
  FIELDS,
  PROGRAM_BOXES,
  buildProgramGrid,
  buildRegisters,
  nameBoxes,
  screenTexts,
  showMarks,
  showValues,
  showView,
} from "./boxes.js";
import { showCheck, showCheckResults } from "./check.js";
import { installCourse, showCourse } from "./course.js";
import { followRun, installPicture, savePicture, togglePicture } from "./datapath.js";
import { byId, download, pickFile } from "./dom.js";
import { installHelp, openHelp } from "./help.js";
import { showHistory } from "./history.js";
import { runLong } from "./long_run.js";
import { installNavigation } from "./navigation.js";
import { ask } from "./question.js";
import { dropWork, keepWork, keptWork, remember, remembered } from "./recovery.js";
import { showReferenceTables } from "./tables.js";
import { setText, showTextMistake } from "./text_panel.js";
import { W, Word, caption, fill } from "./words.js";

type WordKey = keyof typeof W;

const boxes: Boxes = {
  inputs: [],
  listing: [],
  rows: [],
  rowNumbers: [],
  markerCells: [],
  flagBits: [],
  stRegBits: [],
};

let bench: Bench;
let fileName = "";
let lastStatus = { cycle: "", explanation: "" };
// Off while the question about kept work is open, so that the copy is not
// overwritten before the student answers.
let keeping = false;

const say = (word: Word) => bench.say(word[0], word[1]);
const sayCaption = (key: WordKey) => caption(say(W[key] as Word));

function markerWords() {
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

function showProblem(text: string): void {
  byId("problem").textContent = text;
}

function refreshMarks(): void {
  byId("typed-note").hidden = !showMarks(boxes, bench.marks(screenTexts(boxes)), markerWords());
}

function keep(): void {
  if (keeping) keepWork(screenTexts(boxes), byId<HTMLTextAreaElement>("program-text").value);
}

// Draws what the bench holds after a command; the boxes from `showFrom` on
// take the bench's values.
function apply(outcome: Outcome): void {
  showProblem(outcome.problem);
  if (outcome.problemBox >= 0) boxes.inputs[outcome.problemBox].focus();
  const view = bench.view();
  showValues(boxes, view, outcome.showFrom);
  showView(boxes, view, markerWords());
  lastStatus = { cycle: view.cycleCaption, explanation: outcome.note || view.explanation };
  byId("cycle").textContent = lastStatus.cycle;
  byId("explanation").textContent = lastStatus.explanation;
  byId("caption").textContent = view.caption;
  document.title = view.caption;
  byId("cycle-prompt").textContent = fill(caption(say(W.cyclePrompt)), view.furthest);
  byId<HTMLInputElement>("to-cycle").max = String(view.furthest);
  refreshMarks();
  if (byId<HTMLDetailsElement>("history-panel").open) {
    showHistory(bench, byId("history-span"), byId("history"), view.cycle);
  }
  followRun();
  keep();
}

function numberIn(id: string): number {
  const input = byId<HTMLInputElement>(id);
  const value = Math.trunc(Number(input.value));
  return Number.isFinite(value) ? Math.max(Number(input.min || 0), value) : 0;
}

function baseName(): string {
  return fileName.replace(/\.[^.]*$/, "") || "program";
}

const commands: Record<string, () => void | Promise<void>> = {
  load: () => apply(bench.loadCommands(screenTexts(boxes))),
  execute: () => apply(bench.executeCommand(screenTexts(boxes))),
  reset: () => apply(bench.resetRegisters()),
  stepBack: () => apply(bench.stepBack()),
  toStart: () => apply(bench.toStart()),
  goToCycle: () => apply(bench.goToCycle(numberIn("to-cycle"))),
  runSteps: () => runLong(bench, bench.startRun(screenTexts(boxes), RunKind.Steps, numberIn("steps")), apply),
  runToRow: () => runLong(bench, bench.startRun(screenTexts(boxes), RunKind.ToRow, numberIn("to-row")), apply),
  runUntilStop: () => runLong(bench, bench.startRun(screenTexts(boxes), RunKind.UntilStop, 0), apply),
  stop: () => apply(bench.stopRun()),
  newFile: async () => {
    if (!(await saveFirst(bench.newQuestion()))) return;
    bench.newDocument();
    fileName = "";
    setText("");
    apply({ ...bench.toStart(), showFrom: 0 });
  },
  open: async () => {
    if (!(await saveFirst(bench.openQuestion()))) return;
    const file = await pickFile(".rom,.zmt");
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const outcome = bench.openProgram(file.name, bytes);
    if (outcome.text !== undefined) setText(outcome.text);
    if (outcome.problem) {
      showProblem(outcome.problem);
      if (outcome.line > 0) showTextMistake(outcome);
      return;
    }
    fileName = file.name;
    byId("text-problem").textContent = "";
    apply(outcome);
  },
  save: () => void saveProgram(),
  exportText: () => {
    const file = bench.programFile(screenTexts(boxes), "zmt");
    if (file.text === undefined) return apply(file);
    setText(file.text);
    byId<HTMLDetailsElement>("text-panel").open = true;
    download(`${baseName()}.zmt`, file.text, "text/plain;charset=utf-8");
  },
  importText: () => void importProgramText(),
  checkByTests: async () => {
    const file = await pickFile(".toml");
    if (!file) return;
    showCheckResults(bench.check(screenTexts(boxes), file.name, await file.text()));
  },
  saveHistory: () => download(`${baseName()}-history.csv`, bench.historyCsv(), "text/csv;charset=utf-8"),
  report: () => {
    const panel = byId<HTMLDetailsElement>("report-panel");
    panel.open = true;
    byId("student-name").focus();
  },
  restart: () => apply(bench.restart(screenTexts(boxes))),
  datapath: () => togglePicture(),
  saveDatapath: () => savePicture(`${baseName()}-datapath`),
  help: () => {
    const focused = document.activeElement;
    const box = focused instanceof HTMLInputElement && focused.dataset.box ? Number(focused.dataset.box) : -1;
    openHelp(box >= 0 ? bench.helpAnchor(box) : "");
  },
};

// The bench's question before the program on screen is left for another:
// Yes saves it first. False when the student cancels or the save fails.
async function saveFirst(question: string): Promise<boolean> {
  if (!question) return true;
  const answer = await ask(question, { yes: sayCaption("yes"), no: sayCaption("no"), cancel: sayCaption("cancel") });
  return answer === "no" || (answer === "yes" && saveProgram());
}

// Save: the program as a .rom download; false when a box holds no number.
function saveProgram(): boolean {
  const file = bench.programFile(screenTexts(boxes), "rom");
  if (!file.bytes) {
    apply(file);
    return false;
  }
  const name = `${baseName()}.rom`;
  download(name, file.bytes, "application/octet-stream");
  bench.saved(name);
  fileName = name;
  apply({ ...file, showFrom: -1 });
  return true;
}

// Import text: the text panel's program on screen; false when the text has
// a mistake, which is shown where it is.
function importProgramText(): boolean {
  const outcome = bench.useProgramText(byId<HTMLTextAreaElement>("program-text").value);
  if (outcome.problem) {
    showTextMistake(outcome);
    return false;
  }
  byId("text-problem").textContent = "";
  apply(outcome);
  return true;
}

// The commands' keys, as their buttons show them; "Esc" is the key Escape.
const keys: Record<string, string> = Object.fromEntries(
  [...document.querySelectorAll<HTMLButtonElement>("[data-command][data-key]")].map((button) => [
    button.dataset.key === "Esc" ? "Escape" : button.dataset.key!,
    button.dataset.command!,
  ]),
);

// Every command ends by counting itself on the body, so that one that waits
// for a file can be waited for in turn.
let commandsDone = 0;

async function run(name: string, command = commands[name]): Promise<void> {
  if (bench.running() && name !== "stop") return;
  try {
    await command();
  } catch (error) {
    showProblem(String(error instanceof Error ? error.message : error));
  }
  document.body.dataset.commandsDone = String(++commandsDone);
}

function keyName(event: KeyboardEvent): string {
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  const shift = event.shiftKey && event.key.length > 1 ? "Shift+" : "";
  return (event.ctrlKey || event.metaKey ? "Ctrl+" : "") + shift + key;
}

function installCommands(): void {
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    button.addEventListener("click", () => run(button.dataset.command!));
    if (button.dataset.key) button.setAttribute("aria-keyshortcuts", button.dataset.key.replace("Ctrl", "Control"));
  }
  document.addEventListener("keydown", (event) => {
    const name = keys[keyName(event)];
    if (!name || event.altKey) return;
    event.preventDefault();
    run(name);
  });
  for (const number of boxes.rowNumbers) {
    number.addEventListener("click", () => {
      bench.toggleBreakpoint(Number(number.dataset.row));
      showView(boxes, bench.view(), markerWords());
    });
  }
  byId<HTMLDetailsElement>("history-panel").addEventListener("toggle", () => apply(noChange()));
  byId("report-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const [name, group, lab] = ["student-name", "student-group", "lab-title"].map(
      (id) => byId<HTMLInputElement>(id).value,
    );
    remember("student", JSON.stringify([name, group, lab]));
    const html = bench.labReport(name, group, lab, new Date().toLocaleDateString("ru-RU"));
    const url = URL.createObjectURL(new Blob([html], { type: "text/html;charset=utf-8" }));
    window.open(url, "_blank");
  });
  const student = JSON.parse(remembered("student") ?? "[]") as string[];
  ["student-name", "student-group", "lab-title"].forEach((id, i) => (byId<HTMLInputElement>(id).value = student[i] ?? ""));
}

// No command: redraw what the bench holds, the boxes left as typed.
function noChange(): Outcome {
  return { problem: "", problemBox: -1, showFrom: -1, note: "", line: 0, column: 0 };
}

function installTypedHelp(): void {
  for (const input of boxes.inputs.slice(0, PROGRAM_BOXES)) {
    const box = Number(input.dataset.box);
    const row = Math.floor(box / FIELDS);
    const rowTexts = () => boxes.inputs.slice(row * FIELDS, row * FIELDS + FIELDS).map((field) => field.value);
    const typed = () => (byId("explanation").textContent = bench.typedRow(row, rowTexts()));
    input.addEventListener("focus", typed);
    input.addEventListener("input", typed);
    input.addEventListener("blur", () => (byId("explanation").textContent = lastStatus.explanation));
    input.addEventListener("mouseenter", () => {
      input.title = bench.fieldHelp(box % FIELDS, input.value, rowTexts()[4]);
    });
  }
  for (const input of boxes.inputs) {
    input.addEventListener("input", () => {
      refreshMarks();
      keep();
    });
  }
  for (const input of boxes.inputs.slice(PROGRAM_BOXES)) {
    input.addEventListener("mouseenter", () => {
      input.title = bench.beyondNote(Number(input.dataset.box), input.value);
    });
  }
  byId("program-text").addEventListener("input", keep);
}

function showWords(): void {
  for (const element of document.querySelectorAll<HTMLElement>("[data-word]")) {
    element.textContent = sayCaption(element.dataset.word as WordKey);
  }
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    const key = button.dataset.command as WordKey;
    if (!(key in W)) continue;
    const name = sayCaption(key);
    button.setAttribute("aria-label", name);
    button.replaceChildren(name);
    if (button.dataset.key) {
      const kbd = document.createElement("kbd");
      kbd.setAttribute("aria-hidden", "true");
      kbd.textContent = button.dataset.key;
      button.append(" ", kbd);
    }
  }
  byId("program-text").setAttribute("aria-label", sayCaption("programText"));
  byId("menu").setAttribute("aria-label", sayCaption("mainMenu"));
  byId("progress").setAttribute("aria-label", sayCaption("progress"));
  byId("typed-note").textContent = say(W.typedNote);
  nameBoxes(boxes, bench.boxNames(), bench.listingNames(), bench.rowNumberNames());
  showPictureWords();
  showReferenceTables(
    byId("tables"),
    bench.referenceTables(),
    W.tableNames.map((word) => say(word)),
  );
  showCourse();
  if (byId("check-summary").textContent) showCheck(byId("check-summary"), byId("check"), bench.shownCheck());
}

// The words of the picture's panel and the help that are not captions.
function showPictureWords(): void {
  for (const button of document.querySelectorAll('[data-command="restart"]')) {
    button.setAttribute("title", say(W.restartHelp));
  }
  byId("datapath-detailed").parentElement!.title = say(W.detailedHelp);
  byId("datapath").setAttribute("aria-label", say(W.datapathName));
  for (const id of ["datapath-close", "help-close"]) {
    byId(id).setAttribute("aria-label", say(W.closePanel));
    byId(id).title = say(W.closePanel);
  }
}

function setLanguage(code: string): void {
  bench.setLanguage(code);
  document.documentElement.lang = code;
  remember("language", code);
  showWords();
  apply(noChange());
}

function offerRecovery(): void {
  const work = keptWork();
  const fresh = screenTexts(boxes);
  if (!work || work.boxes.length !== BOX_COUNT || work.boxes.every((text, i) => text === fresh[i])) {
    keeping = true;
    return;
  }
  const dialog = byId("recovery");
  byId("recovery-question").textContent = fill(say(W.recover), new Date(work.savedAt).toLocaleString(document.documentElement.lang));
  dialog.hidden = false;
  byId("recovery-yes").focus();
  const close = () => {
    dialog.hidden = true;
    keeping = true;
    keep();
  };
  byId("recovery-yes").addEventListener("click", () => {
    work.boxes.forEach((text, i) => (boxes.inputs[i].value = text));
    setText(work.text);
    close();
    refreshMarks();
  });
  byId("recovery-no").addEventListener("click", () => {
    dropWork();
    close();
  });
}

async function start(): Promise<void> {
  byId("explanation").textContent = "Стенд загружается…";
  try {
    bench = await loadBench();
  } catch (error) {
    byId("problem").textContent = `Стенд не загрузился: ${String(error)}`;
    return;
  }
  buildProgramGrid(byId("program"), boxes);
  buildRegisters(byId("registers"), boxes);
  installNavigation(boxes);
  installCommands();
  installTypedHelp();
  installPicture(bench, (box) => boxes.inputs[box].focus());
  installHelp(bench, (event) => keyName(event) in keys);
  byId("datapath-close").addEventListener("click", () => run("datapath"));
  installCourse({ bench, run, saveFirst, importText: importProgramText, screen: () => screenTexts(boxes) });
  const language = remembered("language") ?? "ru";
  byId<HTMLSelectElement>("language").value = language;
  byId<HTMLSelectElement>("language").addEventListener("change", (event) =>
    setLanguage((event.target as HTMLSelectElement).value),
  );
  // The boxes show the bench as it starts before anything is kept.
  showValues(boxes, bench.view(), 0);
  setLanguage(language);
  offerRecovery();
  document.body.classList.add("ready");
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  }
}

start();
