// The bench in WebAssembly, as the C++ binds it (web/api/bindings.cpp).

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

export const enum RunKind {
  Steps = 0,
  ToRow = 1,
  UntilStop = 2,
}

export const enum Marker {
  None = 0,
  Executed = 1,
  Next = 2,
}

// The bits of a box's mark.
export const enum BoxMark {
  BeyondField = 1,
  NotANumber = 2,
  Typed = 4,
}

export interface Bench {
  setLanguage(code: string): void;
  loadCommands(boxes: string[]): Outcome;
  executeCommand(boxes: string[]): Outcome;
  resetRegisters(): Outcome;
  stepBack(): Outcome;
  startRun(boxes: string[], kind: RunKind, argument: number): Outcome;
  running(): boolean;
  continueRun(cycles: number): Outcome;
  stopRun(): Outcome;
  runProgress(): number;
  toStart(): Outcome;
  goToCycle(cycle: number): Outcome;
  toggleBreakpoint(row: number): void;
  view(): View;
  marks(boxes: string[]): number[];
  beyondNote(box: number, text: string): string;
  history(rows: number): { rows: string[][]; span: string };
  historyCsv(): string;
  check(boxes: string[], testName: string, testText: string): CheckOutcome;
  assignment(name: string, number: number, text: string): Assignment;
  checkAssignment(boxes: string[], name: string, testText: string): AssignmentCheck;
  shownCheck(): CheckOutcome;
  assignmentVerdict(): string;
  openProgram(name: string, bytes: Uint8Array): Outcome;
  useProgramText(text: string): Outcome;
  programFile(boxes: string[], kind: "rom" | "zmt"): ProgramFile;
  saved(name: string): void;
  openQuestion(): string;
  newQuestion(): string;
  newDocument(): void;
  labReport(name: string, group: string, lab: string, date: string): string;
  typedRow(row: number, fields: string[]): string;
  fieldHelp(field: number, text: string, srcM0Text: string): string;
  boxNames(): string[];
  listingNames(): string[];
  rowNumberNames(): string[];
  referenceTables(): string[][][];
  say(context: string, russian: string): string;
  restart(boxes: string[]): Outcome;
  datapathSvg(detailed: boolean, dark: boolean): string;
  boxOfBlock(id: string): number;
  helpPage(): string;
  helpAnchor(box: number): string;
}

interface BenchModule {
  Bench: new () => Bench;
}

export async function loadBench(): Promise<Bench> {
  const url = "./zelmar_page.js";
  const module = await import(url);
  const instance = (await module.default()) as BenchModule;
  return new instance.Bench();
}
