// "Схема" (F12): the picture of the bench at the current cycle, as the
// window's Вид → Схема draws it. The C++ writes the SVG (session/
// datapath_svg.h); the page puts its elements in the document, so that
// hovering a block tells the block's part of the cycle under the picture
// and a click on a register or a field puts the cursor in its box.

import { Bench } from "./api.js";
import { byId, download, togglePanel } from "./dom.js";
import { makeEdits } from "./markup_edits.js";
import { readSvg } from "./svg_reader.js";

const darkScheme = matchMedia("(prefers-color-scheme: dark)");

let bench: Bench;
let focusBox: (box: number) => void;

const panel = () => byId("datapath-panel");
const frame = () => byId("datapath");
const detailed = () => byId<HTMLInputElement>("datapath-detailed");
const explainLine = () => byId("datapath-explain");
const toggles = () => document.querySelectorAll<HTMLButtonElement>('[data-command="datapath"]');

export function pictureShown(): boolean {
  return !panel().hidden;
}

function svgText(): string {
  return bench.datapathSvg(detailed().checked, darkScheme.matches);
}

// Which blocks put the cursor in a box: the same for every picture.
const blockBoxes = new Map<string, number>();

function boxOfBlock(id: string): number {
  if (!blockBoxes.has(id)) blockBoxes.set(id, bench.boxOfBlock(id));
  return blockBoxes.get(id)!;
}

function markBoxBlocks(within: Element): void {
  for (const block of within.querySelectorAll<SVGGElement>("g[id]")) {
    if (boxOfBlock(block.id) >= 0) block.classList.add("to-box");
  }
}

function parsed(svg: string): Element {
  const root = readSvg(svg);
  markBoxBlocks(root);
  return root;
}

// The page's own class of a block that puts the cursor in a box.
function classOf(element: Element, value: string): string {
  return element.tagName === "g" && element.id && boxOfBlock(element.id) >= 0 ? `${value} to-box` : value;
}

const attributeOnPage = (element: Element, name: string, value: string) =>
  name === "class" ? classOf(element, value) : value;

// Draws the picture again if the panel shows. A step changes a few
// attributes and texts of the picture and keeps its shape: the C++ hands
// over only the edits that make the picture drawn last the new one. A panel
// drawn nothing yet, or otherwise than the edits find it, asks for the
// whole.
export function followRun(): void {
  if (!pictureShown()) return;
  const shown = frame().firstElementChild;
  const changeOf = (afresh: boolean) => bench.datapathChange(detailed().checked, darkScheme.matches, afresh);
  let change = changeOf(!shown);
  if (!change.whole && !makeEdits(shown!, change.edits, attributeOnPage)) change = changeOf(true);
  if (change.whole) {
    const picture = parsed(change.picture);
    picture.removeAttribute("width");
    picture.removeAttribute("height");
    frame().replaceChildren(picture);
  }
  if (explainLine().textContent) explainLine().textContent = "";
}

export function togglePicture(): void {
  togglePanel(panel(), toggles(), followRun);
}

export function savePicture(baseName: string): void {
  download(`${baseName}.svg`, svgText(), "image/svg+xml;charset=utf-8");
}

function blockAt(target: EventTarget | null): SVGGElement | null {
  return target instanceof Element ? target.closest<SVGGElement>("#datapath g[id]") : null;
}

export function installPicture(theBench: Bench, focus: (box: number) => void): void {
  bench = theBench;
  focusBox = focus;
  const picture = frame();
  picture.addEventListener("mouseover", (event) => {
    explainLine().textContent = blockAt(event.target)?.dataset.explain ?? "";
  });
  picture.addEventListener("mouseleave", () => (explainLine().textContent = ""));
  picture.addEventListener("click", (event) => {
    const block = blockAt(event.target);
    const box = block ? boxOfBlock(block.id) : -1;
    if (box >= 0) focusBox(box);
  });
  detailed().addEventListener("change", followRun);
  darkScheme.addEventListener("change", followRun);
  for (const button of toggles()) {
    button.setAttribute("aria-controls", "datapath-panel");
    button.setAttribute("aria-expanded", "false");
  }
}
