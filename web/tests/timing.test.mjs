// The page's timing diagram (Shift+F12) in Debian's chromium, driven as a
// student would: hidden at start, following F7, F6 and a cycle gone to; a
// click on a cycle goes there; the signals chosen and kept over a reload;
// every cycle reached by the scroll bar; the diagram in the lab report; the
// canvas drawn over step by step the same, pixel for pixel, as one drawn
// afresh. A cell's value is read as a student reads it: the pointer on the
// cell, where the C++ says it drew it, and the line under the diagram.
import assert from "node:assert/strict";
import { join } from "node:path";
import { commandsDone, root, runFlows, serveSite } from "./page_site.mjs";

serveSite();

const example = (name) => join(root, "examples", name);
const button = (page, name) => page.getByRole("button", { name, exact: true });

async function open(page, file) {
  const done = await commandsDone(page);
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), button(page, "Открыть").click()]);
  await chooser.setFiles(file);
  await page.waitForFunction((before) => Number(document.body.dataset.commandsDone ?? 0) > before, done);
}

async function pressTimes(page, key, times) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

const canvas = (page) => page.locator("#timing canvas");
const current = (page) => canvas(page).getAttribute("data-current");
// Where the C++ drew a signal's cell at a cycle, in the canvas's pixels, or
// null where it drew none: asked of the page's own module.
const middle = (page, signal, cycle) =>
  page.evaluate(([id, at]) => import("./timing.js").then((timing) => timing.timingCellMiddle(id, at)), [signal, cycle]);
async function pointAt(page, signal, cycle) {
  const point = await middle(page, signal, cycle);
  assert.ok(point, `${signal} is drawn at cycle ${cycle}`);
  return point;
}
// What the line under the diagram says with the pointer on a cell.
async function hoverCell(page, signal, cycle) {
  await canvas(page).hover({ position: await pointAt(page, signal, cycle) });
  return page.locator("#timing-hover").textContent();
}
// The diagram is drawn at the next frame after what changed it.
const settle = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
const shownCycle = (page) => page.locator("#cycle").textContent();

// The count-and-call program's RON1 and PC after each cycle, from its
// worked trace (tests/support/bench_programs.h).
const trace = [
  { ron1: 2, pc: 1 },
  { ron1: 1, pc: 2 },
  { ron1: 1, pc: 1 },
  { ron1: 0, pc: 2 },
  { ron1: 0, pc: 3 },
  { ron1: 0, pc: 6 },
  { ron1: 0, pc: 4 },
  { ron1: 0, pc: 4 },
];

// The canvas has a pixel of its own for each of the screen's, so that it is
// not stretched and blurred.
async function assertSharp(page) {
  const [size, shown] = await canvas(page).evaluate((drawn) => {
    const box = drawn.getBoundingClientRect();
    return [
      [drawn.width, drawn.height],
      [Math.round(box.width * devicePixelRatio), Math.round(box.height * devicePixelRatio)],
    ];
  });
  assert.deepEqual(size, shown, "the canvas's pixels and the screen's");
}

// The canvas's pixels as the steps left them, and as drawn into an empty
// panel.
const pixels = (page) => canvas(page).evaluate((shown) => shown.toDataURL());
async function patchedAndFresh(page) {
  await settle(page);
  await assertSharp(page);
  const patched = await pixels(page);
  await page.keyboard.press("Shift+F12");
  await page.evaluate(() => document.querySelector("#timing").replaceChildren());
  await page.keyboard.press("Shift+F12");
  await settle(page);
  await page.waitForSelector("#timing canvas");
  return [patched, await pixels(page)];
}

const flows = [
  {
    name: "Shift+F12 shows the diagram, which follows F7, F6 and a cycle gone to, cell by cell as the worked trace",
    async run(page) {
      assert.equal(await page.locator("#timing-panel").isVisible(), false);
      await open(page, example("count-and-call.rom"));
      await page.keyboard.press("Shift+F12");
      await settle(page);
      assert.equal(await page.locator("#timing-panel").isVisible(), true);
      assert.equal(await current(page), "0");
      for (let k = 1; k <= trace.length; ++k) {
        await page.keyboard.press("F7");
        await settle(page);
        assert.equal(await current(page), String(k));
        assert.equal(await hoverCell(page, "ron1", k), `РОН1, цикл ${k}: ${trace[k - 1].ron1}`);
        assert.match(await hoverCell(page, "pc", k), new RegExp(`^PC, цикл ${k}: ${trace[k - 1].pc} — строка `));
      }
      await page.keyboard.press("F6");
      await settle(page);
      assert.equal(await current(page), "7");
      assert.equal(await hoverCell(page, "ron1", 8), "РОН1, цикл 8: 0");
      assert.match(await hoverCell(page, "pc", 5), /^PC, цикл 5: 3 — строка 3: /);
      const image = page.getByRole("img", { name: "Временная диаграмма. Циклы 0–8 из 8", exact: true });
      assert.equal(await image.count(), 1, "the canvas is an image named by its span");
      // A click on cycle 2's column goes there.
      await canvas(page).click({ position: await pointAt(page, "ron1", 2) });
      await settle(page);
      assert.equal(await current(page), "2");
      assert.equal(await shownCycle(page), "Цикл 2");
      assert.equal(await hoverCell(page, "ron1", 5), "РОН1, цикл 5: 0");
      await page.mouse.move(0, 0);
      assert.equal(await page.locator("#timing-hover").textContent(), "", "the pointer gone from the diagram");
      await page.keyboard.press("Shift+F12");
      await settle(page);
      assert.equal(await page.locator("#timing-panel").isVisible(), false);
    },
  },
  {
    name: "the signals chosen, the base and the cell width stay over a reload; the scroll bar reaches every cycle",
    async run(page) {
      await open(page, example("count-and-call.rom"));
      await button(page, "Временная диаграмма").click();
      await settle(page);
      await page.getByRole("checkbox", { name: "РОН15", exact: true }).check();
      await settle(page);
      await page.getByRole("checkbox", { name: "PC", exact: true }).uncheck();
      await settle(page);
      await page.getByRole("combobox", { name: "В какой системе счисления писать значения" }).selectOption("hex");
      await settle(page);
      assert.notEqual(await middle(page, "ron15", 0), null);
      assert.equal(await middle(page, "pc", 0), null);
      await page.reload();
      await page.waitForSelector("body.ready");
      await open(page, example("count-and-call.rom"));
      await page.keyboard.press("Shift+F12");
      await settle(page);
      assert.equal(await hoverCell(page, "ron15", 0), "РОН15, цикл 0: 0");
      assert.equal(await middle(page, "pc", 0), null);
      assert.equal(await page.getByRole("checkbox", { name: "РОН15", exact: true }).isChecked(), true);
      await page.getByRole("textbox", { name: "Число циклов:" }).fill("400");
      await settle(page);
      await button(page, "Выполнить N шагов").click();
      await settle(page);
      await page.waitForFunction(() => document.querySelector("#timing canvas")?.dataset.current === "400");
      assert.equal(await middle(page, "ron1", 0), null);
      assert.notEqual(await middle(page, "ron1", 400), null);
      await page.locator("#timing-scroll").fill("0");
      await settle(page);
      assert.equal(await canvas(page).getAttribute("data-first"), "0");
      assert.match(await hoverCell(page, "ron1", 0), /^РОН1, цикл 0: /);
      assert.equal(await canvas(page).getAttribute("data-current"), null);
      const before = await canvas(page).getAttribute("data-count");
      await page.getByRole("button", { name: "Больше циклов, уже ячейки" }).click();
      await settle(page);
      assert.ok(Number(await canvas(page).getAttribute("data-count")) > Number(before));
    },
  },
  {
    name: "the diagram drawn over after each step, step back, cycle gone to, signal, base and breakpoint is the one drawn afresh",
    async run(page) {
      await open(page, example("count-and-call.rom"));
      await page.keyboard.press("Shift+F12");
      await settle(page);
      for (let i = 0; i < 3; ++i) await page.locator("#timing-wider").click();
      await settle(page);
      await page.locator("input[data-box]").first().focus();
      const count = Number(await canvas(page).getAttribute("data-count"));
      const steps = [
        ["steps within the span", () => pressTimes(page, "F7", 3)],
        ["steps that shift the span", () => pressTimes(page, "F7", count + 2)],
        ["steps back", () => pressTimes(page, "F6", 3)],
        [
          "a cycle gone to",
          async () => {
            const first = Number(await canvas(page).getAttribute("data-first"));
            await canvas(page).click({ position: await pointAt(page, "ron1", first + 1) });
          },
        ],
        ["a signal added", () => page.getByRole("checkbox", { name: "РОН15", exact: true }).check()],
        ["a signal taken away", () => page.getByRole("checkbox", { name: "PC", exact: true }).uncheck()],
        ["the base", () => page.locator("#timing-base").selectOption("hex")],
        ["a breakpoint on a row the span runs", () => button(page, "Номер строки 2").click()],
        ["a step after them", () => page.keyboard.press("F7")],
      ];
      for (const [what, step] of steps) {
        await step();
        const [patched, fresh] = await patchedAndFresh(page);
        assert.equal(patched, fresh, what);
      }
    },
  },
  {
    name: "the lab report holds the diagram of the span shown when the student asks for it",
    async run(page) {
      await open(page, example("count-and-call.rom"));
      await pressTimes(page, "F7", 5);
      await settle(page);
      await page.keyboard.press("Shift+F12");
      await settle(page);
      await page.getByRole("checkbox", { name: "В отчет" }).check();
      await settle(page);
      await page.locator("#report-panel summary").click();
      await settle(page);
      await page.getByRole("textbox", { name: "Фамилия и имя:" }).fill("Иванова Анна");
      await settle(page);
      const [report] = await Promise.all([
        page.context().waitForEvent("page"),
        page.locator("#report-form button[type=submit]").click(),
      ]);
      await report.waitForLoadState();
      const html = await report.content();
      assert.match(html, /<h2>Временная диаграмма<\/h2>/);
      assert.match(html, /Циклы 0–5 из 5 выполненных\./);
      assert.match(html, /alt="Временная диаграмма"/);
    },
  },
  {
    name: "the diagram in the dark scheme, in English and on a screen of two pixels a point",
    options: { colorScheme: "dark", deviceScaleFactor: 2 },
    async run(page) {
      await page.getByRole("combobox", { name: "Язык" }).selectOption("en").catch(async () => {
        await page.locator("#language").selectOption("en");
        await settle(page);
      });
      await page.keyboard.press("Shift+F12");
      await settle(page);
      // The right margin's last pixel: the background, under no row or mark.
      const margin = await canvas(page).evaluate((shown) =>
        Array.from(shown.getContext("2d").getImageData(shown.width - 1, shown.height - 1, 1, 1).data.slice(0, 3)),
      );
      assert.ok(Math.max(...margin) < 64, `a dark background, not ${margin}`);
      await assertSharp(page);
      assert.equal(await page.locator("#timing-heading").textContent(), "Timing diagram");
      assert.match(await hoverCell(page, "ron1", 0), /^RON1, /);
    },
  },
];

runFlows(flows);
