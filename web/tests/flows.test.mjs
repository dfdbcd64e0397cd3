// The page in Debian's chromium, driven as a student would: a table of
// flows, each in a fresh browser context (its own storage) on the built
// page served from build/web/site.
//   node --test web/tests/   (after scripts/build-web; ZELMAR_RUN names the
//                             native runner the registers are held against)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { address, commandsDone, programBytes, root, runFlows, runner, serveSite } from "./page_site.mjs";

const example = (name) => join(root, "examples", name);
const courseFolder = join(root, "course");
const assignments = readdirSync(courseFolder)
  .filter((name) => existsSync(join(courseFolder, name, "assignment.toml")))
  .sort();
const assignmentFile = (number, file) => join(courseFolder, assignments[number - 1], file);

serveSite();

const box = (page, name) => page.getByRole("textbox", { name, exact: true });
const button = (page, name) => page.getByRole("button", { name, exact: true });

// Picks a file for a command and waits until the command has read it.
async function chooseFile(page, buttonName, file) {
  const done = await commandsDone(page);
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), button(page, buttonName).click()]);
  await chooser.setFiles(file);
  await page.waitForFunction((before) => Number(document.body.dataset.commandsDone ?? 0) > before, done);
}

// Once the service worker keeps the page, the page again without a network.
async function reloadOffline(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector("body.ready");
}

// The list under "Задания", open, once the page has read the course.
async function courseList(page) {
  await page.waitForSelector("#course-menu[data-loaded]");
  if (await page.locator("#course-list").isHidden()) await page.locator("#course-button").click();
  return page.locator("#course-list").getByRole("button");
}

// Does what `action` starts as a command and waits until the command is done.
async function commandDone(page, action) {
  const done = await commandsDone(page);
  await action();
  await page.waitForFunction((before) => Number(document.body.dataset.commandsDone ?? 0) > before, done);
}

async function chooseAssignment(page, number) {
  const items = await courseList(page);
  await commandDone(page, () => items.nth(number - 1).click());
}

async function checkAssignment(page) {
  await commandDone(page, () => button(page, "Проверить").click());
  return page.locator("#course-verdict").textContent();
}

function romOf(text) {
  return execFileSync(runner, ["--write-rom", "-", text]);
}

async function downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent("download"), action()]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

const singles = {
  SP: "SP, указатель стека",
  PC: "PC, следующая строка",
  PQ: "PQ",
  Flags: "Flags",
  VS1Out: "VS1Out",
  VU1Out: "VU1Out",
  StReg: "StReg",
};

async function shownState(page) {
  const value = async (name) => Number(await box(page, name).inputValue());
  const state = {};
  for (const [register, name] of Object.entries(singles)) state[register] = await value(name);
  state.Stack = [];
  for (let i = 0; i < 4; ++i) state.Stack.push(await value(`Стек, ячейка ${i}`));
  state.RON = [];
  for (let i = 0; i < 16; ++i) state.RON.push(await value(`РОН ${i}`));
  return state;
}

function runnerState(program, steps, settings) {
  const output = execFileSync(runner, [
    "--json",
    "--steps",
    String(steps),
    ...settings.flatMap((setting) => ["--set", setting]),
    program,
  ]);
  const { cycle, row, ...state } = JSON.parse(String(output).trim().split("\n").at(-1));
  assert.equal(cycle, steps);
  return state;
}

async function pressTimes(page, key, times) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

const scratch = mkdtempSync(join(tmpdir(), "zelmar-flows-"));

// The picture zelmar-run writes after `steps` cycles, as text.
function runnerSvg(program, steps, settings, options = []) {
  const out = join(scratch, `picture-${steps}.svg`);
  execFileSync(runner, ["--steps", String(steps), ...settings.flatMap((setting) => ["--set", setting]), "--svg", out,
    ...options, program]);
  return readFileSync(out, "utf8");
}

// The blocks of a picture, parsed by the browser: the one on the page, or
// one given as SVG text.
function pictureBlocks(page, svgText) {
  return page.evaluate((text) => {
    const picture =
      text === null
        ? document.querySelector("#datapath svg")
        : new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
    return [...picture.querySelectorAll("g[id]")].map((block) => ({
      id: block.id,
      active: block.classList.contains("active"),
      changed: block.classList.contains("changed"),
      value: block.getAttribute("data-value"),
      old: block.getAttribute("data-old"),
      explain: block.getAttribute("data-explain"),
    }));
  }, svgText ?? null);
}

// The multiplication with 13 and 11 typed as its start values.
async function openMultiply(page) {
  const program = example("multiply.rom");
  await chooseFile(page, "Открыть", program);
  await box(page, "РОН 1").fill("13");
  await box(page, "PQ").fill("11");
  return { program, start: ["RON1=13", "PQ=11"] };
}

const focusedName = (page) => page.evaluate(() => document.activeElement.getAttribute("aria-label"));

// The dump without its comment, which names the program as each face knows it.
const withoutComment = (vcd) => vcd.replace(/\$comment[\s\S]*?\$end\n/, "");

// The mark of a row, the one in its line of the listing.
const coverageMarkOf = (page, row) => page.locator("#program .coverage").nth(row);

const flows = [
  {
    name: "an example opened, start values typed and five F7 give the registers zelmar-run prints; F6 steps back",
    async run(page) {
      await chooseFile(page, "Открыть", example("multiply.rom"));
      await box(page, "РОН 1").fill("13");
      await box(page, "PQ").fill("0xB");
      await pressTimes(page, "F7", 5);
      assert.deepEqual(await shownState(page), runnerState(example("multiply.rom"), 5, ["RON1=13", "PQ=11"]));
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 5");
      await page.keyboard.press("F6");
      assert.deepEqual(await shownState(page), runnerState(example("multiply.rom"), 4, ["RON1=13", "PQ=11"]));
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 4");
      const next = page.locator("#program tr.next");
      assert.equal(await next.count(), 1);
      assert.equal(await next.getAttribute("aria-description"), "Следующая строка");
      assert.equal(await next.locator(".marker").innerText(), "▶");
    },
  },
  {
    name: "the picture (F12) after two F7 has the blocks, values and explanations zelmar-run --svg writes; it follows F6, and its download is the runner's file",
    async run(page) {
      const { program, start } = await openMultiply(page);
      assert.equal(await page.locator("#datapath-panel").isVisible(), false);
      await page.keyboard.press("F12");
      assert.equal(await page.locator("#datapath-panel").isVisible(), true);
      assert.equal(await page.locator("#datapath image, #datapath img").count(), 0);
      await pressTimes(page, "F7", 2);
      const shown = await pictureBlocks(page);
      assert.ok(shown.length > 60, `${shown.length} blocks`);
      assert.ok(shown.some((block) => block.active));
      assert.deepEqual(shown, await pictureBlocks(page, runnerSvg(program, 2, start)));
      const saved = await downloaded(page, () => button(page, "Сохранить схему").click());
      assert.equal(saved.name, "multiply-datapath.svg");
      assert.equal(String(saved.bytes), runnerSvg(program, 2, start));
      await page.keyboard.press("F6");
      assert.deepEqual(await pictureBlocks(page), await pictureBlocks(page, runnerSvg(program, 1, start)));
      await page.getByRole("checkbox", { name: "Подробно" }).check();
      const detailed = await downloaded(page, () => button(page, "Сохранить схему").click());
      assert.equal(String(detailed.bytes), runnerSvg(program, 1, start, ["--svg-detailed"]));
      assert.match(await page.locator("#datapath svg").getAttribute("class"), /\bdetailed\b/);
      await page.keyboard.press("Control+F6");
      assert.equal(await page.locator("#datapath svg .active").count(), 0);
      await page.keyboard.press("F12");
      assert.equal(await page.locator("#datapath-panel").isVisible(), false);
    },
  },
  ...[
    { scheme: "dark", language: "ru", options: ["--svg-dark"], words: ["Открыть", "Схема", "Сохранить схему"] },
    { scheme: "light", language: "en", options: ["--svg-english"], words: ["Open", "Datapath", "Save datapath"] },
  ].map(({ scheme, language, options, words: [open, show, save] }) => ({
    name: `the picture in the ${scheme} scheme and ${language === "en" ? "English" : "Russian"} is the runner's`,
    options: { colorScheme: scheme },
    async run(page) {
      await page.getByRole("combobox").selectOption(language);
      await chooseFile(page, open, example("count-and-call.rom"));
      await pressTimes(page, "F7", 3);
      await button(page, show).click();
      const saved = await downloaded(page, () => button(page, save).click());
      assert.equal(String(saved.bytes), runnerSvg(example("count-and-call.rom"), 3, [], options));
      assert.deepEqual(await pictureBlocks(page), await pictureBlocks(page, String(saved.bytes)));
    },
  })),
  {
    name: "hovering a block of the picture tells its part of the cycle; a click on a register or field puts the cursor in its box",
    async run(page) {
      await chooseFile(page, "Открыть", example("count-and-call.rom"));
      await pressTimes(page, "F7", 2);
      await button(page, "Схема").click();
      const line = page.locator("#datapath-explain");
      for (const id of ["alu", "sequencer", "ron1"]) {
        const block = page.locator(`#datapath #${id}`);
        const explain = await block.getAttribute("data-explain");
        assert.ok(explain, id);
        await block.hover();
        assert.equal(await line.textContent(), explain, id);
        assert.equal(await block.locator("title").textContent(), explain, id);
      }
      const rowRun = await page.locator("#program tr.executed").getAttribute("data-row");
      const clicks = [
        ["ron5", "РОН 5"],
        ["pq", "PQ"],
        ["stack2", "Стек, ячейка 2"],
        ["pc", "PC, следующая строка"],
        ["sp", "SP, указатель стека"],
        ["flags", "Flags"],
        ["streg", "StReg"],
        ["y", "VS1Out"],
        ["prog7", "Строка 7, поле AR"],
        ["field-ca", `Строка ${rowRun}, поле CA`],
        ["field-funcco", `Строка ${rowRun}, поле CO`],
        ["d", `Строка ${rowRun}, поле D`],
      ];
      for (const [id, name] of clicks) {
        // Inside the block's box by its left edge, clear of its words and of
        // the wires of other blocks, and away from the status bar.
        const frame = page.locator(`#datapath #${id} > rect`).first();
        await frame.evaluate((rect) => rect.scrollIntoView({ block: "center" }));
        await frame.click({ position: { x: 3, y: (await frame.boundingBox()).height / 2 } });
        assert.equal(await focusedName(page), name, id);
      }
      await box(page, "РОН 0").focus();
      await page.locator("#datapath #alu").click({ position: { x: 20, y: 20 } });
      assert.notEqual(await page.evaluate(() => document.activeElement.tagName), "INPUT");
    },
  },
  {
    name: "on a phone-sized screen the picture and the help scroll inside their frames, the page does not",
    options: { viewport: { width: 360, height: 740 } },
    async run(page) {
      await page.keyboard.press("F7");
      await page.keyboard.press("F12");
      const widths = () =>
        page.evaluate(() => ({
          page: document.documentElement.scrollWidth,
          view: document.documentElement.clientWidth,
          picture: document.querySelector("#datapath").scrollWidth,
          frame: document.querySelector("#datapath").clientWidth,
          help: document.querySelector("#help-dialog").getBoundingClientRect().right,
        }));
      const shown = await widths();
      assert.ok(shown.page <= shown.view, JSON.stringify(shown));
      assert.ok(shown.picture > shown.frame, JSON.stringify(shown));
      await button(page, "Справка").click();
      const help = await widths();
      assert.ok(help.help <= help.view && help.page <= help.view, JSON.stringify(help));
    },
  },
  {
    name: "F1 in a box opens the help at its field or register, Esc gives the box its focus back; Справка opens it at the top",
    async run(page) {
      const sections = [
        ["Строка 3, поле CA", "help-field-ca"],
        ["Строка 0, поле M0", "help-field-srcm0"],
        ["Строка 9, поле M1", "help-field-destm1"],
        ["Строка 15, поле CO", "help-field-funcco"],
        ["РОН 4", "help-reg-ron"],
        ["PQ", "help-reg-pq"],
        ["Стек, ячейка 1", "help-reg-stack"],
        ["SP, указатель стека", "help-reg-sp"],
      ];
      const help = page.getByRole("dialog", { name: "Справка" });
      for (const [name, anchor] of sections) {
        await box(page, name).focus();
        await page.keyboard.press("F1");
        assert.equal(await help.isVisible(), true, name);
        assert.equal(await page.evaluate(() => document.activeElement.id), anchor, name);
        const [heading, frame] = await Promise.all([
          page.locator(`#${anchor}`).boundingBox(),
          page.locator("#help-body").boundingBox(),
        ]);
        assert.ok(Math.abs(heading.y - frame.y) < 30, `${name}: ${heading.y} ${frame.y}`);
        await page.keyboard.press("Escape");
        assert.equal(await help.isVisible(), false, name);
        assert.equal(await focusedName(page), name);
      }
      // The help's ids are its own: the page's grid and tables keep theirs.
      assert.equal(await page.locator("#program").count(), 1);
      assert.equal(await page.locator("#history").count(), 1);
      await button(page, "Справка").click();
      assert.equal(await help.isVisible(), true);
      assert.equal(await page.locator("#help-body").evaluate((body) => body.scrollTop), 0);
      assert.equal(await page.locator("#help-body title, #help-body style").count(), 0);
      await page.locator('#help-body a[href="#help-registers"]').click();
      assert.equal(await page.evaluate(() => document.activeElement.id), "help-registers");
      await page.locator("#help-close").click();
      assert.equal(await help.isVisible(), false);
      assert.equal(await page.title(), await page.locator("#caption").textContent());
    },
  },
  {
    name: "Shift+F5 after editing a row restarts at cycle 0 with the start values of the last load and those typed since, and runs the edited row",
    async run(page) {
      const { program: original } = await openMultiply(page);
      await pressTimes(page, "F7", 5);
      await page.keyboard.press("F12");
      await box(page, "Строка 0, поле D").fill("5");
      await box(page, "РОН 1").fill("7");
      // РОН 1 as typed; PC and the rest where the load started, not where the run is.
      const start = ["RON1=7", "PQ=11"];
      await page.keyboard.press("Shift+F5");
      assert.equal(await page.locator("#problem").textContent(), "");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 0");
      assert.equal(await page.locator("#cycle-prompt").textContent(), "Цикл (0 — 0):");
      assert.match(await page.locator("#explanation").textContent(), /набранные РОН 1, остальные/);
      assert.deepEqual(await shownState(page), runnerState(original, 0, start));
      assert.equal(await page.locator("#datapath svg .active").count(), 0);
      assert.equal(await page.locator("#datapath #ron1").getAttribute("data-value"), "7");
      const edited = Buffer.from(readFileSync(original).subarray(0, 128));
      edited[0] = 5;
      const editedFile = join(scratch, "edited.rom");
      writeFileSync(editedFile, edited);
      await pressTimes(page, "F7", 3);
      assert.deepEqual(await shownState(page), runnerState(editedFile, 3, start));
      assert.equal(await box(page, "Строка 0, поле D").inputValue(), "5");
      await box(page, "Строка 2, поле A").fill("x");
      await page.keyboard.press("Shift+F5");
      assert.equal(await page.locator("#problem").textContent(), "'x' is not a valid integer value.");
      assert.equal(await page.locator("#explanation").textContent(), "Строка 2, поле A: не число");
      assert.equal(await focusedName(page), "Строка 2, поле A");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 3");
    },
  },
  {
    name: "the run commands: until it stops, to the start, N steps, a breakpoint, a cycle; the history and its CSV",
    async run(page) {
      const program = example("multiply.zmt");
      const start = ["RON1=13", "PQ=11"];
      await chooseFile(page, "Открыть", program);
      await box(page, "РОН 1").fill("13");
      await box(page, "PQ").fill("11");
      await page.keyboard.press("F9");
      await page.waitForFunction(() => document.querySelector("#explanation").textContent.startsWith("Останов"));
      const stopped = await shownState(page);
      assert.deepEqual([stopped.RON[0], stopped.PQ, stopped.PC], [8, 15, 9]);
      await page.keyboard.press("Control+F6");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 0");
      await page.getByRole("textbox", { name: "Число циклов:" }).fill("7");
      await page.keyboard.press("Control+F7");
      await page.waitForFunction(() => document.querySelector("#cycle").textContent === "Цикл 7");
      assert.deepEqual(await shownState(page), runnerState(program, 7, start));
      const stop = page.getByRole("button", { name: "Номер строки 8", exact: true });
      await stop.click();
      assert.equal(await stop.getAttribute("aria-pressed"), "true");
      await page.keyboard.press("F9");
      await page.waitForFunction(() => document.querySelector("#explanation").textContent.includes("строке 8"));
      assert.equal(await box(page, "PC, следующая строка").inputValue(), "8");
      const reached = Number((await page.locator("#cycle").textContent()).replace("Цикл ", ""));
      await page.getByRole("textbox", { name: `Цикл (0 — ${reached}):` }).fill("3");
      await page.keyboard.press("Control+G");
      assert.deepEqual(await shownState(page), runnerState(program, 3, start));
      await page.locator("#history-panel summary").click();
      // The panel's toggle event, which draws the table, comes a task later.
      await page.locator("#history tbody tr").first().waitFor();
      assert.equal(await page.locator("#history tbody tr").count(), reached);
      assert.equal(await page.locator('#history tr[aria-current="true"] td').first().textContent(), "3");
      const csv = await downloaded(page, () => button(page, "Сохранить историю").click());
      assert.equal(csv.name, "multiply-history.csv");
      // The heading, cycle 0 with the start values, then a line a cycle.
      assert.equal(String(csv.bytes).trimEnd().split("\r\n").length, 2 + reached);
    },
  },
  {
    name: "the lab report opens as a page to print, with the student and the program's SHA-256",
    async run(page) {
      await chooseFile(page, "Открыть", example("max-of-two.rom"));
      await page.keyboard.press("F7");
      await button(page, "Отчет для сдачи").click();
      await page.getByRole("textbox", { name: "Фамилия и имя:" }).fill("Иванова Анна");
      await page.getByRole("textbox", { name: "Группа:" }).fill("ИВТ-21");
      const [report] = await Promise.all([
        page.context().waitForEvent("page"),
        page.locator("#report-form").getByRole("button").click(),
      ]);
      await report.waitForLoadState();
      const text = await report.locator("body").textContent();
      const sha = createHash("sha256").update(readFileSync(example("max-of-two.rom")).subarray(0, 128)).digest("hex");
      for (const expected of ["Иванова Анна", "ИВТ-21", sha]) assert.ok(text.includes(expected), expected);
    },
  },
  {
    name: "after the first visit the page opens and runs offline",
    options: { serviceWorkers: "allow" },
    async run(page) {
      await reloadOffline(page);
      await page.keyboard.press("F7");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 1");
    },
  },
  ...["light", "dark"].map((scheme) => ({
    name: `every text in the ${scheme} scheme stands out from its background by 4.5:1 or more`,
    options: { colorScheme: scheme },
    async run(page) {
      await chooseAssignment(page, 3);
      await checkAssignment(page);
      await button(page, "Открыть").click();
      await chooseFile(page, "Нет", example("multiply.zmt"));
      await pressTimes(page, "F7", 3);
      await box(page, "Строка 9, поле D").fill("99");
      await page.locator("#history-panel summary").click();
      await courseList(page);
      const poor = await page.evaluate(() => {
        const rgb = (color) => color.match(/[\d.]+/g).map(Number);
        const luminance = ([r, g, b]) => {
          const channel = (c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
          return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
        };
        const background = (element) => {
          for (let at = element; at; at = at.parentElement) {
            const color = rgb(getComputedStyle(at).backgroundColor);
            if (color.length < 4 || color[3] > 0) return color.slice(0, 3);
          }
          return rgb(getComputedStyle(document.documentElement).backgroundColor);
        };
        const found = [];
        const texts = document.querySelectorAll("body *:not(script):not(style)");
        for (const element of texts) {
          const own = [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim());
          const shown = element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
          if (!shown || !(own || element instanceof HTMLInputElement)) continue;
          const style = getComputedStyle(element);
          if (Number(style.opacity) < 1) continue;
          const [a, b] = [luminance(rgb(style.color)), luminance(background(element))];
          const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
          if (ratio < 4.5) found.push(`${element.tagName}.${element.className} "${element.textContent.trim().slice(0, 20)}" ${ratio.toFixed(2)}`);
        }
        return found;
      });
      assert.deepEqual(poor, []);
    },
  })),
  {
    name: "a check that passes and one that fails, with the test file the student picks; a failed case opens as a run",
    async run(page) {
      await chooseFile(page, "Открыть", example("multiply.zmt"));
      await chooseFile(page, "Проверить по тестам", example("multiply.tests.toml"));
      const summary = page.locator("#check-summary");
      assert.match(await summary.textContent(), /^Пройдено (\d+) из \1 /);
      await chooseFile(page, "Проверить по тестам", example("max-of-two.tests.toml"));
      assert.doesNotMatch(await summary.textContent(), /^Пройдено (\d+) из \1 /);
      assert.ok((await page.locator("#check tr.failed").count()) > 0);
      // A failed case opens as a run, to the cycle it failed on, as the
      // window's double click does.
      const failed = page.locator("#check button.failed-case").first();
      const name = await failed.textContent();
      await failed.click();
      await page.waitForFunction(() => /^Цикл [1-9]/.test(document.querySelector("#cycle").textContent));
      assert.ok((await page.locator("#explanation").textContent()).startsWith(`Случай «${name}»: `));
      assert.equal(await page.locator("#problem").textContent(), "");
      await chooseFile(page, "Проверить по тестам", {
        name: "broken.toml",
        mimeType: "text/plain",
        buffer: Buffer.from("[[case]]\nname = \n"),
      });
      assert.match(await page.locator("#problem").textContent(), /broken\.toml/);
    },
  },
  {
    name: "Задания lists the twelve assignments in order by their titles, in Russian and in English",
    async run(page) {
      const titles = (language) =>
        assignments.map((name, i) => {
          const file = readFileSync(join(courseFolder, name, "assignment.toml"), "utf8");
          return `${i + 1}. ${new RegExp(`^title\\.${language} = "(.*)"$`, "m").exec(file)[1]}`;
        });
      assert.equal(assignments.length, 12);
      assert.deepEqual(await (await courseList(page)).allTextContents(), titles("ru"));
      await page.getByRole("combobox").selectOption("en");
      assert.equal(await page.locator("#course-button").textContent(), "Assignments");
      assert.deepEqual(await (await courseList(page)).allTextContents(), titles("en"));
      await page.keyboard.press("Escape");
      assert.ok(await page.locator("#course-list").isHidden());
    },
  },
  {
    name: "an assignment opens with its template on screen, as zelmar-run --write-rom reads it, and its description",
    async run(page) {
      await chooseAssignment(page, 5);
      assert.deepEqual(await programBytes(page), romOf(assignmentFile(5, "template.zmt")));
      const panel = page.locator("#course-panel");
      assert.ok(await panel.isVisible());
      const title = /^title\.ru = "(.*)"$/m.exec(readFileSync(assignmentFile(5, "assignment.toml"), "utf8"))[1];
      assert.equal(await panel.getByRole("heading", { level: 2 }).textContent(), `5. ${title}`);
      assert.deepEqual(await panel.getByRole("heading", { level: 3 }).allTextContents(), [
        "Задача",
        "Исходные данные",
        "Результат",
        "Команды",
        "Подсказка",
      ]);
      assert.equal(await page.locator("#problem").textContent(), "");
    },
  },
  {
    name: "Проверить: the template fails, the solution passes and marks the assignment, and the mark stays after a reload",
    async run(page) {
      await chooseAssignment(page, 3);
      assert.match(await checkAssignment(page), /^Пройдено \d+ из 3: задание ещё не выполнено$/);
      assert.ok((await page.locator("#check tr.failed").count()) > 0);
      await page.locator("#text-panel summary").click();
      await page.getByRole("textbox", { name: "Текст программы", exact: true }).fill(
        readFileSync(assignmentFile(3, "solution.zmt"), "utf8"),
      );
      await button(page, "Импорт текста").click();
      assert.equal(await checkAssignment(page), "Пройдено 3 из 3: задание выполнено");
      assert.equal(await page.locator("#check tr.passed").count(), 3);
      const title = await page.locator("#course-title").textContent();
      const onlyThisMarked = async () => {
        await courseList(page);
        assert.deepEqual(await page.locator("#course-list button", { hasText: "✓" }).allTextContents(), [`✓${title}`]);
        assert.equal(await button(page, `${title}, выполнено`).count(), 1);
      };
      await onlyThisMarked();
      await page.reload();
      await page.waitForSelector("body.ready");
      await onlyThisMarked();
    },
  },
  {
    name: "choosing an assignment asks first as Open does: Отмена keeps the program, Нет leaves it, Да saves it",
    async run(page) {
      await box(page, "Строка 0, поле D").fill("9");
      await page.keyboard.press("F5");
      const items = await courseList(page);
      const question = page.getByRole("alertdialog");
      await items.nth(0).click();
      assert.match(await question.textContent(), /Сохранить его перед открытием другого файла/);
      await commandDone(page, () => button(page, "Отмена").click());
      assert.ok(await question.isHidden());
      assert.equal(await box(page, "Строка 0, поле D").inputValue(), "9");
      assert.ok(await page.locator("#course-panel").isHidden());
      await (await courseList(page)).nth(0).click();
      await commandDone(page, () => button(page, "Нет").click());
      assert.deepEqual(await programBytes(page), romOf(assignmentFile(1, "template.zmt")));
      await (await courseList(page)).nth(1).click();
      // A program never saved is saved under the name the page asks for.
      await button(page, "Да").click();
      const named = page.getByRole("dialog", { name: "Сохранить как" });
      const saved = await downloaded(page, () => commandDone(page, () => button(named, "Сохранить").click()));
      assert.deepEqual(saved.bytes, romOf(assignmentFile(1, "template.zmt")));
      assert.deepEqual(await programBytes(page), romOf(assignmentFile(2, "template.zmt")));
    },
  },
  {
    name: "a language switch says the shown check results and the assignment's verdict again in the new language",
    async run(page) {
      await chooseAssignment(page, 1);
      assert.match(await checkAssignment(page), /^Пройдено 0 из \d+: задание ещё не выполнено$/);
      assert.match(await page.locator("#check-summary").textContent(), /^Пройдено 0 из /);
      await page.getByRole("combobox").selectOption("en");
      assert.match(await page.locator("#course-verdict").textContent(), /^Passed 0 of \d+: .*\bnot\b/);
      assert.match(await page.locator("#check-summary").textContent(), /^Passed 0 of \d+ — /);
      assert.match(await page.locator("#check tbody tr").first().textContent(), /✗ FAILED\s*at the end, at cycle \d+: RON0 = /);
    },
  },
  {
    name: "work typed in an assignment comes back after a reload to that assignment's panel, and Проверить checks it",
    async run(page) {
      await chooseAssignment(page, 3);
      const title = await page.locator("#course-title").textContent();
      await box(page, "Строка 3, поле CA").fill("5");
      await page.reload();
      await page.waitForSelector("body.ready");
      await page.locator("#recovery-yes").click();
      await page.waitForFunction((shown) => document.querySelector("#course-title").textContent === shown, title);
      assert.ok(await page.locator("#course-region").isVisible());
      assert.equal(await box(page, "Строка 3, поле CA").inputValue(), "5");
      assert.match(await checkAssignment(page), /^Пройдено \d+ из \d+/);
    },
  },
  {
    name: "a broken assignment file is listed by its folder and says where its mistake is; the others stay usable",
    async run(page) {
      await page.route(`**/course/${assignments[1]}/assignment.toml`, (route) =>
        route.fulfill({ body: 'title.ru = "Вычитание"\n\n[goal]\nru = ""\n' }),
      );
      await page.reload();
      await page.waitForSelector("body.ready");
      const items = await courseList(page);
      assert.equal(await items.nth(1).textContent(), `2. ${assignments[1]} (ошибка в файле задания)`);
      await commandDone(page, () => items.nth(1).click());
      assert.equal(
        await page.locator("#problem").textContent(),
        `course/${assignments[1]}/assignment.toml:4: goal.ru пусто`,
      );
      assert.ok(await page.locator("#course-panel").isHidden());
      await chooseAssignment(page, 3);
      assert.deepEqual(await programBytes(page), romOf(assignmentFile(3, "template.zmt")));
    },
  },
  {
    name: "the site serves each assignment's description, template and public tests, never a solution or grading tests",
    async run(page) {
      const listed = Object.keys(JSON.parse(await (await page.request.get(`${address}files.json`)).text()).files);
      for (const name of assignments) {
        for (const file of ["assignment.toml", "template.zmt", "tests.toml"]) {
          const response = await page.request.get(`${address}course/${name}/${file}`);
          assert.equal(await response.text(), readFileSync(join(courseFolder, name, file), "utf8"), `${name}/${file}`);
          assert.ok(listed.includes(`course/${name}/${file}`), `${name}/${file} is kept offline`);
        }
        for (const file of ["solution.zmt", "grading.tests.toml"]) {
          assert.equal((await page.request.get(`${address}course/${name}/${file}`)).status(), 404, `${name}/${file}`);
        }
      }
      assert.deepEqual(listed.filter((file) => /solution|grading/.test(file)), []);
    },
  },
  {
    name: "after the first visit the course opens and checks offline",
    options: { serviceWorkers: "allow" },
    async run(page) {
      await reloadOffline(page);
      await chooseAssignment(page, 1);
      assert.deepEqual(await programBytes(page), romOf(assignmentFile(1, "template.zmt")));
      assert.match(await checkAssignment(page), /^Пройдено \d+ из \d+: задание ещё не выполнено$/);
    },
  },
  {
    name: "a program text with a mistake is shown at its line and column and changes nothing",
    async run(page) {
      await page.locator("#text-panel summary").click();
      const text = page.getByRole("textbox", { name: "Текст программы", exact: true });
      await text.fill("src=D0 fn=or dest=B B=2 D=4\nJmp 3 bogus=1\n");
      await button(page, "Импорт текста").click();
      const problem = await page.locator("#text-problem").textContent();
      assert.match(problem, /^Строка 2, позиция 7: /);
      const selection = await text.evaluate((area) => area.selectionStart);
      assert.equal(selection, "src=D0 fn=or dest=B B=2 D=4\n".length + 6);
      assert.equal(await box(page, "Строка 0, поле D").inputValue(), "0");
      await text.fill("src=D0 fn=or dest=B B=2 D=4\n");
      await button(page, "Импорт текста").click();
      assert.equal(await page.locator("#text-problem").textContent(), "");
      assert.equal(await box(page, "Строка 0, поле D").inputValue(), "4");
    },
  },
  {
    name: "Сохранить asks the name of a program never saved and then writes to it without asking; Отмена saves nothing",
    async run(page) {
      const downloads = [];
      page.on("download", (download) => downloads.push(download.suggestedFilename()));
      const prompt = page.getByRole("dialog", { name: "Сохранить как" });
      const name = page.getByRole("textbox", { name: "Сохранить как", exact: true });
      await box(page, "Строка 0, поле D").fill("9");
      await page.keyboard.press("F5");
      await button(page, "Сохранить").click();
      assert.equal(await name.inputValue(), "program.rom");
      await commandDone(page, () => button(prompt, "Отмена").click());
      assert.ok(await prompt.isHidden());
      assert.equal(await page.locator("#caption").textContent(), "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - Общий");
      await page.keyboard.press("Control+S");
      await name.fill("sum");
      const saved = await downloaded(page, () => commandDone(page, () => name.press("Enter")));
      assert.equal(saved.name, "sum.rom");
      assert.equal(saved.bytes[0], 9);
      assert.equal(await page.locator("#caption").textContent(), "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - sum.rom");
      await box(page, "Строка 0, поле D").fill("7");
      const again = await downloaded(page, () => commandDone(page, () => page.keyboard.press("Control+S")));
      assert.ok(await prompt.isHidden(), "a program saved once is saved again without a question");
      assert.equal(again.name, "sum.rom");
      assert.equal(again.bytes[0], 7);
      assert.deepEqual(downloads, ["sum.rom", "sum.rom"]);
    },
  },
  {
    name: "a program saved and opened again is the same, byte for byte, as .rom and as .zmt",
    async run(page) {
      const original = readFileSync(example("count-and-call.rom"));
      await chooseFile(page, "Открыть", example("count-and-call.rom"));
      const saved = await downloaded(page, () => button(page, "Сохранить").click());
      assert.equal(saved.name, "count-and-call.rom");
      assert.deepEqual(saved.bytes, original.subarray(0, 128));
      const text = await downloaded(page, () => button(page, "Экспорт текста").click());
      await button(page, "Новый").click();
      await commandDone(page, () => button(page, "Нет").click());
      assert.equal(await box(page, "Строка 0, поле CA").inputValue(), "2");
      await chooseFile(page, "Открыть", { name: "copy.zmt", mimeType: "text/plain", buffer: text.bytes });
      const again = await downloaded(page, () => button(page, "Сохранить").click());
      assert.deepEqual(again.bytes, saved.bytes);
    },
  },
  {
    name: "Новый and Открыть ask first once the program is loaded: Отмена keeps it, Нет leaves it",
    async run(page) {
      const d = box(page, "Строка 0, поле D");
      await d.fill("9");
      await d.press("F5");
      const question = page.getByRole("alertdialog");
      const cases = [
        ["Новый", /Открыт Новый файл !\s+Сохранить его\s+перед созданием другого файла\?/],
        ["Открыть", /Открыт Файл Общий !\s+Сохранить его перед открытием другого файла \?/],
      ];
      for (const [command, asked] of cases) {
        await button(page, command).click();
        assert.match(await question.textContent(), asked, command);
        await commandDone(page, () => button(page, "Отмена").click());
        assert.ok(await question.isHidden(), command);
        assert.equal(await d.inputValue(), "9", command);
      }
      await button(page, "Новый").click();
      await commandDone(page, () => button(page, "Нет").click());
      assert.equal(await d.inputValue(), "0");
      await commandDone(page, () => button(page, "Новый").click());
      assert.ok(await question.isHidden(), "a new program is left without a question");
    },
  },
  {
    name: "boxes typed since the last load are marked until F5 loads them; a register's number beyond its bits says what it keeps",
    async run(page) {
      const d = box(page, "Строка 0, поле D");
      const register = box(page, "РОН 5");
      const note = page.locator("#typed-note");
      assert.ok(await note.isHidden());
      await d.fill("9");
      await register.fill("300");
      assert.match(await d.getAttribute("class"), /\btyped\b/);
      assert.equal(await d.getAttribute("aria-description"), "Набрано, ещё не загружено");
      assert.match(await register.getAttribute("class"), /\bbeyond\b.*\btyped\b/);
      assert.equal(await register.getAttribute("aria-description"), "Значение шире регистра; Набрано, ещё не загружено");
      assert.equal(await note.textContent(), "Поля изменены: F5 загрузит их");
      assert.ok(await note.isVisible());
      await register.hover();
      assert.equal(await register.getAttribute("title"), "300 хранится как 44; действуют только биты 0–3: 12");
      await register.press("F5");
      assert.doesNotMatch(await d.getAttribute("class"), /\btyped\b/);
      assert.equal(await register.getAttribute("aria-description"), "Значение шире регистра");
      assert.ok(await note.isHidden());
      await register.fill("0x2C");
      assert.doesNotMatch(await register.getAttribute("class"), /\btyped\b/, "the value the bench holds, in hexadecimal");
      await d.fill("x");
      assert.match(await d.getAttribute("class"), /\btyped\b/);
      assert.equal(await d.getAttribute("aria-invalid"), "true");
    },
  },
  {
    name: "a bad file gives a clear message and changes nothing",
    async run(page) {
      await box(page, "Строка 2, поле AR").fill("9");
      const files = [
        [{ name: "empty.rom", mimeType: "application/octet-stream", buffer: Buffer.alloc(0) }, /пуст/],
        [{ name: "short.rom", mimeType: "application/octet-stream", buffer: Buffer.alloc(20) }, /20 байт вместо 128/],
        // One limit in every face and the runner: 1 MiB.
        [{ name: "huge.rom", mimeType: "application/octet-stream", buffer: Buffer.alloc((1 << 20) + 1) }, /слишком велик/],
        [{ name: "bad.zmt", mimeType: "text/plain", buffer: Buffer.from("Jmp nowhere\n") }, /^Строка 1, позиция/],
      ];
      for (const [file, message] of files) {
        await chooseFile(page, "Открыть", file);
        assert.match(await page.locator("#problem").textContent(), message, file.name);
        assert.equal(await box(page, "Строка 2, поле AR").inputValue(), "9", file.name);
      }
    },
  },
  {
    name: "typed work is offered back after the tab is reloaded",
    async run(page) {
      await box(page, "Строка 3, поле CA").fill("5");
      await box(page, "РОН 7").fill("12");
      await page.reload();
      await page.waitForSelector("body.ready");
      assert.equal(await box(page, "Строка 3, поле CA").inputValue(), "2");
      await page.getByRole("button", { name: "Да", exact: true }).click();
      assert.equal(await box(page, "Строка 3, поле CA").inputValue(), "5");
      assert.equal(await box(page, "РОН 7").inputValue(), "12");
    },
  },
  {
    name: "English: captions, box names and the status line from the translation file",
    async run(page) {
      await page.getByRole("combobox").selectOption("en");
      await box(page, "Row 3, field CA").fill("0");
      await button(page, "Execute step").click();
      assert.equal(await page.locator("#cycle").textContent(), "Cycle 1");
      assert.match(await page.locator("#explanation").textContent(), /row 0/);
      await page.reload();
      await page.waitForSelector("body.ready");
      assert.equal(await button(page, "Load commands").count(), 1);
    },
  },
  {
    name: "a phone-sized screen: the grid scrolls inside its frame, the page does not",
    options: { viewport: { width: 360, height: 740 } },
    async run(page) {
      const widths = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        view: document.documentElement.clientWidth,
        grid: document.querySelector(".grid-frame").scrollWidth,
        frame: document.querySelector(".grid-frame").clientWidth,
      }));
      assert.ok(widths.page <= widths.view, JSON.stringify(widths));
      assert.ok(widths.grid > widths.frame, JSON.stringify(widths));
      await courseList(page);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth));
      await box(page, "Строка 15, поле D").fill("3");
      await box(page, "Строка 15, поле D").press("F5");
      assert.equal(await page.locator("#problem").textContent(), "");
    },
  },
  // Chrome's zoom at 200 % lays a window out at half its width in CSS pixels,
  // drawn at twice the density.
  ...[
    [1280, 800],
    [1920, 1080],
  ].map(([width, height]) => ({
    name: `zoomed to 200 % in a ${width}×${height} window no text is clipped or covered and every control is within reach`,
    options: { viewport: { width: width / 2, height: height / 2 }, deviceScaleFactor: 2 },
    async run(page) {
      await chooseAssignment(page, 3);
      await box(page, "Строка 9, поле D").fill("99");
      await page.keyboard.press("F7");
      for (const panel of ["history-panel", "text-panel", "report-panel"]) {
        await page.locator(`#${panel} summary`).click();
      }
      const lost = await page.evaluate(() => {
        const found = [];
        const root = document.documentElement;
        if (root.scrollWidth > root.clientWidth) found.push(`the page is ${root.scrollWidth} px wide in ${root.clientWidth}`);
        const controls = "button, input, select, textarea, label, th, legend, summary, h1, h2, .status > span";
        for (const element of document.querySelectorAll(controls)) {
          const shown = element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
          if (!shown || element.closest(".visually-hidden")) continue;
          const name = `${element.tagName} ${element.id || element.getAttribute("aria-label") || element.textContent.trim().slice(0, 30)}`;
          if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== "auto") {
            found.push(`${name}: clipped, ${element.scrollWidth} px in ${element.clientWidth}`);
          }
          element.scrollIntoView({ block: "center", inline: "center" });
          const box = element.getBoundingClientRect();
          const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          if (!hit || !(element.contains(hit) || hit.contains(element) || hit.closest("label") === element.closest("label"))) {
            found.push(`${name}: covered by ${hit?.tagName} ${hit?.id ?? ""}`);
          }
        }
        return found;
      });
      assert.deepEqual(lost, []);
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 1");
    },
  })),
  {
    name: "every box is found by its accessible name, the arrow keys move as in the window",
    async run(page) {
      const fields = ["D", "B", "A", "CO", "M0", "M1", "CA", "AR"];
      const names = [
        ...Array.from({ length: 16 }, (_, row) => fields.map((field) => `Строка ${row}, поле ${field}`)).flat(),
        ...Array.from({ length: 4 }, (_, i) => `Стек, ячейка ${i}`),
        ...Array.from({ length: 16 }, (_, i) => `РОН ${i}`),
        ...Object.values(singles),
      ];
      for (const name of names) assert.equal(await box(page, name).count(), 1, name);
      const moves = [
        ["Строка 0, поле AR", "ArrowRight", "Строка 0, поле CA"],
        ["Строка 0, поле D", "ArrowRight", "Строка 1, поле AR"],
        ["Строка 1, поле AR", "ArrowLeft", "Строка 0, поле D"],
        ["Строка 4, поле M0", "ArrowDown", "Строка 5, поле M0"],
        ["Строка 4, поле M0", "ArrowUp", "Строка 3, поле M0"],
      ];
      for (const [from, key, to] of moves) {
        await box(page, from).focus();
        await page.keyboard.press(key);
        const focused = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
        assert.equal(focused, to, `${from} ${key}`);
      }
    },
  },
  {
    name: "a box that is no number stops the load with the window's message, runs nothing and leaves the listing empty",
    async run(page) {
      const listing = page.locator('output[aria-label="Строка 0, расшифровка"]');
      assert.equal(await listing.textContent(), "");
      await box(page, "Строка 1, поле M0").fill("7 ");
      await page.keyboard.press("F7");
      assert.equal(await page.locator("#problem").textContent(), "'7 ' is not a valid integer value.");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 0");
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "Строка 1, поле M0");
      assert.equal(await listing.textContent(), "");
      await box(page, "Строка 1, поле M0").fill("$f");
      await page.keyboard.press("F7");
      assert.equal(await page.locator("#problem").textContent(), "");
      assert.equal(await listing.textContent(), "Y=F = D{R*S}0  Jnxt");
      assert.equal(await page.locator("#cycle").textContent(), "Цикл 1");
    },
  },
  {
    name: "the diagram downloads under the name asked, the runner's dump of the whole history",
    async run(page) {
      await chooseFile(page, "Открыть", example("count-and-call.rom"));
      await pressTimes(page, "F7", 8);
      await page.keyboard.press("F6");
      await button(page, "Сохранить диаграмму (VCD)").click();
      const name = page.getByRole("textbox", { name: "Сохранить диаграмму (VCD)", exact: true });
      assert.equal(await name.inputValue(), "count-and-call.vcd");
      await name.fill("loop");
      const [download] = await Promise.all([page.waitForEvent("download"), name.press("Enter")]);
      assert.equal(download.suggestedFilename(), "loop.vcd");
      const saved = readFileSync(await download.path(), "utf8");
      const written = join(scratch, "count-and-call.vcd");
      execFileSync(runner, ["--steps", "8", "--vcd", written, example("count-and-call.rom")]);
      assert.equal(withoutComment(saved), withoutComment(readFileSync(written, "utf8")));
      assert.match(saved, /count-and-call\.rom: cycles 0 to 8/);
    },
  },
  {
    name: "Покрытие puts a count and a mark in each row of the listing that follow F7, F6 and the language",
    async run(page) {
      await chooseFile(page, "Открыть", example("count-and-call.rom"));
      assert.equal(await page.locator("#program .coverage").count(), 0);
      await page.keyboard.press("Control+Shift+L");
      assert.equal(await button(page, "Покрытие").getAttribute("aria-pressed"), "true");
      assert.equal(await coverageMarkOf(page, 2).textContent(), "0 ○");
      await pressTimes(page, "F7", 3);
      assert.equal(await coverageMarkOf(page, 0).textContent(), "1 ●");
      assert.equal(await coverageMarkOf(page, 2).textContent(), "1 ◐");
      assert.equal(await coverageMarkOf(page, 2).getAttribute("data-kind"), "one-way");
      assert.equal(await coverageMarkOf(page, 2).getAttribute("title"), "Циклов на строке: 1; переход выполнен: 1, не выполнен: 0");
      await pressTimes(page, "F7", 5);
      assert.equal(await coverageMarkOf(page, 2).textContent(), "2 ●");
      assert.equal(await coverageMarkOf(page, 5).textContent(), "0 ○");
      assert.equal(await coverageMarkOf(page, 5).getAttribute("data-kind"), "not-run");
      await page.keyboard.press("F6");
      assert.equal(await coverageMarkOf(page, 4).textContent(), "0 ○");
      await page.getByRole("combobox").selectOption("en");
      await page.keyboard.press("F7");
      assert.equal(await coverageMarkOf(page, 4).getAttribute("title"), "Cycles on the row: 1");
      await button(page, "Coverage").click();
      assert.equal(await page.locator("#program .coverage").count(), 0);
    },
  },
  {
    name: "a check says what its cases reach together: every row of the program and both ways of each jump",
    async run(page) {
      await chooseFile(page, "Открыть", example("count-and-call.rom"));
      await chooseFile(page, "Проверить по тестам", example("count-and-call.tests.toml"));
      assert.equal(
        await page.locator("#check-coverage").textContent(),
        "Случаи проходят все строки программы и обе стороны каждого перехода",
      );
    },
  },
];

runFlows(flows);
