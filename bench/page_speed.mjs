// How fast the built page answers in Debian's chromium: from navigation to
// a bench that takes keys, and from a press of F7 to the frame that shows
// the cycle (the handler, the C++ behind it, the style, layout and paint of
// that frame), with the panels closed and beside it with the history and
// the picture open, each alone and both, so that the ratios stand on a
// loaded machine. Serve the page first (./run web) and give its address:
//   node bench/page_speed.mjs [http://127.0.0.1:8080/]
import { createRequire } from "node:module";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const address = process.argv[2] ?? "http://127.0.0.1:8080/";
const presses = 200;

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});

async function openPage() {
  const context = await browser.newContext({ serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector("body.ready");
  return { context, page, loaded: await page.evaluate(() => performance.now()) };
}

const loads = [];
for (let i = 0; i < 5; ++i) {
  const { context, loaded } = await openPage();
  loads.push(loaded);
  await context.close();
}
loads.sort((a, b) => a - b);
console.log(`loaded to a bench that takes keys: median ${loads[2].toFixed(0)} ms of 5 loads`);

// The time from a key's press to the end of the frame after it: a message
// posted from the frame's animation callback runs once the frame is drawn.
async function pressTimes(page) {
  await page.evaluate(() => {
    window.pressTimes = [];
    document.addEventListener(
      "keydown",
      () => {
        const pressed = performance.now();
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => window.pressTimes.push(performance.now() - pressed);
          channel.port2.postMessage(0);
        });
      },
      { capture: true },
    );
  });
  await page.locator("input[data-box]").first().focus();
  // One press at a time: a press waits for the frame of the one before.
  for (let press = 1; press <= presses; ++press) {
    await page.keyboard.press("F7");
    await page.waitForFunction((count) => window.pressTimes.length === count, press, { polling: "raf" });
  }
  return (await page.evaluate(() => window.pressTimes)).sort((a, b) => a - b);
}

const panels = {
  "panels closed": async () => {},
  "history open": async (page) => page.locator("#history-panel > summary").click(),
  "picture shown": async (page) => page.locator('[data-command="datapath"]').click(),
  "history and picture": async (page) => {
    await page.locator("#history-panel > summary").click();
    await page.locator('[data-command="datapath"]').click();
  },
};
const medians = {};
for (const [name, open] of Object.entries(panels)) {
  const { context, page } = await openPage();
  await open(page);
  const times = await pressTimes(page);
  const at = (share) => times[Math.min(times.length - 1, Math.floor(share * times.length))];
  medians[name] = at(0.5);
  const ratio = name === "panels closed" ? "" : `, median ${(at(0.5) / medians["panels closed"]).toFixed(1)}× closed`;
  console.log(
    `F7 to its frame, ${name}: median ${at(0.5).toFixed(1)} ms, 95th percentile ${at(0.95).toFixed(1)} ms, ` +
      `slowest ${at(1).toFixed(1)} ms${ratio}`,
  );
  await context.close();
}
await browser.close();
