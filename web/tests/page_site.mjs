// The built page (build/web/site) served on a free port and Debian's
// chromium driving it, for the browser tests; each test opens the page in a
// fresh browser context, with its own storage. ZELMAR_WEB_SERVER=nginx
// serves it with Debian's nginx and the configuration a teacher is given
// (web/servers/nginx.conf), else web/serve.py serves it.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = join(root, "build", "web", "site");
// The native runner the page is held against.
export const runner =
  process.env.ZELMAR_RUN ??
  ["build/release/cli/zelmar-run", "build/asan/cli/zelmar-run"].map((path) => join(root, path)).find(existsSync);
export const nginxConfig = join(root, "web", "servers", "nginx.conf");

let server;
export let address;
export let browser;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// web/serve.py on `folder`; resolves to its address and a stop.
function servePython(folder) {
  const child = spawn("python3", [join(root, "web", "serve.py"), folder, "0"], {
    stdio: ["ignore", "pipe", "inherit"],
    env: { ...process.env, ZELMAR_WEB_QUIET: "1" },
  });
  return new Promise((resolve, reject) => {
    child.stdout.on("data", (data) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
      if (found) resolve({ address: found[0], stop: () => child.kill() });
    });
    child.on("exit", () => reject(new Error("the page server ended")));
  });
}

// The teacher's server block with its port and folder put in, once each.
function placed(config, port, folder) {
  let text = config;
  for (const [line, put] of [
    [/^ *listen 80;$/m, `    listen 127.0.0.1:${port};`],
    [/^ *listen \[::\]:80;$/m, ""],
    [/^ *root \/var\/www\/zelmar;$/m, `    root ${folder};`],
  ]) {
    if (!line.test(text)) throw new Error(`${nginxConfig} no longer has ${line}`);
    text = text.replace(line, put);
  }
  return text;
}

// Debian's nginx, as the user the tests run as, on a free port, with the
// teacher's configuration inside a frame of its own folders.
async function serveNginx(folder) {
  const port = await freePort();
  // Run by root, its workers would be nobody, who may not enter the tree the
  // site is in.
  const asRoot = process.getuid?.() === 0;
  const prefix = mkdtempSync(join(tmpdir(), "zelmar-nginx-"));
  for (const name of ["logs", "temp"]) mkdirSync(join(prefix, name));
  // Debian's modules-enabled/ name their modules from nginx's own prefix.
  symlinkSync("/usr/share/nginx/modules", join(prefix, "modules"));
  const temps = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"]
    .map((kind) => `  ${kind}_temp_path ${join(prefix, "temp", kind)};`)
    .join("\n");
  writeFileSync(
    join(prefix, "nginx.conf"),
    `daemon off;
${asRoot ? "user root;" : ""}
worker_processes 1;
pid ${join(prefix, "nginx.pid")};
error_log ${join(prefix, "logs", "error.log")};
include /etc/nginx/modules-enabled/*.conf;
events { worker_connections 256; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
${temps}
${placed(readFileSync(nginxConfig, "utf8"), port, folder)}
}
`,
  );
  const child = spawn(
    "nginx",
    ["-p", prefix, "-c", join(prefix, "nginx.conf"), "-e", join(prefix, "logs", "error.log")],
    { stdio: ["ignore", "inherit", "inherit"] },
  );
  const address = `http://127.0.0.1:${port}/`;
  const ended = new Promise((resolve) => child.on("exit", resolve));
  for (let tries = 0; ; ++tries) {
    const answered = await fetch(address).then(
      () => true,
      () => false,
    );
    if (answered) break;
    if (tries > 100 || child.exitCode !== null) {
      throw new Error(`nginx did not start: ${readFileSync(join(prefix, "logs", "error.log"), "utf8")}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    address,
    stop: async () => {
      child.kill("SIGQUIT");
      await ended;
      rmSync(prefix, { recursive: true, force: true });
    },
  };
}

// The site in `folder` served as the tests ask.
export function serveFolder(folder) {
  return process.env.ZELMAR_WEB_SERVER === "nginx" ? serveNginx(folder) : servePython(folder);
}

// Registers the start and end of the site and the browser with the test
// file that calls it.
export function serveSite(folder = site) {
  before(async () => {
    server = await serveFolder(folder);
    address = server.address;
    browser = await chromium.launch({
      executablePath: process.env.ZELMAR_CHROMIUM ?? "/usr/bin/chromium",
      args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
    });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
}

// The page, ready, in a context of its own, at `path` of the site (the
// page itself when none); `page.problems` gathers the errors it throws.
export async function openPage(options = {}, path = "") {
  const context = await browser.newContext({ serviceWorkers: "block", acceptDownloads: true, ...options });
  return openTab(context, path);
}

// The page, ready, in another tab of `context`, at `path` of the site.
export async function openTab(context, path = "") {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(address + path);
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
