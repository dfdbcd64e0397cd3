// Links in Debian's chromium: a link the runner makes opens the bench at
// its cycle, a link that cannot be opened changes nothing, the page's own
// link is the runner's, and the lecture page's bench stays out of the host
// page's way until it is clicked and opens the full page as it is.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { address, commandsDone, openPage, root, runner, serveSite } from "./page_site.mjs";

serveSite();

const countAndCall = join(root, "examples", "count-and-call.rom");
const fixture = readFileSync(join(root, "tests", "links", "first-version.link"), "utf8").trim();
const button = (page, name) => page.getByRole("button", { name, exact: true });

function runnerLink(settings, steps, options = []) {
  const settingArguments = settings.flatMap((setting) => ["--set", setting]);
  return String(
    execFileSync(runner, ["--link", "--link-page", address, "--steps", String(steps), ...settingArguments, ...options,
      countAndCall]),
  ).trim();
}

// Every register box as the runner prints the state after the link's run.
function runnerValues(link) {
  const { cycle, row, ...state } = JSON.parse(String(execFileSync(runner, ["--json", "--from-link", link])).trim());
  return { cycle, state };
}

// The values of every box, in box order.
const boxValues = (frame) =>
  frame.$$eval("input[data-box]", (inputs) =>
    inputs.sort((a, b) => Number(a.dataset.box) - Number(b.dataset.box)).map((input) => input.value),
  );

async function shownRegisters(frame) {
  const values = await boxValues(frame);
  const at = (box) => Number(values[box]);
  return {
    PC: at(128 + 4 + 16 + 1),
    SP: at(128 + 4 + 16),
    Stack: values.slice(128, 132).map(Number),
    RON: values.slice(132, 148).map(Number),
  };
}

async function waitForCommand(page, action) {
  const done = await commandsDone(page);
  await action();
  await page.waitForFunction((before) => Number(document.body.dataset.commandsDone ?? 0) > before, done);
}

test("a link the runner made opens the bench at its cycle, the first version's link too", async () => {
  for (const link of [runnerLink(["RON1=5", "Stack3=0x2A"], 6), `${address}#${fixture}`]) {
    const page = await openPage({}, link.slice(address.length));
    const { cycle, state } = runnerValues(link);
    assert.match(await page.locator("#cycle").textContent(), new RegExp(`\\b${cycle}\\b`));
    assert.deepEqual(await shownRegisters(page), { PC: state.PC, SP: state.SP, Stack: state.Stack, RON: state.RON });
    assert.equal(await page.locator("#problem").textContent(), "");
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }
});

test("the page's own link of a bench is the runner's, and opens the same bench in another page", async () => {
  const link = runnerLink(["RON1=2"], 3);
  const page = await openPage({}, link.slice(address.length));
  await waitForCommand(page, () => button(page, "Поделиться ссылкой").click());
  const dialog = page.locator("#share-dialog");
  await dialog.getByLabel("С точками останова").uncheck();
  assert.equal(await page.locator("#link-address").inputValue(), link);
  await page.keyboard.press("Escape");
  await page.locator(".row-number").nth(4).click();
  await page.keyboard.press("F7");
  await waitForCommand(page, () => button(page, "Поделиться ссылкой").click());
  const shared = await page.locator("#link-address").inputValue();
  assert.notEqual(shared, link);
  const opened = await openPage({}, shared.slice(address.length));
  assert.deepEqual(await boxValues(opened), await boxValues(page));
  assert.equal(await opened.locator("#cycle").textContent(), await page.locator("#cycle").textContent());
  assert.equal(await opened.locator(".row-number.breakpoint").count(), 1);
  assert.match(await page.locator("#link-embed").inputValue(), /^<iframe src="http:\/\/127\.0\.0\.1:\d+\/embed\.html#z1\./);
  for (const each of [page, opened]) await each.context().close();
});

test("a damaged or foreign link says so and changes nothing; a good one asks first as Open does", async () => {
  const page = await openPage();
  const firstBox = page.locator('input[data-box="0"]');
  await firstBox.fill("9");
  await page.keyboard.press("F5");
  const before = await boxValues(page);
  const good = runnerLink([], 2);
  const cases = [
    [`${good.slice(0, -6)}`, /повреждена/],
    [`${address}#${fixture.replace("z1.", "z7.")}`, /более новой версией/],
    [`${address}#chapter-2`, /не ссылка/],
  ];
  for (const [link, says] of cases) {
    await waitForCommand(page, () => page.evaluate((hash) => (location.hash = hash), new URL(link).hash));
    assert.match(await page.locator("#problem").textContent(), says, link);
    assert.deepEqual(await boxValues(page), before, link);
    assert.equal(await page.locator("#question").isHidden(), true, link);
  }
  await page.evaluate((hash) => (location.hash = hash), new URL(good).hash);
  await page.locator("#question").waitFor();
  await waitForCommand(page, () => button(page, "Отмена").click());
  assert.deepEqual(await boxValues(page), before);
  await page.evaluate(() => (location.hash = ""));
  await page.evaluate((hash) => (location.hash = hash), new URL(good).hash);
  await waitForCommand(page, () => button(page, "Нет").click());
  assert.match(await page.locator("#cycle").textContent(), /\b2\b/);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("Открыть ссылку takes a pasted link, and a pasted damaged one changes nothing", async () => {
  const page = await openPage();
  const before = await boxValues(page);
  const good = runnerLink(["RON2=7"], 4);
  for (const [pasted, cycle] of [[good.slice(0, -3), null], [good, 4]]) {
    await waitForCommand(page, async () => {
      await button(page, "Открыть ссылку").click();
      await page.locator("#name-question-input").fill(pasted);
      await page.keyboard.press("Enter");
    });
    if (cycle === null) {
      assert.match(await page.locator("#problem").textContent(), /повреждена/);
      assert.deepEqual(await boxValues(page), before);
    } else {
      assert.match(await page.locator("#cycle").textContent(), new RegExp(`\\b${cycle}\\b`));
      assert.deepEqual(await shownRegisters(page), (({ PC, SP, Stack, RON }) => ({ PC, SP, Stack, RON }))(runnerValues(good).state));
    }
  }
  await page.context().close();
});

test("the lecture page's bench leaves the host page its keys and focus until clicked, and opens in the bench as it is", async () => {
  const link = runnerLink(["RON1=3"], 1, ["--link-panel", "datapath"]);
  const embed = `${address}embed.html${new URL(link).hash}`;
  // The host is a course page of another site, as a learning system's is.
  const host = createServer((request, response) => {
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.end(`<!doctype html><title>Лекция 3</title><input id="notes" autofocus>
      <iframe id="bench" src="${embed}" width="480" height="360"></iframe>`);
  });
  await new Promise((resolve) => host.listen(0, "127.0.0.1", resolve));
  const site = await openPage();
  const page = await site.context().newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  await page.goto(`http://127.0.0.1:${host.address().port}/lecture.html`);
  const frame = page.frameLocator("#bench");
  const inner = await (await page.locator("#bench").elementHandle()).contentFrame();
  await inner.waitForSelector("body.ready");
  await page.locator("#notes").focus();
  const cycleBefore = await frame.locator("#cycle").textContent();
  await page.keyboard.press("F7");
  await page.keyboard.type("ab");
  assert.equal(await page.locator("#notes").inputValue(), "ab");
  assert.equal(await frame.locator("#cycle").textContent(), cycleBefore);
  assert.equal(await page.evaluate(() => document.activeElement.id), "notes");
  // Read-only as the link said, with the picture it asked for.
  assert.equal(await frame.locator('input[data-box="0"]').getAttribute("readonly"), "");
  assert.equal(await frame.locator("#datapath-panel").isVisible(), true);

  await frame.locator("#cycle").click();
  await page.keyboard.press("F7");
  await page.keyboard.press("F7");
  assert.notEqual(await frame.locator("#cycle").textContent(), cycleBefore);
  const embedded = await inner.$$eval("input[data-box]", (inputs) => inputs.map((input) => input.value));
  const [full] = await Promise.all([page.context().waitForEvent("page"), frame.getByRole("button", { name: "Открыть в стенде" }).click()]);
  await full.waitForSelector("body.ready");
  assert.ok(full.url().startsWith(`${address}#z1.`), full.url());
  assert.deepEqual(await full.$$eval("input[data-box]", (inputs) => inputs.map((input) => input.value)), embedded);
  assert.equal(await full.locator("#cycle").textContent(), await frame.locator("#cycle").textContent());
  assert.equal(await full.locator("#datapath-panel").isVisible(), true);
  // No recovery copy of its own.
  assert.deepEqual(await inner.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith("zelmar.work"))), []);
  assert.deepEqual(page.problems, []);
  await page.context().close();
  host.close();
});
