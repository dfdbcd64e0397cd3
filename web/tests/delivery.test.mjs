// How the page reaches a student and stays: each file compressed and with
// the Cache-Control that keeps no file of an older build, one build at a
// time with a new one offered, opening from its cache on a network that
// hangs or is down, and every tab's typed work kept apart.
//   node --test web/tests/delivery.test.mjs   (after scripts/build-web)
import { after, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { createServer, connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { address, browser, openPage, openTab, root, serveSite, site } from "./page_site.mjs";

// A copy of the built site, so that a flow can put another build in its place.
const live = mkdtempSync(join(tmpdir(), "zelmar-live-"));
cpSync(site, live, { recursive: true });
serveSite(live);
after(() => rmSync(live, { recursive: true, force: true }));

const box = (page, name) => page.getByRole("textbox", { name, exact: true });
const fileList = () => JSON.parse(readFileSync(join(site, "files.json"), "utf8"));

// The answer as it comes over the wire: status, headers and raw bytes.
function fetchRaw(url, encodings) {
  return new Promise((resolve, reject) => {
    get(url, { headers: { "Accept-Encoding": encodings } }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

const decoded = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };

test("each file comes compressed as the browser asks, as its own type, asked again unless named by its content", async () => {
  const names = Object.keys(fileList().files);
  const wasm = names.find((name) => name.endsWith(".wasm"));
  const glue = names.find((name) => /^zelmar_page\..*\.js$/.test(name));
  assert.match(wasm, /^zelmar_page\.[0-9a-f]{16}\.wasm$/);
  const cases = [
    ["", "index.html", "text/html", "no-cache"],
    ["sw.js", "sw.js", "javascript", "no-cache"],
    ["files.json", "files.json", "application/json", "no-cache"],
    ["main.js", "main.js", "javascript", "no-cache"],
    [glue, glue, "javascript", "immutable"],
    [wasm, wasm, "application/wasm", "immutable"],
  ];
  for (const [path, file, type, caching] of cases) {
    const bytes = readFileSync(join(live, file));
    for (const [asked, sent] of [
      ["gzip, deflate, br", "br"],
      ["gzip", "gzip"],
      ["identity", undefined],
    ]) {
      const { headers, body } = await fetchRaw(`${address}${path}`, asked);
      const where = `${path || "/"} for ${asked}`;
      assert.equal(headers["content-encoding"], sent, where);
      assert.ok(headers["content-type"].includes(type), `${where}: ${headers["content-type"]}`);
      assert.ok(headers["cache-control"].includes(caching), `${where}: ${headers["cache-control"]}`);
      assert.deepEqual(decoded[sent](body), bytes, where);
      if (sent) assert.ok(body.length < bytes.length, `${where}: ${body.length} of ${bytes.length} bytes`);
    }
  }
});

test("the bench is compiled while it downloads, not after", async () => {
  const context = await browser.newContext({ serviceWorkers: "block" });
  try {
    const page = await context.newPage();
    const said = [];
    page.on("console", (message) => said.push(message.text()));
    await page.goto(address);
    await page.waitForSelector("body.ready");
    assert.deepEqual(
      said.filter((text) => /wasm|WebAssembly/i.test(text)),
      [],
    );
  } finally {
    await context.close();
  }
});

test("the README gives a teacher the server configurations as they are kept and tested", () => {
  const readme = readFileSync(join(root, "README.md"), "utf8");
  for (const [server, language] of [
    ["nginx", "nginx"],
    ["apache", "apache"],
  ]) {
    const config = readFileSync(join(root, "web", "servers", `${server}.conf`), "utf8");
    assert.ok(readme.includes("```" + language + "\n" + config + "```"), `the README's ${server} configuration is not ${server}.conf`);
  }
});

// Once the service worker has kept the page and took it over.
async function keptByWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
}

test("a tab's work is never offered while the tab is open, and is offered once it is closed", async () => {
  const context = await browser.newContext({ serviceWorkers: "block" });
  try {
    const first = await openTab(context);
    await box(first, "Строка 3, поле CA").fill("5");
    const second = await openTab(context);
    assert.ok(await second.locator("#recovery").isHidden(), "the open tab's work was offered");
    await box(second, "РОН 7").fill("12");
    await first.close();
    const third = await openTab(context);
    assert.ok(await third.locator("#recovery").isVisible(), "the closed tab's work was not offered");
    await third.locator("#recovery-yes").click();
    assert.equal(await box(third, "Строка 3, поле CA").inputValue(), "5");
    assert.equal(await box(third, "РОН 7").inputValue(), "0", "another tab's work came along");
    // The second tab's work stayed while it was open, and only its.
    await second.close();
    const fourth = await openTab(context);
    await fourth.locator("#recovery").waitFor();
    await fourth.locator("#recovery-no").click();
    assert.equal(await box(fourth, "РОН 7").inputValue(), "0");
    const fifth = await openTab(context);
    assert.ok(await fifth.locator("#recovery").isHidden(), "declined work, or the open third tab's, was offered");
    assert.equal(await box(third, "Строка 3, поле CA").inputValue(), "5");
    for (const page of [third, fourth, fifth]) assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

test("over plain HTTP from a server's own name, without a worker or Web Locks, the page runs and a reload offers the tab's work back", async () => {
  // The name leads to this machine; an origin that is not localhost and not
  // HTTPS is not a secure one.
  const plain = await chromium.launch({
    executablePath: process.env.ZELMAR_CHROMIUM ?? "/usr/bin/chromium",
    args: [`--host-resolver-rules=MAP school.test 127.0.0.1`, ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
  try {
    const page = await plain.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    await page.goto(address.replace("127.0.0.1", "school.test"));
    await page.waitForSelector("body.ready");
    assert.deepEqual(await page.evaluate(() => [isSecureContext, "locks" in navigator]), [false, false]);
    await box(page, "Строка 3, поле CA").fill("5");
    await page.reload();
    await page.waitForSelector("body.ready");
    await page.locator("#recovery-yes").click();
    assert.equal(await box(page, "Строка 3, поле CA").inputValue(), "5");
    assert.deepEqual(problems, []);
  } finally {
    await plain.close();
  }
});

// A TCP proxy in front of the site that passes, hangs (accepts and never
// answers) or is down (refuses).
async function proxy(target) {
  const backend = new URL(target);
  const sockets = new Set();
  let mode = "pass";
  const server = createServer((socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
    socket.on("error", () => undefined);
    if (mode === "hang") return;
    const upstream = connect(Number(backend.port), backend.hostname);
    upstream.on("error", () => socket.destroy());
    sockets.add(upstream);
    socket.pipe(upstream).pipe(socket);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const port = server.address().port;
  return {
    address: `http://127.0.0.1:${port}/`,
    set(next) {
      mode = next;
      for (const socket of sockets) socket.destroy();
      if (next === "down") server.close();
    },
    close() {
      this.set("down");
    },
  };
}

async function timedReload(page) {
  const start = Date.now();
  await page.reload({ waitUntil: "commit" });
  await page.waitForSelector("body.ready");
  return Date.now() - start;
}

test("the page opens from its cache within 3 s on a network that hangs, and at once on one that is down", async (t) => {
  const front = await proxy(address);
  const context = await browser.newContext({ serviceWorkers: "allow" });
  try {
    const page = await context.newPage();
    await page.goto(front.address);
    await page.waitForSelector("body.ready");
    await keptByWorker(page);
    await box(page, "Строка 3, поле CA").fill("5");
    front.set("hang");
    const hanging = await timedReload(page);
    front.set("down");
    const down = await timedReload(page);
    t.diagnostic(`opened in ${hanging} ms on a hanging network, ${down} ms on one that is down`);
    assert.ok(hanging < 3000, `${hanging} ms on a hanging network`);
    assert.ok(down < 3000, `${down} ms with the network down`);
    // It runs: the kept work comes back and a step is made.
    await page.locator("#recovery-yes").click();
    await page.keyboard.press("F7");
    assert.equal(await page.locator("#cycle").textContent(), "Цикл 1");
  } finally {
    await context.close();
    front.close();
  }
});

// Another build: the built site with a mark in its HTML and in its code,
// sealed anew.
function buildB() {
  const other = mkdtempSync(join(tmpdir(), "zelmar-build-b-"));
  cpSync(site, other, { recursive: true });
  const html = join(other, "index.html");
  writeFileSync(html, readFileSync(html, "utf8").replace("<head>", '<head>\n  <meta name="zelmar-build" content="B">'));
  writeFileSync(join(other, "main.js"), `${readFileSync(join(other, "main.js"), "utf8")}\ndocument.documentElement.dataset.build = "B";\n`);
  execFileSync("python3", [join(root, "scripts", "web-seal"), other], { stdio: "ignore" });
  return other;
}

// Replaces the served files by those of `folder`, as a teacher copying a
// new build over the old one does.
function putInPlace(folder) {
  for (const name of readdirSync(live)) rmSync(join(live, name), { recursive: true, force: true });
  cpSync(folder, live, { recursive: true });
}

const builds = (page) =>
  page.evaluate(() => ({
    html: document.querySelector('meta[name="zelmar-build"]')?.getAttribute("content") ?? "A",
    code: document.documentElement.dataset.build ?? "A",
  }));

test("a new build on the server is offered, never mixed with the old one, and taken with the typed work kept", async () => {
  const other = buildB();
  const page = await openPage({ serviceWorkers: "allow" });
  try {
    await keptByWorker(page);
    await box(page, "Строка 3, поле CA").fill("5");
    putInPlace(other);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
    const offer = page.getByRole("button", { name: "Доступна новая версия — обновить", exact: true });
    await offer.waitFor();
    // Until taken, the old build whole, HTML and code alike.
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.deepEqual(await builds(page), { html: "A", code: "A" });
    await page.locator("#recovery-yes").click();
    await offer.waitFor();
    await Promise.all([page.waitForEvent("framenavigated"), offer.click()]);
    await page.waitForSelector("body.ready");
    assert.deepEqual(await builds(page), { html: "B", code: "B" });
    assert.ok(await page.locator("#recovery").isHidden(), "the work was asked about");
    assert.equal(await box(page, "Строка 3, поле CA").inputValue(), "5");
    assert.ok(await offer.isHidden());
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
    putInPlace(site);
    rmSync(other, { recursive: true, force: true });
  }
});
