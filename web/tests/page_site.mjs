// The built page (build/web/site) served on a free port and Debian's
// chromium driving it, for the browser tests; each test opens the page in a
// fresh browser context, with its own storage.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = join(root, "build", "web", "site");
// The native runner the page is held against.
export const runner =
  process.env.ZELMAR_RUN ??
  ["build/release/cli/zelmar-run", "build/asan/cli/zelmar-run"].map((path) => join(root, path)).find(existsSync);

let server;
export let address;
let browser;

// Registers the start and end of the site and the browser with the test
// file that calls it.
export function serveSite() {
  before(async () => {
    server = spawn("python3", [join(root, "web", "serve.py"), site, "0"], {
      stdio: ["ignore", "pipe", "inherit"],
      env: { ...process.env, ZELMAR_WEB_QUIET: "1" },
    });
    address = await new Promise((resolve, reject) => {
      server.stdout.on("data", (data) => {
        const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
        if (found) resolve(found[0]);
      });
      server.on("exit", () => reject(new Error("the page server ended")));
    });
    browser = await chromium.launch({
      executablePath: process.env.ZELMAR_CHROMIUM ?? "/usr/bin/chromium",
      args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
    });
  });
  after(async () => {
    await browser?.close();
    server?.kill();
  });
}

// The page, ready, in a context of its own; `page.problems` gathers the
// errors it throws.
export async function openPage(options = {}) {
  const context = await browser.newContext({ serviceWorkers: "block", acceptDownloads: true, ...options });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(address);
  await page.waitForSelector("body.ready");
  page.problems = problems;
  return page;
}

// How many commands the page has finished: each counts itself on the body
// when it ends, so that one that waits for a file or an answer can be
// waited for in turn.
export async function commandsDone(page) {
  return Number((await page.locator("body").getAttribute("data-commands-done")) ?? 0);
}

// The program boxes in byte order, as the bench's 128 bytes.
export async function programBytes(page) {
  const values = await page.$$eval("input[data-box]", (inputs) =>
    inputs.filter((input) => Number(input.dataset.box) < 128).map((input) => [Number(input.dataset.box), input.value]),
  );
  return Buffer.from(values.sort(([a], [b]) => a - b).map(([, value]) => Number(value)));
}

// Each flow {name, options, run(page)} as a test on a page of its own,
// which throws no error.
export function runFlows(flows) {
  for (const flow of flows) {
    test(flow.name, { timeout: 60_000 }, async () => {
      const page = await openPage(flow.options);
      try {
        await flow.run(page);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.context().close();
      }
    });
  }
}
