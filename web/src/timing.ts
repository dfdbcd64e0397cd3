// "Временная диаграмма" (Shift+F12): the chosen signals over the cycles of
// the history, as the window's Вид → Временная диаграмма draws them. The
// C++ lays out the span that fills the panel, keeps the current cycle in it
// and hands over its drawing (session/timing/); the page paints it on a
// canvas, says the value of the cell the C++ finds under the pointer and
// goes to the cycle of a column clicked. The signals, the base and the cell
// width are remembered.

import { Bench, TimingRequest } from "./api.js";
import { byId, el, togglePanel } from "./dom.js";
import { remember, remembered } from "./recovery.js";
import { paintTimingDrawing } from "./timing_canvas.js";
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

// The canvas, made again if the panel was emptied.
function canvas(): HTMLCanvasElement {
  return frame().querySelector("canvas") ?? frame().appendChild(el("canvas", { role: "img" }));
}

function draw(follow: boolean): void {
  if (!timingShown()) return;
  const drawn = bench.timingDrawing(request(follow));
  first = drawn.first;
  cellWidth = drawn.cellWidth;
  const shown = canvas();
  paintTimingDrawing(shown, drawn);
  shown.dataset.first = String(drawn.first);
  shown.dataset.count = String(drawn.count);
  if (drawn.current >= 0) shown.dataset.current = String(drawn.current);
  else delete shown.dataset.current;
  const bar = scroll();
  bar.max = String(Math.max(0, drawn.furthest + 1 - drawn.count));
  bar.value = String(drawn.first);
  const span = fill(say(W.timingSpan), drawn.first, drawn.first + drawn.count - 1, drawn.furthest);
  byId("timing-span").textContent = span;
  shown.setAttribute("aria-label", `${say(W.timingTitle)}. ${span}`);
}

// A pixel density of the screen changed (the page zoomed, the window moved
// to another screen): the canvas is drawn again at the new one.
function followPixelRatio(): void {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
    "change",
    () => {
      followTiming(false);
      followPixelRatio();
    },
    { once: true },
  );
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

// Where the pointer is in the drawing's pixels, which are the canvas's CSS
// pixels.
function hover(event: MouseEvent): void {
  const text = event.target instanceof HTMLCanvasElement ? bench.timingTextAt(event.offsetX, event.offsetY) : "";
  if (hoverLine().textContent !== text) hoverLine().textContent = text;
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
    if (!(event.target instanceof HTMLCanvasElement)) return;
    const cycle = bench.timingCycleAt(event.offsetX);
    if (cycle >= 0) goTo(cycle);
  });
  diagram.addEventListener("mousemove", hover);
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
  followPixelRatio();
  new ResizeObserver(([entry]) => {
    observedWidth = entry.target.clientWidth;
    followTiming();
  }).observe(diagram);
  for (const button of toggles()) {
    button.setAttribute("aria-controls", "timing-panel");
    button.setAttribute("aria-expanded", "false");
  }
}

// Where the C++ drew a signal's cell at a cycle, in the canvas's pixels,
// or null: for a script that points at a cell as a person would.
export function timingCellMiddle(signal: string, cycle: number): { x: number; y: number } | null {
  return bench.timingCellMiddle(signal, cycle);
}
