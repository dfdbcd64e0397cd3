// How fast the built page answers in Debian's chromium: from navigation to
// a bench that takes keys, and from a press of F7 to the frame that shows
// the cycle (the handler, the C++ behind it and the drawing). Serve the
// page first (./run web) and give its address:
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
const loads = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector("body.ready");
  loads.push(await page.evaluate(() => performance.now()));
  if (i < 4) await context.close();
  else {
    await page.evaluate(() => {
      window.pressTimes = [];
      document.addEventListener(
        "keydown",
        () => {
          const pressed = performance.now();
          requestAnimationFrame(() => window.pressTimes.push(performance.now() - pressed));
        },
        { capture: true },
      );
    });
    for (let press = 0; press < presses; ++press) await page.keyboard.press("F7");
    await page.waitForFunction((count) => window.pressTimes.length === count, presses);
    const times = (await page.evaluate(() => window.pressTimes)).sort((a, b) => a - b);
    const at = (share) => times[Math.min(times.length - 1, Math.floor(share * times.length))].toFixed(1);
    console.log(`F7 to its frame: median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, slowest ${at(1)} ms`);
  }
}
loads.sort((a, b) => a - b);
console.log(`loaded to a bench that takes keys: median ${loads[2].toFixed(0)} ms of 5 loads`);
await browser.close();
