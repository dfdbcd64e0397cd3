// The table of what a person does at the bench and what every face shows
// after it (tests/scenarios/bench_scenarios.toml, read with smol-toml), run
// in the page in Debian's chromium: typing into the boxes, each command by
// its key from the command table or its button, the page's questions and
// name prompt answered, files given to its file picker, saves checked as
// the downloads they are, and a reload, with the work the page kept, for
// `reopen`.
//   node --test web/tests/   (after scripts/build-web)
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parse } from "smol-toml";
import { commandsDone, openPage, programBytes, root, runner, serveSite } from "./page_site.mjs";

const folder = join(root, "tests", "scenarios");
const { scenario: scenarios } = parse(readFileSync(join(folder, "bench_scenarios.toml"), "utf8"));
const scratch = mkdtempSync(join(tmpdir(), "zelmar-scenarios-"));

serveSite();

const STEP_KEYS = new Set(["type", "command", "argument", "answer", "file", "reopen", "expect"]);
const EXPECT_KEYS = new Set(["boxes", "caption", "asked", "cycle", "typed", "note"]);

const boxAt = (page, box) => page.locator(`input[data-box="${box}"]`);

// The program a downloaded file holds: a .zmt as the runner reads it, a
// .rom as it is.
function programOf(name, bytes) {
  if (!/\.zmt$/i.test(name)) return bytes;
  const text = join(scratch, name);
  writeFileSync(text, bytes);
  return execFileSync(runner, ["--write-rom", "-", text]);
}

// Presses the command as a person would: by the key the command table gives
// it, where its button takes one, or by its button.
async function press(page, id, argument) {
  const control = page.locator(`[data-command="${id}"]`).first();
  assert.equal(await control.count(), 1, `the page has no command ${id}`);
  if (argument !== undefined) {
    const asks = control.locator("xpath=ancestor::*[contains(@class, 'ask')][1]//input");
    assert.equal(await asks.count(), 1, `${id} asks for no number`);
    await asks.fill(String(argument));
  }
  const key = await control.getAttribute("aria-keyshortcuts");
  if (key) await page.keyboard.press(key === "Esc" ? "Escape" : key);
  else await control.click();
}

// What the page asks while a command runs, until the command is done.
function waitForPage(page, before) {
  return page
    .waitForFunction((done) => {
      if (Number(document.body.dataset.commandsDone ?? 0) > done) return "done";
      if (!document.getElementById("question").hidden) return "question";
      if (!document.getElementById("name-question").hidden) return "name";
      return false;
    }, before)
    .then((handle) => handle.jsonValue());
}

// Gives the step's command and answers what the page asks; what it asked,
// and the downloads it made.
async function giveCommand(page, step) {
  let chosen = false;
  const downloads = [];
  const onChooser = async (chooser) => {
    chosen = true;
    await chooser.setFiles(step.file === undefined ? [] : join(folder, step.file));
  };
  const onDownload = (download) => downloads.push(download);
  page.on("filechooser", onChooser);
  page.on("download", onDownload);
  const shown = { asked: "" };
  try {
    const before = await commandsDone(page);
    await press(page, step.command, step.argument);
    let named = false;
    for (let state = await waitForPage(page, before); state !== "done"; state = await waitForPage(page, before)) {
      if (state === "question") {
        assert.equal(shown.asked, "", `${step.command} asked twice`);
        shown.asked = await page.locator("#question-text").textContent();
        assert.ok(step.answer, `${step.command} asked "${shown.asked}" with no answer given`);
        await page.locator(`#question-${step.answer}`).click();
      } else {
        assert.ok(step.file && !named, `${step.command} asked for a name with none given`);
        named = true;
        await page.locator("#name-question-input").fill(step.file);
        await page.locator("#name-question-ok").click();
      }
    }
    assert.ok(!chosen || step.file !== undefined, `${step.command} wanted a file with none given`);
    if (step.file !== undefined && !chosen) {
      for (let wait = 0; downloads.length === 0 && wait < 100; ++wait) await page.waitForTimeout(50);
      assert.equal(downloads.length, 1, `${step.command} saved nothing`);
      const [download] = downloads;
      assert.equal(download.suggestedFilename(), step.file, `${step.command} saved under another name`);
      const bytes = readFileSync(await download.path());
      assert.deepEqual(programOf(step.file, bytes), await programBytes(page), `${step.command} saved another program`);
    }
  } finally {
    page.off("filechooser", onChooser);
    page.off("download", onDownload);
  }
  return shown;
}

// The page dies and comes back: a reload, with its storage kept, and the
// offer of the kept work answered.
async function reopen(page, answer) {
  await page.reload();
  await page.waitForSelector("body.ready");
  const offer = page.locator("#recovery");
  if (await offer.isVisible()) await page.locator(`#recovery-${answer}`).click();
  else assert.notEqual(answer, "yes", "no work was offered back");
}

async function check(page, expect, shown, where) {
  for (const key of Object.keys(expect)) assert.ok(EXPECT_KEYS.has(key), `${where}: what is ${key}?`);
  for (const [box, text] of Object.entries(expect.boxes ?? {})) {
    assert.equal(await boxAt(page, box).inputValue(), text, `${where}: box ${box}`);
  }
  if (expect.caption !== undefined) {
    assert.equal(await page.locator("#caption").textContent(), expect.caption, `${where}: caption`);
    assert.equal(await page.title(), expect.caption, `${where}: title`);
  }
  if (expect.asked !== undefined) assert.equal(shown.asked, expect.asked, `${where}: asked`);
  if (expect.cycle !== undefined) {
    const cycle = /\d+/.exec(await page.locator("#cycle").textContent());
    assert.equal(Number(cycle?.[0]), expect.cycle, `${where}: cycle`);
  }
  if (expect.typed !== undefined) {
    assert.equal(await page.locator("#typed-note").isVisible(), expect.typed, `${where}: typed note`);
  }
  if (expect.note !== undefined) {
    const said = (await page.locator("#explanation").textContent()) ?? "";
    assert.ok(said.includes(expect.note), `${where}: the status says ${said}`);
  }
}

for (const scenario of scenarios) {
  test(scenario.name, { timeout: 60_000 }, async () => {
    const page = await openPage();
    try {
      for (const [index, step] of scenario.steps.entries()) {
        const where = `step ${index + 1}`;
        for (const key of Object.keys(step)) assert.ok(STEP_KEYS.has(key), `${where}: what is ${key}?`);
        let shown = { asked: "" };
        if (step.type) await boxAt(page, step.type[0]).fill(step.type[1]);
        else if (step.command) shown = await giveCommand(page, step);
        else if (step.reopen) await reopen(page, step.reopen);
        else assert.fail(`${where} does nothing`);
        await check(page, step.expect ?? {}, shown, where);
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await page.context().close();
    }
  });
}
