// "Схема" (F12): the picture of the bench at the current cycle, as the
// window's Вид → Схема draws it. The C++ writes the SVG (session/
// datapath_svg.h); the page puts its elements in the document, so that
// hovering a block tells the block's part of the cycle under the picture
// and a click on a register or a field puts the cursor in its box.

import { Bench } from "./api.js";
import { byId, download, togglePanel } from "./dom.js";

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

// Draws the picture again if the panel shows.
export function followRun(): void {
  if (!pictureShown()) return;
  const parsed = new DOMParser().parseFromString(svgText(), "image/svg+xml");
  const picture = document.importNode(parsed.documentElement, true) as unknown as SVGSVGElement;
  picture.removeAttribute("width");
  picture.removeAttribute("height");
  for (const block of picture.querySelectorAll<SVGGElement>("g[id]")) {
    if (bench.boxOfBlock(block.id) >= 0) block.classList.add("to-box");
  }
  frame().replaceChildren(picture);
  explainLine().textContent = "";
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
    const box = block ? bench.boxOfBlock(block.id) : -1;
    if (box >= 0) focusBox(box);
  });
  detailed().addEventListener("change", followRun);
  darkScheme.addEventListener("change", followRun);
  for (const button of toggles()) {
    button.setAttribute("aria-controls", "datapath-panel");
    button.setAttribute("aria-expanded", "false");
  }
}
