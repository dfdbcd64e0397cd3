// Writes the bench into the built index.html as it stands before the first
// command: the grid, the registers and their marks, the code tables and
// every caption, in Russian, from the WebAssembly run under node through the
// page's own builders, so that nothing on the page moves or changes size
// when the WebAssembly arrives in the browser and takes the boxes over.
//   node --no-experimental-fetch web/prerender/prerender.mjs SITE
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseDocument } from "./tiny_dom.mjs";

const site = resolve(process.argv[2] ?? "build/web/site");
const page = join(site, "index.html");
// The site's scripts are modules, which a node that does not guess a file's
// kind from its syntax (Debian 12's 18) reads only beside a package.json
// that says so; the site itself is left as the browser gets it.
const modules = mkdtempSync(join(tmpdir(), "zelmar-prerender-"));
process.on("exit", () => rmSync(modules, { recursive: true, force: true }));
for (const file of readdirSync(site).filter((name) => name.endsWith(".js"))) {
  copyFileSync(join(site, file), join(modules, file));
}
writeFileSync(join(modules, "package.json"), '{ "type": "module" }\n');
const built = (file) => import(pathToFileURL(join(modules, file)).href);

const document = parseDocument(readFileSync(page, "utf8"));
globalThis.document = document;

const createBench = (await built("zelmar_page.js")).default;
const module = await createBench({ wasmBinary: readFileSync(join(site, "zelmar_page.wasm")) });
const bench = new module.Bench();
bench.setLanguage("ru");

const { buildProgramGrid, buildRegisters, markerWordsIn, nameBoxes, noBoxes, screenTexts, showMarks, showValues, showView, useLayout } =
  await built("boxes.js");
const { commandTable, loadingNote, showCaptions } = await built("captions.js");

useLayout(bench.layout());
const boxes = noBoxes();
buildProgramGrid(document.getElementById("program"), boxes);
buildRegisters(document.getElementById("registers"), boxes);
const view = bench.view();
showValues(boxes, view, 0);
// The marks too, so that the page's first drawing of them changes nothing.
const markerWords = markerWordsIn((word) => bench.say(word[0], word[1]));
showView(boxes, view, markerWords);
showMarks(boxes, bench.marks(screenTexts(boxes)), markerWords);
showCaptions(bench, commandTable(bench));
nameBoxes(boxes, bench.boxNames(), bench.listingNames(), bench.rowNumberNames());
document.getElementById("caption").textContent = view.caption;
document.getElementById("cycle").textContent = view.cycleCaption;
document.getElementById("explanation").textContent = loadingNote;
document.title = view.caption;
// Nothing takes a click or a key before the bench can answer it. The page
// lets go of a few parts a frame (a part woken is drawn again), so that no
// frame draws them all at once: the grid's rows are parts of their own.
const asleep = [
  document.getElementById("menu"),
  ...document.getElementById("program").querySelectorAll("tr[data-row]"),
  document.getElementById("registers"),
  document.getElementById("run-buttons"),
];
for (const part of asleep) part.setAttribute("inert", "");

// The style sheet in the page itself: the parse ends before a sheet of its
// own would arrive, and what the browser lays out at that end (its form
// filler asks) it would otherwise lay out again once the sheet came.
const sheet = '<link rel="stylesheet" href="style.css">';
const html = document.serialize();
if (!html.includes(sheet)) throw new Error(`prerender: no ${sheet} in ${page}`);
writeFileSync(page, html.replace(sheet, () => `<style>\n${readFileSync(join(site, "style.css"), "utf8")}</style>`));
