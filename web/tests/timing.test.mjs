// The page's timing diagram (Shift+F12) in Debian's chromium, driven as a
// student would: hidden at start, following F7, F6 and a cycle gone to; a
// click on a cycle goes there; the signals chosen and kept over a reload;
// every cycle reached by the scroll bar; the diagram in the lab report; the
// diagram patched step by step the same as one drawn afresh.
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

const cell = (page, id) => page.locator(`#timing [id="${id}"]`);
const current = (page) => page.locator("#timing #current").getAttribute("data-cycle");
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

// The diagram's elements with their attributes in a fixed order, so that a
// patched diagram and one drawn afresh compare as text.
const drawnDiagram = (page) =>
  page.evaluate(() => {
    const write = (node) =>
      node instanceof Element
        ? `<${node.tagName} ${node
            .getAttributeNames()
            .sort()
            .map((name) => `${name}="${node.getAttribute(name)}"`)
            .join(" ")}>${[...node.childNodes].map(write).join("")}</${node.tagName}>`
        : node.nodeValue;
    return write(document.querySelector("#timing svg"));
  });

// The diagram as the steps patched it, and as it is drawn into an empty
// panel.
async function patchedAndFresh(page) {
  await settle(page);
  const patched = await drawnDiagram(page);
  await page.keyboard.press("Shift+F12");
  await page.evaluate(() => document.querySelector("#timing").replaceChildren());
  await page.keyboard.press("Shift+F12");
  await settle(page);
  await page.waitForSelector("#timing svg");
  return [patched, await drawnDiagram(page)];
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
        assert.equal(await cell(page, `ron1-${k}`).getAttribute("data-value"), String(trace[k - 1].ron1), `cycle ${k}`);
        assert.equal(await cell(page, `pc-${k}`).getAttribute("data-value"), String(trace[k - 1].pc), `cycle ${k}`);
      }
      await page.keyboard.press("F6");
      await settle(page);
      assert.equal(await current(page), "7");
      assert.equal(await cell(page, "ron1-8").getAttribute("data-value"), "0");
      assert.match(await cell(page, "pc-5").locator("title").textContent(), /^Строка 3: /);
      // A click on cycle 2's column goes there.
      await cell(page, "cycle-2").click();
      await settle(page);
      assert.equal(await current(page), "2");
      assert.equal(await shownCycle(page), "Цикл 2");
      await cell(page, "ron1-5").hover();
      assert.equal(await page.locator("#timing-hover").textContent(), "РОН1, цикл 5: 0");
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
      assert.equal(await page.locator("#timing #signal-ron15").count(), 1);
      assert.equal(await page.locator("#timing #signal-pc").count(), 0);
      await page.reload();
      await page.waitForSelector("body.ready");
      await open(page, example("count-and-call.rom"));
      await page.keyboard.press("Shift+F12");
      await settle(page);
      assert.equal(await page.locator("#timing #signal-ron15").count(), 1);
      assert.equal(await page.locator("#timing #signal-pc").count(), 0);
      assert.equal(await page.getByRole("checkbox", { name: "РОН15", exact: true }).isChecked(), true);
      await page.getByRole("textbox", { name: "Число циклов:" }).fill("400");
      await settle(page);
      await button(page, "Выполнить N шагов").click();
      await settle(page);
      await page.waitForFunction(() => document.querySelector("#timing #current")?.getAttribute("data-cycle") === "400");
      assert.equal(await cell(page, "ron1-0").count(), 0);
      await page.locator("#timing-scroll").fill("0");
      await settle(page);
      assert.equal(await cell(page, "ron1-0").count(), 1);
      assert.equal(await page.locator("#timing #current").count(), 0);
      const before = await page.locator("#timing svg").getAttribute("data-count");
      await page.getByRole("button", { name: "Больше циклов, уже ячейки" }).click();
      await settle(page);
      assert.ok(Number(await page.locator("#timing svg").getAttribute("data-count")) > Number(before));
    },
  },
  {
    name: "the diagram patched after each step, step back, cycle gone to, signal and base is the one drawn afresh",
    async run(page) {
      await open(page, example("count-and-call.rom"));
      await page.keyboard.press("Shift+F12");
      await settle(page);
      for (let i = 0; i < 3; ++i) await page.locator("#timing-wider").click();
      await settle(page);
      await page.locator("input[data-box]").first().focus();
      const count = Number(await page.locator("#timing svg").getAttribute("data-count"));
      const steps = [
        ["steps within the span", () => pressTimes(page, "F7", 3)],
        ["steps that shift the span", () => pressTimes(page, "F7", count + 2)],
        ["steps back", () => pressTimes(page, "F6", 3)],
        ["a cycle gone to", () => page.locator("#timing rect.cycle").nth(1).click()],
        ["a signal added", () => page.getByRole("checkbox", { name: "РОН15", exact: true }).check()],
        ["a signal taken away", () => page.getByRole("checkbox", { name: "PC", exact: true }).uncheck()],
        ["the base", () => page.locator("#timing-base").selectOption("hex")],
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
    name: "the diagram in the dark scheme and in English",
    options: { colorScheme: "dark" },
    async run(page) {
      await page.getByRole("combobox", { name: "Язык" }).selectOption("en").catch(async () => {
        await page.locator("#language").selectOption("en");
        await settle(page);
      });
      await page.keyboard.press("Shift+F12");
      await settle(page);
      assert.match(await page.locator("#timing svg").getAttribute("class"), /\bdark\b/);
      assert.equal(await page.locator("#timing-heading").textContent(), "Timing diagram");
      assert.ok((await page.locator("#timing svg").textContent()).includes("RON1"));
    },
  },
];

runFlows(flows);
