// The bench of a lecture page (embed.html#<link>): the link's program and
// registers, the picture when the link asks for it, and the few commands a
// listener steps an example with. It takes keys only once clicked, as any
// frame does, never takes the focus itself, and keeps no recovery copy:
// the link on the host page is its copy. "Открыть в стенде" opens the full
// page in a new tab with the bench as it is here.

import { Bench, Outcome, loadBench } from "./api.js";
import {
  Boxes,
  buildProgramGrid,
  buildRegisters,
  markerWordsIn,
  nameBoxes,
  noBoxes,
  screenTexts,
  showMarks,
  showValues,
  showView,
  useLayout,
} from "./boxes.js";
import { followRun, installPicture, pictureShown, togglePicture } from "./datapath.js";
import { byId } from "./dom.js";
import { keyName } from "./keys.js";
import { pageAddress } from "./link.js";
import { W, Word, caption } from "./words.js";

const boxes: Boxes = noBoxes();
let bench: Bench;
let editable = false;

const say = (word: Word) => bench.say(word[0], word[1]);

const markerWords = () => markerWordsIn(say);

function apply(outcome: Outcome): void {
  byId("problem").textContent = outcome.problem;
  const view = bench.view();
  showValues(boxes, view, outcome.showFrom);
  showView(boxes, view, markerWords());
  showMarks(boxes, bench.marks(screenTexts(boxes)), markerWords());
  byId("cycle").textContent = view.cycleCaption;
  byId("explanation").textContent = outcome.note || view.explanation;
  followRun();
}

function give(id: string): void {
  const outcome = bench.give(id, screenTexts(boxes), 0);
  if (outcome) apply(outcome);
}

// The state here as a link: its cycle, stops and picture, and whether the
// program may be changed, as the link it came from said.
function openInBench(): void {
  const panels = pictureShown() ? bench.linkPanels().datapath : 0;
  const made = bench.shareLink(screenTexts(boxes), true, true, panels, editable);
  if (made.link === undefined) return apply(made);
  window.open(pageAddress(made.link), "_blank", "noopener");
}

function showWords(): void {
  const table = new Map(bench.commands().map((command) => [command.id, command]));
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    const command = table.get(button.dataset.command!);
    if (!command) continue;
    button.textContent = caption(command.caption);
    if (command.key) button.setAttribute("aria-keyshortcuts", command.key.replace("Ctrl", "Control"));
    button.title = command.help || command.key;
  }
  for (const element of document.querySelectorAll<HTMLElement>("[data-word]")) {
    const word = W[element.dataset.word as keyof typeof W];
    if (word && typeof word[0] === "string") element.textContent = caption(say(word as Word));
  }
  byId("open-full").textContent = bench.say("Link", "Открыть в стенде");
  document.title = bench.say("Link", "Стенд ZELMAR");
  nameBoxes(boxes, bench.boxNames(), bench.listingNames(), bench.rowNumberNames());
}

function installCommands(): void {
  const keys = new Map<string, string>();
  for (const command of bench.commands()) {
    if (!command.key || !document.querySelector(`[data-command="${command.id}"]`)) continue;
    for (const key of command.key.split("; ")) keys.set(key, command.id);
  }
  for (const button of document.querySelectorAll<HTMLButtonElement>("[data-command]")) {
    const id = button.dataset.command!;
    button.addEventListener("click", () => (id === "datapath" ? togglePicture() : give(id)));
  }
  // Inside the frame only: the host page keeps its keys until the bench is
  // clicked.
  document.addEventListener("keydown", (event) => {
    const id = keys.get(keyName(event));
    if (!id || event.altKey) return;
    event.preventDefault();
    if (id === "datapath") togglePicture();
    else give(id);
  });
  for (const number of boxes.rowNumbers) {
    number.addEventListener("click", () => {
      bench.toggleBreakpoint(Number(number.dataset.row));
      showView(boxes, bench.view(), markerWords());
    });
  }
  for (const input of boxes.inputs) {
    input.addEventListener("input", () => showMarks(boxes, bench.marks(screenTexts(boxes)), markerWords()));
  }
  byId("open-full").addEventListener("click", openInBench);
}

async function start(): Promise<void> {
  try {
    bench = await loadBench();
    useLayout(bench.layout());
  } catch (error) {
    byId("problem").textContent = `Стенд не загрузился: ${String(error)}`;
    return;
  }
  document.documentElement.lang = "ru";
  buildProgramGrid(byId("program"), boxes);
  buildRegisters(byId("registers"), boxes);
  installPicture(bench, (box) => boxes.inputs[box].focus());
  installCommands();
  showWords();
  const opened = bench.openLink(location.hash);
  editable = opened.editable;
  for (const input of boxes.inputs) input.readOnly = !editable;
  document.body.classList.toggle("read-only", !editable);
  if (opened.panels & bench.linkPanels().datapath) togglePicture();
  showValues(boxes, bench.view(), 0);
  apply(opened);
  document.body.classList.add("ready");
}

start();
