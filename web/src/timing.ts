// "Временная диаграмма" (Shift+F12): the chosen signals over the cycles of
// the history, as the window's Вид → Временная диаграмма draws them. The
// C++ writes the SVG for the span that fills the panel and keeps the
// current cycle in it (session/timing/); the page puts it in the document,
// says a cell's value under it on hover and goes to a cycle on a click.
// The signals, the base and the cell width are remembered.

import { Bench, TimingRequest } from "./api.js";
import { byId, el, togglePanel } from "./dom.js";
import { remember, remembered } from "./recovery.js";
import { patch, readSvg } from "./svg_patch.js";
import { W, Word, fill } from "./words.js";

const darkScheme = matchMedia("(prefers-color-scheme: dark)");

let bench: Bench;
let goTo: (cycle: number) => void;
let say: (word: Word) => string;
let first = 0;
// 0 until one is remembered or drawn: the C++ then takes its own.
let cellWidth = Number(remembered("timingCellWidth")) || 0;
let chosen = remembered("timingSignals") ?? "";

const panel = () => byId("timing-panel");
const frame = () => byId("timing");
const base = () => byId<HTMLSelectElement>("timing-base");
const scroll = () => byId<HTMLInputElement>("timing-scroll");
const signalList = () => byId("timing-signal-list");
const hoverLine = () => byId("timing-hover");
const toggles = () => document.querySelectorAll<HTMLButtonElement>('[data-command="timing"]');

export function timingShown(): boolean {
  return !panel().hidden;
}

// The panel's width as its observer last saw it: read from the layout only
// before that, as a read after the step's writes would lay the page out
// twice in one frame.
let observedWidth = 0;

function request(follow: boolean): TimingRequest {
  return {
    signals: chosen,
    first,
    width: observedWidth || frame().clientWidth || 800,
    cellWidth,
    hexadecimal: base().value === "hex",
    dark: darkScheme.matches,
    follow,
  };
}

// Draws the diagram again if the panel shows: kept on the current cycle
// after a command, where the scroll bar put it otherwise. While F7 is held
// the steps come faster than frames, so the drawing waits for the next
// frame and draws the last of them once.
let frameAsked = 0;
let followAsked = false;
export function followTiming(follow = true): void {
  if (!timingShown()) return;
  followAsked ||= follow;
  if (frameAsked) return;
  frameAsked = requestAnimationFrame(() => {
    frameAsked = 0;
    const followNow = followAsked;
    followAsked = false;
    draw(followNow);
  });
}

function draw(follow: boolean): void {
  if (!timingShown()) return;
  const drawn = bench.timing(request(follow));
  first = drawn.first;
  cellWidth = drawn.cellWidth;
  // A step moves the current cycle's mark and a column or two, or shifts
  // the cycles by one place, which keeps every cell where it is: only what
  // differs is written.
  const wanted = readSvg(drawn.svg);
  const shown = frame().firstElementChild;
  if (shown) patch(shown, wanted);
  else frame().replaceChildren(wanted);
  const bar = scroll();
  bar.max = String(Math.max(0, drawn.furthest + 1 - drawn.count));
  bar.value = String(drawn.first);
  byId("timing-span").textContent = fill(say(W.timingSpan), drawn.first, drawn.first + drawn.count - 1, drawn.furthest);
}

export function toggleTiming(): void {
  togglePanel(panel(), toggles(), () => {
    if (wordsDue) showTimingWords();
    followTiming();
  });
}

// The diagram the lab report includes: the span shown, if the student asked.
export function reportTiming(): TimingRequest | null {
  return timingShown() && byId<HTMLInputElement>("timing-report").checked ? request(false) : null;
}

// The list of signals, the base's names and the panel's labels in the
// language; while the panel is hidden they wait for it to open.
let wordsDue = true;
export function showTimingWords(): void {
  wordsDue = !timingShown();
  if (wordsDue) return;
  signalList().replaceChildren(
    ...bench.timingSignals(chosen).map((signal) =>
      el(
        "label",
        { class: "check" },
        el("input", { type: "checkbox", value: signal.id, checked: signal.chosen }),
        ` ${signal.name}`,
      ),
    ),
  );
  const [decimal, hexadecimal] = base().options;
  decimal.textContent = say(W.timingDecimal);
  hexadecimal.textContent = say(W.timingHexadecimal);
  base().title = say(W.timingBaseHelp);
  base().setAttribute("aria-label", say(W.timingBaseHelp));
  for (const [id, word] of [
    ["timing-narrower", W.timingNarrower],
    ["timing-wider", W.timingWider],
    ["timing-close", W.closePanel],
  ] as const) {
    byId(id).title = say(word);
    byId(id).setAttribute("aria-label", say(word));
  }
  byId("timing-report").parentElement!.title = say(W.timingInReportHelp);
  signalList().setAttribute("aria-label", say(W.timingSignalsName));
  frame().setAttribute("aria-label", say(W.timingTitle));
  scroll().setAttribute("aria-label", say(W.timingScrollName));
  followTiming(false);
}

function cellAt(target: EventTarget | null): { cycle: number; signal: string } | null {
  if (!(target instanceof Element)) return null;
  const cell = target.closest<SVGElement>("#timing [data-cycle]");
  if (!cell) return null;
  const signal = cell.closest<SVGElement>("[data-signal]")?.dataset.signal ?? "";
  return { cycle: Number(cell.dataset.cycle), signal };
}

function zoom(width: number): void {
  cellWidth = width;
  remember("timingCellWidth", String(width));
  followTiming();
}

export function installTiming(theBench: Bench, sayWord: (word: Word) => string, goToCycle: (cycle: number) => void): void {
  bench = theBench;
  say = sayWord;
  goTo = goToCycle;
  base().value = remembered("timingBase") === "hex" ? "hex" : "dec";
  const diagram = frame();
  diagram.addEventListener("click", (event) => {
    const cell = cellAt(event.target);
    if (cell) goTo(cell.cycle);
  });
  diagram.addEventListener("mouseover", (event) => {
    const cell = cellAt(event.target);
    hoverLine().textContent =
      cell && cell.signal ? bench.timingCellText(cell.signal, cell.cycle, base().value === "hex") : "";
  });
  diagram.addEventListener("mouseleave", () => (hoverLine().textContent = ""));
  signalList().addEventListener("change", () => {
    chosen = [...signalList().querySelectorAll<HTMLInputElement>("input:checked")].map((box) => box.value).join(" ");
    remember("timingSignals", chosen);
    followTiming(false);
  });
  base().addEventListener("change", () => {
    remember("timingBase", base().value);
    followTiming(false);
  });
  scroll().addEventListener("input", () => {
    first = Number(scroll().value);
    followTiming(false);
  });
  byId("timing-narrower").addEventListener("click", () => zoom(bench.narrowerCells(cellWidth)));
  byId("timing-wider").addEventListener("click", () => zoom(bench.widerCells(cellWidth)));
  darkScheme.addEventListener("change", () => followTiming(false));
  new ResizeObserver(([entry]) => {
    observedWidth = entry.target.clientWidth;
    followTiming();
  }).observe(diagram);
  for (const button of toggles()) {
    button.setAttribute("aria-controls", "timing-panel");
    button.setAttribute("aria-expanded", "false");
  }
}
