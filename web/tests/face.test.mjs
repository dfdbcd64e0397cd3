// The page's face in Debian's chromium: still while it loads, usable with
// thumbs on a 360 × 740 touch phone, and free of what axe-core finds, in
// each state a student meets, light and dark.
//   node --test web/tests/face.test.mjs   (after scripts/build-web)
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { address, commandsDone, openPage, programBytes, root, runner, serveSite } from "./page_site.mjs";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const courseFolder = join(root, "course");
const firstAssignment = join(courseFolder, readdirSync(courseFolder).sort()[0]);
const phone = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

serveSite();

async function commandDone(page, action) {
  const done = await commandsDone(page);
  await action();
  await page.waitForFunction((before) => Number(document.body.dataset.commandsDone ?? 0) > before, done);
}

async function violations(page) {
  await page.addScriptTag({ path: axeSource });
  const result = await page.evaluate(() => globalThis.axe.run());
  return result.violations.map((v) => `${v.id} ×${v.nodes.length}: ${v.nodes[0].target.join(" ")}`);
}

// The states a student meets, each reached from the one before.
const states = {
  "at the start": async () => {},
  "with the course": async (page) => {
    await page.waitForSelector("#course-menu[data-loaded]");
    await page.locator("#course-button").click();
    await commandDone(page, () => page.locator("#course-list button").first().click());
  },
  "with the history": async (page) => {
    await page.locator("#history-panel > summary").click();
    for (let i = 0; i < 3; ++i) await commandDone(page, () => page.keyboard.press("F7"));
  },
  "with the picture": async (page) => commandDone(page, () => page.locator('[data-command="datapath"]').click()),
  "with the timing diagram": async (page) => {
    await commandDone(page, () => page.locator('[data-command="timing"]').click());
    await page.locator("#timing canvas").waitFor();
  },
  "with the help": async (page) => {
    await commandDone(page, () => page.keyboard.press("F1"));
    await page.locator("#help-dialog[open] h1, #help-dialog[open] h2").first().waitFor();
  },
  // The picture wider than a phone's screen scrolls in its frame, which the
  // keyboard reaches as well.
  "with the picture and the history on a phone": async (page) => {
    await page.keyboard.press("Escape");
    await page.setViewportSize({ width: 360, height: 740 });
    for (let i = 0; i < 2; ++i) await commandDone(page, () => page.keyboard.press("F7"));
  },
};

for (const colorScheme of ["light", "dark"]) {
  test(`axe-core finds nothing at the start, with the history, the course, the picture, the timing diagram and the help, and on a phone, ${colorScheme}`, async () => {
    const page = await openPage({ colorScheme });
    const found = {};
    for (const [state, reach] of Object.entries(states)) {
      await reach(page);
      const seen = await violations(page);
      if (seen.length > 0) found[state] = seen;
    }
    assert.deepEqual(found, {});
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
}

test("the bench has its captions and size before the WebAssembly arrives, takes no click until then, and nothing moves", async () => {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.ZELMAR_CHROMIUM ?? "/usr/bin/chromium",
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
  });
  try {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const held = await context.newPage();
    let release;
    const arrived = new Promise((resolve) => (release = resolve));
    await held.route(/zelmar_page[^/]*\.wasm$/, async (route) => {
      await arrived;
      await route.continue();
    });
    await held.addInitScript(() => {
      window.shifts = 0;
      new PerformanceObserver((list) => list.getEntries().forEach((entry) => (window.shifts += entry.value))).observe({
        type: "layout-shift",
        buffered: true,
      });
    });
    await held.goto(address);
    const execute = held.locator('[data-command="execute"]');
    await assert.doesNotReject(execute.waitFor());
    assert.match(await execute.textContent(), /^Выполнить команды/);
    const boxes = await held.locator("input[data-box]").count();
    assert.ok(boxes > 128);
    // Where the button lies on the page, however far the page is scrolled.
    const place = () =>
      execute.evaluate((button) => {
        const { left, top, width, height } = button.getBoundingClientRect();
        return { left: left + scrollX, top: top + scrollY, width, height };
      });
    const before = await place();
    await assert.rejects(execute.click({ timeout: 500 }));
    release();
    await held.waitForSelector("body.ready");
    await held.waitForTimeout(300);
    assert.deepEqual(await place(), before);
    assert.equal(await held.locator("input[data-box]").count(), boxes);
    assert.ok((await held.evaluate(() => window.shifts)) <= 0.02);
    await commandDone(held, () => execute.click());
    assert.equal(await held.locator("#cycle").textContent(), "Цикл 1");
  } finally {
    await browser.close();
  }
});

// A tap on what `locator` finds, counted.
function tapper(page) {
  const tap = async (locator) => {
    ++tap.count;
    await locator.tap();
  };
  tap.count = 0;
  return tap;
}

test("assignment 1 in the grid with thumbs on a 360 × 740 touch phone", async () => {
  const page = await openPage(phone);
  const tap = tapper(page);
  const view = page.viewportSize();

  // Nothing lies beside the screen, no key is hinted, and every target is a finger wide.
  assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= view.width);
  assert.equal(await page.locator("kbd").first().isVisible(), false);
  const small = await page.evaluate(() =>
    [...document.querySelectorAll("button, input, select, summary, a[href]")]
      .filter((target) => target.checkVisibility())
      .map((target) => [target.getBoundingClientRect(), target.id || target.dataset.command || target.textContent])
      .filter(([box]) => box.width < 24 || box.height < 24)
      .map(([, name]) => name),
  );
  assert.deepEqual(small, []);
  for (const run of await page.locator(".run-bar button").all()) {
    const box = await run.boundingBox();
    assert.ok(box.height >= 44 && box.y + box.height <= view.height, await run.textContent());
  }

  // Digits on the number keyboard, letters for a hexadecimal number.
  const first = page.locator("input[data-box]").first();
  assert.equal(await first.getAttribute("inputmode"), "numeric");
  await tap(page.getByRole("button", { name: "Буквы A–F" }));
  assert.equal(await first.evaluate((input) => input.inputMode), "text");
  await tap(page.getByRole("button", { name: "Буквы A–F" }));

  await page.waitForSelector("#course-menu[data-loaded]");
  await tap(page.locator("#course-button"));
  await commandDone(page, () => tap(page.locator("#course-list button").first()));

  // The solution's fields typed over the template's, each box a tap away.
  const solution = execFileSync(runner, ["--write-rom", "-", join(firstAssignment, "solution.zmt")]);
  const shown = await programBytes(page);
  for (let box = 0; box < 128; ++box) {
    if (shown[box] === solution[box]) continue;
    const input = page.locator(`input[data-box="${box}"]`);
    await tap(input);
    await page.keyboard.type(String(solution[box]));
  }
  assert.deepEqual(await programBytes(page), solution);

  // A step shows the row to come and the registers it changes together.
  await commandDone(page, () => tap(page.getByRole("button", { name: "Выполнить команды" })));
  const bar = await page.locator(".run-buttons").boundingBox();
  for (const part of [page.locator("#program tr.next"), page.locator(".registers")]) {
    const box = await part.boundingBox();
    assert.ok(box.y >= 0 && box.y + box.height <= bar.y, await part.getAttribute("class"));
  }

  await commandDone(page, () => tap(page.getByRole("button", { name: "Проверить", exact: true })));
  assert.match(await page.locator("#course-verdict").textContent(), /^Пройдено/);
  console.log(`assignment 1 on a phone: ${tap.count} taps`);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("Alt+F6 goes from part to part of the page and the skip link to the program", async () => {
  const page = await openPage();
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.className), "skip");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.closest("section")?.className), "program");
  const parts = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press("Alt+F6");
    parts.push(await page.evaluate(() => document.activeElement.closest("[data-landmark]")?.className));
  }
  assert.deepEqual(parts.slice(0, 3), ["side", "run-buttons", "region"]);
  await page.keyboard.press("Shift+Alt+F6");
  assert.equal(await page.evaluate(() => document.activeElement.closest("[data-landmark]")?.className), parts[3]);
  await page.context().close();
});

test("a step redraws only what changed in the picture and the history, and they end as drawn whole", async () => {
  const page = await openPage();
  await page.waitForSelector("#course-menu[data-loaded]");
  await page.locator("#course-button").click();
  await commandDone(page, () => page.locator("#course-list button").nth(2).click());
  await commandDone(page, () => page.locator('[data-command="datapath"]').click());
  await page.locator("#history-panel > summary").click();
  const picture = () => page.locator("#datapath svg").evaluate((svg) => svg.outerHTML);
  const history = () => page.locator("#history").evaluate((table) => table.outerHTML);
  const first = await page.locator("#datapath svg").elementHandle();
  for (let step = 0; step < 6; ++step) await commandDone(page, () => page.keyboard.press("F7"));
  await commandDone(page, () => page.keyboard.press("F6"));
  const stepped = [await picture(), await history()];
  assert.ok(await first.evaluate((svg) => svg.isConnected), "the picture was patched, not replaced");
  // "Подробно" on and off again draws the picture whole; the history is drawn whole when the page is new.
  await page.locator("#datapath-detailed").check();
  await page.locator("#datapath-detailed").uncheck();
  await page.evaluate(() => {
    const table = document.querySelector("#history");
    table.replaceChildren();
  });
  await page.locator("#history-panel > summary").click();
  await page.locator("#history-panel > summary").click();
  await page.locator("#history tbody tr").first().waitFor();
  assert.deepEqual([await picture(), await history()], stepped);
  await page.context().close();
});

test("a long run shows its cycle as it goes, a cycle beyond the last says where the run ended, and a box holds a 64-bit cycle", async () => {
  const page = await openPage();
  await page.locator("#steps").fill("2000000000");
  await page.keyboard.press("Control+F7");
  const cycles = new Set();
  for (let look = 0; look < 8; ++look) {
    await page.waitForTimeout(250);
    cycles.add(await page.locator("#cycle").textContent());
  }
  assert.ok(cycles.size >= 6, [...cycles].join(", "));
  await commandDone(page, () => page.keyboard.press("Escape"));
  const last = Number((await page.locator("#cycle").textContent()).replace(/\D/g, ""));

  // Twenty digits, the most a cycle has, and exactly a double.
  const widest = "10000000000000000000";
  await page.locator("#to-cycle").fill(widest);
  assert.ok(await page.locator("#to-cycle").evaluate((box) => box.scrollWidth <= box.clientWidth));
  await commandDone(page, () => page.keyboard.press("Control+G"));
  assert.equal(
    await page.locator("#explanation").textContent(),
    `Цикла ${widest} нет: выполнение закончилось на цикле ${last} — Выполнение остановлено на цикле ${last}`,
  );
  assert.equal(await page.locator("#cycle").textContent(), `Цикл ${last}`);
  await page.context().close();
});
