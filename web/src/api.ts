// The bench in WebAssembly, as the C++ binds it (web/api/bindings.cpp).

import { nextTask } from "./dom.js";
import type { TimingDrawing } from "./timing_canvas.js";

export interface Outcome {
  problem: string;
  problemBox: number;
  showFrom: number;
  note: string;
  line: number;
  column: number;
  // A program text for the text panel.
  text?: string;
}

export interface View {
  values: string[];
  listing: string[];
  markers: number[];
  breakpoints: boolean[];
  flagBits: number[];
  stRegBits: number[];
  cycle: number;
  furthest: number;
  cycleCaption: string;
  explanation: string;
  caption: string;
}

export interface CheckRow {
  case: string;
  passed: boolean;
  verdict: string;
  detail: string;
}

export interface CheckOutcome extends Outcome {
  summary?: string;
  coverage?: string;
  headings?: string[];
  rows?: CheckRow[];
}

export interface AssignmentSection {
  heading: string;
  text: string;
}

// An assignment of the course as the page lists and describes it.
export interface Assignment {
  title: string;
  problem: string;
  sections: AssignmentSection[];
}

export interface AssignmentCheck extends CheckOutcome {
  verdict?: string;
  passed?: boolean;
}

export interface ProgramFile extends Outcome {
  bytes?: Uint8Array<ArrayBuffer>;
}

// How the bench lays out its boxes and numbers its kinds, as the C++ gives
// them: box indices in bench byte order.
export interface Layout {
  rows: number;
  fields: number;
  stackBox: number;
  stackEntries: number;
  registerBox: number;
  registers: number;
  boxCount: number;
  singles: Record<"SP" | "PC" | "PQ" | "Flags" | "VS1Out" | "VU1Out" | "StReg", number>;
  // The fields of a row from left to right, as indices in the row.
  screenFields: number[];
  fieldHeadings: string[];
  flagNames: string[];
  latchedFlags: number;
  markers: { executed: number; next: number };
  boxMarks: { beyondField: number; notANumber: number; typed: number };
}

// A command of the bench's command table, in the language.
export interface Command {
  id: string;
  caption: string;
  key: string;
  help: string;
  helpAnchor: string;
}

export interface Question {
  text: string;
  toDocumentFile: boolean;
}

export interface OpenedLink extends Outcome {
  panels: number;
  editable: boolean;
}

export interface Bench {
  setLanguage(code: string): void;
  // A command of the table that needs the boxes and its number alone; null
  // for one the page carries out itself.
  give(id: string, boxes: string[], argument: number): Outcome | null;
  numberQuestion(id: string): { prompt: string; minimum: number; maximum: number } | null;
  running(): boolean;
  continueRun(cycles: number): Outcome;
  runProgress(): number;
  toggleBreakpoint(row: number): void;
  view(): View;
  marks(boxes: string[]): Int32Array;
  beyondNote(box: number, text: string): string;
  // The lines to come before and after those drawn last that stay: from
  // `dropFront` on, `kept` of them; all of them when the table holds other
  // than `rowsShown` rows or the language changed.
  historyChange(
    rows: number,
    rowsShown: number,
  ): {
    headings: string[];
    front: string[];
    dropFront: number;
    kept: number;
    back: string[];
    current: number;
    span: string;
  };
  historyCsv(): string;
  vcd(): string;
  coverage(): { count: string; symbol: string; kind: string; hint: string }[];
  check(boxes: string[], testName: string, testText: string): CheckOutcome;
  assignment(name: string, number: number, text: string): Assignment;
  checkAssignment(boxes: string[], name: string, testText: string): AssignmentCheck;
  shownCheck(): CheckOutcome;
  openFailedCase(index: number): Outcome;
  assignmentVerdict(): string;
  // The assignment whose work is on screen, by its folder's name; the
  // recovery copy keeps it.
  setAssignment(name: string): void;
  chosenAssignment(): string;
  openProgram(name: string, bytes: Uint8Array): Outcome;
  useProgramText(text: string): Outcome;
  programFile(boxes: string[], kind: "rom" | "zmt"): ProgramFile;
  saveTarget(): string;
  // What a download of this program is named after, without an extension.
  downloadBase(): string;
  savedAs(boxes: string[], name: string): void;
  savedToDocument(boxes: string[]): void;
  question(command: "open" | "new"): Question;
  newDocument(): void;
  recoveryDue(boxes: string[]): boolean;
  recoveryCopy(boxes: string[]): string;
  restore(copy: string): string[] | null;
  // The text after "#" of the link of the boxes, as chosen.
  shareLink(boxes: string[], cycle: boolean, breakpoints: boolean, panels: number, editable: boolean): Outcome & {
    link?: string;
  };
  linkProblem(text: string): string;
  // The HTML that frames the bench of `link` on a course page, with the
  // lecture page beside `page`.
  embedSnippet(page: string, link: string, title: string): string;
  openLink(text: string): OpenedLink;
  linkPanels(): { datapath: number; history: number; timing: number };
  labReport(
    boxes: string[],
    name: string,
    group: string,
    lab: string,
    date: string,
    timing: TimingRequest | null,
  ): string;
  layout(): Layout;
  commands(): Command[];
  typedRow(row: number, fields: string[]): string;
  // The hover help of a field of a row, from the texts of the row's boxes.
  fieldHelp(field: number, rowTexts: string[]): string;
  boxNames(): string[];
  listingNames(): string[];
  rowNumberNames(): string[];
  referenceTables(): string[][][];
  say(context: string, russian: string): string;
  datapathSvg(detailed: boolean, dark: boolean): string;
  // The edits between record separators, each its kind, path, name and
  // value between unit separators.
  datapathChange(detailed: boolean, dark: boolean, afresh: boolean): { whole: boolean; picture: string; edits: string };
  boxOfBlock(id: string): number;
  helpPage(): string;
  helpAnchor(box: number): string;
  timingDrawing(request: TimingRequest): TimingDrawn;
  // In the drawing's pixels, of the diagram last drawn: the cycle of the
  // column at x or -1; what the cell at (x, y) says or ""; the middle of a
  // signal's cell at a cycle, or null where none is drawn.
  timingCycleAt(x: number): number;
  timingTextAt(x: number, y: number): string;
  timingCellMiddle(signal: string, cycle: number): { x: number; y: number } | null;
  timingSignals(chosen: string): { id: string; name: string; chosen: boolean }[];
  widerCells(width: number): number;
  narrowerCells(width: number): number;
}

// What the timing diagram is drawn for (web/src/timing.ts).
export interface TimingRequest {
  signals: string;
  first: number;
  width: number;
  cellWidth: number;
  hexadecimal: boolean;
  dark: boolean;
  follow: boolean;
}

export interface TimingDrawn extends TimingDrawing {
  first: number;
  count: number;
  current: number; // -1 when the span does not show it
  furthest: number;
  cellWidth: number;
}

interface BenchModule {
  Bench: new () => Bench;
}

export async function loadBench(): Promise<Bench> {
  const url = "./zelmar_page.js";
  const module = await import(url);
  const instance = (await module.default()) as BenchModule;
  // The bench's own start in a task apart from the module's, so that
  // neither holds the page up long.
  await nextTask();
  return new instance.Bench();
}
