// The page: builds the bench's boxes, routes commands and keys to the C++
// and draws what it answers.

import { Bench, Outcome, Question, loadBench } from "./api.js";
import {
  Boxes,
  MarkerWords,
  adoptBoxes,
  buildProgramGrid,
  buildRegisters,
  keepNextRowInView,
  layout,
  markerWordsIn,
  nameBoxes,
  noBoxes,
  programBoxes,
  screenTexts,
  writeText,
  showMarks,
  showValues,
  showView,
  useLayout,
} from "./boxes.js";
import { CommandTable, captionOf, commandTable, loadingNote, showCaptions, showNumberQuestions } from "./captions.js";
import { onFailedCase, showCheck, showCheckResults } from "./check.js";
import { installCourse, readCourseList, showCourse, showKeptAssignment } from "./course.js";
import { followCoverage, toggleCoverage } from "./coverage.js";
import { followRun, installPicture, pictureShown, savePicture, togglePicture } from "./datapath.js";
import { byId, download, nextFrame, nextTask, pickFile } from "./dom.js";
import { installHelp, openHelp } from "./help.js";
import { keyName } from "./keys.js";
import { installLandmarkKeys } from "./landmarks.js";
import { installLetterKeys } from "./letter_keys.js";
import { LinkPage, askAndOpenLink, openAddressLink, shareLink } from "./link.js";
import { showHistory } from "./history.js";
import { runLong } from "./long_run.js";
import { installNavigation } from "./navigation.js";
import { askName } from "./name_question.js";
import { ask } from "./question.js";
import { Orphan, claimTab, dropWork, keepWork, orphanedWork, remember, remembered } from "./recovery.js";
import { setText, showTextMistake } from "./text_panel.js";
import { reloadedForUpdate, watchForUpdates } from "./update.js";
import { followTiming, installTiming, reportTiming, showTimingWords, timingShown, toggleTiming } from "./timing.js";
import { W, Word, fill } from "./words.js";

const boxes: Boxes = noBoxes();

let bench: Bench;
// The command table in the language, by id.
let table: CommandTable = new Map();
let lastStatus = { cycle: "", explanation: "" };
// Off while the question about kept work is open, so that the copy is not
// overwritten before the student answers.
let keeping = false;

const say = (word: Word) => bench.say(word[0], word[1]);
// A caption by a command's id or a word's key.
const sayCaption = (key: string) => captionOf(bench, table, key);

// Asked of the bench again only in another language.
let markerWordsShown: { language: string; words: MarkerWords } | undefined;
const markerWords = (): MarkerWords => {
  const language = document.documentElement.lang;
  if (markerWordsShown?.language !== language) markerWordsShown = { language, words: markerWordsIn(say) };
  return markerWordsShown.words;
};

function showProblem(text: string): void {
  byId("problem").textContent = text;
}

// The note's hidden set again, even to itself, restyles it.
function refreshMarks(): void {
  const hidden = !showMarks(boxes, bench.marks(screenTexts(boxes)), markerWords());
  if (byId("typed-note").hidden !== hidden) byId("typed-note").hidden = hidden;
}

// The bench's recovery copy with the text panel's text beside it, kept while
// the boxes hold work that is nowhere else.
function keep(): void {
  if (!keeping) return;
  const screen = screenTexts(boxes);
  if (bench.recoveryDue(screen)) keepWork(bench.recoveryCopy(screen), byId<HTMLTextAreaElement>("program-text").value);
  else dropWork();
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
  writeText(byId("cycle"), lastStatus.cycle);
  writeText(byId("explanation"), lastStatus.explanation);
  writeText(byId("caption"), view.caption);
  if (document.title !== view.caption) document.title = view.caption;
  showNumberQuestions(bench);
  refreshMarks();
  if (byId<HTMLDetailsElement>("history-panel").open) {
    showHistory(bench, byId("history-span"), byId("history"));
  }
  followRun();
  followTiming();
  followCoverage(bench, boxes.listing);
  keepNextRowInView(boxes);
  keepSoon();
}

// The copy is written in a task of its own, after the frame a command
// draws: a timer alone may run before that frame. A hidden tab draws no
// frames, and one hidden before its frame writes the copy at once.
let keepDue = false;
function keepSoon(): void {
  if (keepDue) return;
  keepDue = true;
  const write = () => setTimeout(keepNow);
  if (document.hidden) write();
  else requestAnimationFrame(write);
}

function keepNow(): void {
  if (!keepDue) return;
  keepDue = false;
  keep();
}

// The number a command asks for, from its box beside the button.
function numberFor(name: string): number {
  const input = document.querySelector<HTMLInputElement>(`[data-number-for="${name}"]`);
  if (!input) return 0;
  const value = Math.trunc(Number(input.value));
  return Number.isFinite(value) ? Math.max(Number(input.dataset.min || 0), value) : 0;
}

// A command of the table the bench carries out with the boxes and its
// number alone; a run of many cycles goes on between frames.
async function giveToBench(name: string): Promise<boolean> {
  const outcome = bench.give(name, screenTexts(boxes), numberFor(name));
  if (!outcome) return false;
  await runLong(bench, outcome, apply);
  return true;
}

// The commands the page carries out itself, with its dialogs and panels.
const commands: Record<string, () => void | Promise<void>> = {
  newFile: async () => {
    if (!(await saveFirst(bench.question("new")))) return;
    bench.newDocument();
    setText("");
    apply({ ...noChange(), showFrom: 0 });
  },
  open: async () => {
    if (!(await saveFirst(bench.question("open")))) return;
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
    byId("text-problem").textContent = "";
    apply(outcome);
  },
  save: async () => void (await saveProgram()),
  saveAs: async () => void (await saveProgramAs()),
  exportText: () => {
    const file = bench.programFile(screenTexts(boxes), "zmt");
    if (file.text === undefined) return apply(file);
    setText(file.text);
    byId<HTMLDetailsElement>("text-panel").open = true;
    download(`${bench.downloadBase()}.zmt`, file.text, "text/plain;charset=utf-8");
  },
  importText: () => void importProgramText(),
  shareLink: () => shareLink(linkPage()),
  openLink: () => askAndOpenLink(linkPage()),
  checkByTests: async () => {
    const file = await pickFile(".toml");
    if (!file) return;
    showCheckResults(bench.check(screenTexts(boxes), file.name, await file.text()));
  },
  saveHistory: () => download(`${bench.downloadBase()}-history.csv`, bench.historyCsv(), "text/csv;charset=utf-8"),
  saveVcd: async () => {
    const asked = await askName(sayCaption("saveVcd"), `${bench.downloadBase()}.vcd`, {
      ok: sayCaption("save"),
      cancel: sayCaption("cancel"),
    });
    if (asked === undefined) return;
    download(/\.[^.]+$/.test(asked) ? asked : `${asked}.vcd`, bench.vcd(), "text/plain;charset=utf-8");
  },
  coverage: () => toggleCoverage(bench, boxes.listing),
  labReport: () => {
    const panel = byId<HTMLDetailsElement>("report-panel");
    panel.open = true;
    byId("student-name").focus();
  },
  datapath: () => togglePicture(),
  timing: () => toggleTiming(),
  saveDatapath: () => savePicture(`${bench.downloadBase()}-datapath`),
  help: () => {
    const focused = document.activeElement;
    const box = focused instanceof HTMLInputElement && focused.dataset.box ? Number(focused.dataset.box) : -1;
    openHelp(box >= 0 ? bench.helpAnchor(box) : "");
  },
};

// What the links need of the page: its bench and boxes, the question Open
// asks, and the panels a link opens.
function linkPage(): LinkPage {
  return {
    bench,
    screen: () => screenTexts(boxes),
    apply,
    showProblem,
    saveFirst,
    panelsShown: () => {
      const panels = bench.linkPanels();
      return (
        (pictureShown() ? panels.datapath : 0) |
        (byId<HTMLDetailsElement>("history-panel").open ? panels.history : 0) |
        (timingShown() ? panels.timing : 0)
      );
    },
    showPanels: (shown) => {
      const panels = bench.linkPanels();
      if (shown & panels.datapath && !pictureShown()) togglePicture();
      if (shown & panels.history) byId<HTMLDetailsElement>("history-panel").open = true;
      if (shown & panels.timing && !timingShown()) toggleTiming();
    },
  };
}

// The bench's question before the program on screen is left for another:
// Yes saves it first, to the document's file or under a name asked for.
// False when the student cancels or the save fails.
async function saveFirst(question: Question): Promise<boolean> {
  if (!question.text) return true;
  const answer = await ask(question.text, {
    yes: sayCaption("yes"),
    no: sayCaption("no"),
    cancel: sayCaption("cancel"),
  });
  if (answer !== "yes") return answer === "no";
  return question.toDocumentFile ? saveProgram() : saveProgramAs();
}

// The program of the boxes as a download named `name`: the text form for a
// .zmt name, the 128 bytes otherwise; false when a box holds no number. The
// run on screen stays as it is.
function downloadProgram(name: string): boolean {
  const text = /\.zmt$/i.test(name);
  const file = bench.programFile(screenTexts(boxes), text ? "zmt" : "rom");
  const data = text ? file.text : file.bytes;
  if (data === undefined) {
    apply(file);
    return false;
  }
  download(name, data, text ? "text/plain;charset=utf-8" : "application/octet-stream");
  return true;
}

// Save: to the document's file as a .rom, or through Save as when it has
// none yet.
async function saveProgram(): Promise<boolean> {
  const target = bench.saveTarget();
  if (!target) return saveProgramAs();
  const name = `${bench.downloadBase()}.rom`;
  if (!downloadProgram(name)) return false;
  if (name === target) bench.savedToDocument(screenTexts(boxes));
  else bench.savedAs(screenTexts(boxes), name);
  apply(noChange());
  return true;
}

// Save as: the name asked for, .rom when it has no extension.
async function saveProgramAs(): Promise<boolean> {
  const asked = await askName(sayCaption("saveAs"), `${bench.downloadBase()}.rom`, {
    ok: sayCaption("save"),
    cancel: sayCaption("cancel"),
  });
  if (asked === undefined) return false;
  const name = /\.[^.]+$/.test(asked) ? asked : `${asked}.rom`;
  if (!downloadProgram(name)) return false;
  bench.savedAs(screenTexts(boxes), name);
  apply(noChange());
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

// The keys of the commands whose buttons take one (data-keyed), from the
// command table; "Esc" is the key Escape.
let keys: Record<string, string> = {};

function keyedButtons(): HTMLButtonElement[] {
  return [...document.querySelectorAll<HTMLButtonElement>("[data-command][data-keyed]")];
}

function keyOf(button: HTMLButtonElement): string {
  return table.get(button.dataset.command!)?.key ?? "";
}

// Read once for each language the bench is set to.
let tableLanguage = "";

function readCommandTable(language: string): void {
  if (tableLanguage === language) return;
  tableLanguage = language;
  table = commandTable(bench);
  keys = Object.fromEntries(
    keyedButtons()
      .filter((button) => keyOf(button))
      .map((button) => [keyOf(button) === "Esc" ? "Escape" : keyOf(button), button.dataset.command!]),
  );
}

// Every command ends by counting itself on the body, so that one that waits
// for a file can be waited for in turn.
let commandsDone = 0;

async function run(name: string, command = commands[name]): Promise<void> {
  if (bench.running() && name !== "stop") return;
  try {
    if (command) await command();
    else if (!(await giveToBench(name))) throw new Error(`no command ${name}`);
  } catch (error) {
    showProblem(String(error instanceof Error ? error.message : error));
  }
  document.body.dataset.commandsDone = String(++commandsDone);
}

function installCommands(): void {
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    button.addEventListener("click", () => run(button.dataset.command!));
  }
  for (const button of keyedButtons()) {
    if (keyOf(button)) button.setAttribute("aria-keyshortcuts", keyOf(button).replace("Ctrl", "Control"));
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
      followTiming(false);
    });
  }
  byId<HTMLDetailsElement>("history-panel").addEventListener("toggle", () => apply(noChange()));
  document.addEventListener("visibilitychange", () => document.hidden && keepNow());
  byId("report-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const [name, group, lab] = ["student-name", "student-group", "lab-title"].map(
      (id) => byId<HTMLInputElement>(id).value,
    );
    remember("student", JSON.stringify([name, group, lab]));
    const date = new Date().toLocaleDateString("ru-RU");
    const html = bench.labReport(screenTexts(boxes), name, group, lab, date, reportTiming());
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
  const { fields } = layout;
  for (const input of boxes.inputs.slice(0, programBoxes())) {
    const box = Number(input.dataset.box);
    const row = Math.floor(box / fields);
    const rowTexts = () => boxes.inputs.slice(row * fields, row * fields + fields).map((field) => field.value);
    const typed = () => (byId("explanation").textContent = bench.typedRow(row, rowTexts()));
    input.addEventListener("focus", typed);
    input.addEventListener("input", typed);
    input.addEventListener("blur", () => (byId("explanation").textContent = lastStatus.explanation));
    input.addEventListener("mouseenter", () => {
      input.title = bench.fieldHelp(box % fields, rowTexts());
    });
  }
  for (const input of boxes.inputs) {
    input.addEventListener("input", () => {
      refreshMarks();
      keep();
    });
  }
  for (const input of boxes.inputs.slice(programBoxes())) {
    input.addEventListener("mouseenter", () => {
      input.title = bench.beyondNote(Number(input.dataset.box), input.value);
    });
  }
  byId("program-text").addEventListener("input", keep);
}

// The language the fixed words on the page are in: none until drawn, the
// build's when it drew them.
let wordsShownIn = "";

function showWords(): void {
  const language = document.documentElement.lang;
  readCommandTable(language);
  if (wordsShownIn !== language) {
    showCaptions(bench, table);
    nameBoxes(boxes, bench.boxNames(), bench.listingNames(), bench.rowNumberNames());
    wordsShownIn = language;
  }
  byId("program-text").setAttribute("aria-label", sayCaption("programText"));
  byId("menu").setAttribute("aria-label", sayCaption("mainMenu"));
  byId("progress").setAttribute("aria-label", sayCaption("progress"));
  byId("typed-note").textContent = say(W.typedNote);
  showPictureWords();
  showTimingWords();
  showCourse();
  onFailedCase((index) => run("openFailedCase", () => apply(bench.openFailedCase(index))), say(W.openFailedCase));
  if (byId("check-summary").textContent) showCheck(byId("check-summary"), byId("check"), bench.shownCheck());
}

// The words of the picture's panel and the help that are not captions.
function showPictureWords(): void {
  byId("datapath-detailed").parentElement!.title = say(W.detailedHelp);
  byId("datapath").setAttribute("aria-label", say(W.datapathName));
  for (const id of ["datapath-close", "help-close"]) {
    byId(id).setAttribute("aria-label", say(W.closePanel));
    byId(id).title = say(W.closePanel);
  }
}

function chooseLanguage(code: string): void {
  bench.setLanguage(code);
  // A lang set again, even to itself, restyles the whole page.
  if (document.documentElement.lang !== code) document.documentElement.lang = code;
  remember("language", code);
}

function setLanguage(code: string): void {
  chooseLanguage(code);
  showWords();
  apply(noChange());
}

// Work of closed tabs, this one's before a reload among them, offered back
// one at a time, newest first: Yes puts its boxes, document and text back
// and leaves the rest for the next tab that starts, No drops it and offers
// the next. After a reload for a new build the tab's own comes back unasked.
function offerRecovery(orphans: Orphan[], updated: boolean): void {
  const restore = (orphan: Orphan) => {
    const restored = bench.restore(orphan.work.copy);
    restored?.forEach((text, i) => (boxes.inputs[i].value = text));
    if (restored) {
      setText(orphan.work.text);
      showKeptAssignment(bench.chosenAssignment());
    }
    keeping = true;
    apply(noChange());
    orphan.adopt();
    for (const rest of orphans) rest.release();
  };
  const own = orphans.findIndex((orphan) => orphan.own);
  if (updated && own >= 0) {
    restore(orphans.splice(own, 1)[0]);
    return;
  }
  const orphan = orphans.shift();
  if (!orphan) {
    keeping = true;
    keep();
    return;
  }
  const dialog = byId("recovery");
  byId("recovery-question").textContent = fill(
    say(W.recover),
    new Date(orphan.work.savedAt).toLocaleString(document.documentElement.lang),
  );
  dialog.hidden = false;
  byId("recovery-yes").focus();
  const answer = (yes: boolean) => {
    dialog.hidden = true;
    byId("recovery-yes").onclick = byId("recovery-no").onclick = null;
    if (yes) {
      restore(orphan);
    } else {
      orphan.decline();
      offerRecovery(orphans, false);
    }
  };
  byId("recovery-yes").onclick = () => answer(true);
  byId("recovery-no").onclick = () => answer(false);
}

// The offer of a new build, at the top of the page until taken; its words
// follow the language as every data-word does.
function offerUpdate(take: () => void): void {
  const button = byId<HTMLButtonElement>("update");
  button.hidden = false;
  button.onclick = take;
}

async function start(): Promise<void> {
  // The script is async: it may come before the parser reaches the end.
  if (document.readyState === "loading") {
    await new Promise((parsed) => document.addEventListener("DOMContentLoaded", parsed, { once: true }));
  }
  writeText(byId("explanation"), loadingNote);
  // The build wrote the page's words in the language it names.
  const prerenderedIn = document.documentElement.lang;
  const language = remembered("language") ?? "ru";
  const tab = claimTab();
  try {
    bench = await loadBench();
    await nextTask();
    useLayout(bench.layout());
    chooseLanguage(language);
    readCommandTable(language);
  } catch (error) {
    byId("problem").textContent = `Стенд не загрузился: ${String(error)}`;
    return;
  }
  await nextTask();
  if (adoptBoxes(boxes)) wordsShownIn = prerenderedIn;
  else {
    buildProgramGrid(byId("program"), boxes);
    buildRegisters(byId("registers"), boxes);
  }
  installNavigation(boxes);
  installLetterKeys(boxes.inputs);
  installLandmarkKeys();
  installCommands();
  await nextTask();
  installTypedHelp();
  installPicture(bench, (box) => boxes.inputs[box].focus());
  installHelp(bench, (event) => keyName(event) in keys);
  byId("datapath-close").addEventListener("click", () => run("datapath"));
  installTiming(bench, say, (cycle) =>
    run("goToCycle", async () => {
      const outcome = bench.give("goToCycle", screenTexts(boxes), cycle);
      if (outcome) await runLong(bench, outcome, apply);
    }),
  );
  byId("timing-close").addEventListener("click", () => run("timing"));
  await nextTask();
  installCourse({ bench, run, saveFirst, importText: importProgramText, screen: () => screenTexts(boxes) });
  byId<HTMLSelectElement>("language").value = language;
  byId<HTMLSelectElement>("language").addEventListener("change", (event) =>
    setLanguage((event.target as HTMLSelectElement).value),
  );
  await nextTask();
  // The boxes show the bench as it starts before anything is kept.
  showValues(boxes, bench.view(), 0);
  showWords();
  await nextTask();
  apply(noChange());
  await tab;
  await nextTask();
  // A link's bench before the work kept from before, which is offered
  // still and replaces it only if the student says so.
  await openAddressLink(linkPage());
  addEventListener("hashchange", () => run("openAddressLink", () => openAddressLink(linkPage())));
  offerRecovery(await orphanedWork(), reloadedForUpdate());
  const asleep = [...document.querySelectorAll("[inert]")];
  for (let i = 0; i < asleep.length; i += 4) {
    for (const part of asleep.slice(i, i + 4)) part.removeAttribute("inert");
    await nextFrame();
  }
  document.body.classList.add("ready");
  watchForUpdates(offerUpdate, keep);
  void readCourseList();
}

start();
