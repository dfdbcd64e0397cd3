// How fast the built page answers in Debian's chromium: from navigation to
// a bench that takes keys, and from a press of F7 to the frame that shows
// the cycle, with the panels closed and beside it with the history, the
// picture and the timing panel open, each alone, the history with the
// picture, and all three. Serve the page first (./run web) and give its
// address; give two or more (a build before a change and one after, each
// served on a port of its own) to have them measured in turns side by side:
//   node bench/page_speed.mjs [http://127.0.0.1:8080/ …]
//
// F7 is held, the cursor in a box: each press after the first comes as a
// repeat, sent just after the frame of the one before, and gives three
// figures:
// - wall: from the keydown to the end of the frame after it, the idle wait
//   for that frame's vsync included (about one frame interval at best);
// - busy: the main thread's work for the press alone, from chromium's
//   trace: the task of the keydown (the handler, the C++ behind it, and
//   what the browser does for a key in a box) to the end of the frame that
//   shows it (the panels' drawing at that frame, style, layout, paint), and
//   any task between them; the trace costs a little of its own;
// - missed: whether that frame began more than one frame interval after
//   the keydown's task (a frame went by without the press in it) or took
//   longer than an interval (the one after it came late).
// The frame interval is the median gap between the page's own frames.
// CASES="panels closed,history and picture" measures only the rows named
// (each with its "in view"); TURNS and PRESSES set the turns and the
// presses of each.
import { createRequire } from "node:module";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const addresses = process.argv.length > 2 ? process.argv.slice(2) : ["http://127.0.0.1:8080/"];
const turns = Number(process.env.TURNS ?? 3);
const pressesPerTurn = Number(process.env.PRESSES ?? 80);

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});

async function openPage(address) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector("body.ready");
  return { context, page, loaded: await page.evaluate(() => performance.now()) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

for (const address of addresses) {
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const { context, loaded } = await openPage(address);
    loads.push(loaded);
    await context.close();
  }
  console.log(`${address}: loaded to a bench that takes keys, median ${median(loads).toFixed(0)} ms of 5 loads`);
}

// A capture listener on the window runs before any of the page's; a frame
// callback asked for at the press runs before the panels' own, and a
// message posted from it runs once the frame is drawn.
function listen() {
  window.presses = [];
  window.frameGaps = [];
  let last = 0;
  const everyFrame = (time) => {
    if (last) window.frameGaps.push(time - last);
    last = time;
    if (window.frameGaps.length < 120) requestAnimationFrame(everyFrame);
  };
  requestAnimationFrame(everyFrame);
  let press;
  addEventListener(
    "keydown",
    () => {
      const pressed = performance.now();
      press = { pressed };
      const thisPress = press;
      requestAnimationFrame(() => {
        const frameStart = performance.now();
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          const drawn = performance.now();
          thisPress.wall = drawn - pressed;
          window.presses.push(thisPress);
        };
        channel.port2.postMessage(0);
      });
    },
    { capture: true },
  );
}

// The main thread's tasks in a trace, and from them each keydown's busy
// time and whether its frame was missed.
function busyTimes(trace, interval) {
  const events = JSON.parse(trace.toString()).traceEvents;
  const keydowns = events.filter((e) => e.name === "EventDispatch" && e.args?.data?.type === "keydown");
  if (keydowns.length === 0) return [];
  const { pid, tid } = keydowns[0];
  const own = events.filter((e) => e.pid === pid && e.tid === tid && e.ph === "X");
  const tasks = own.filter((e) => e.name === "ThreadControllerImpl::RunTask").sort((a, b) => a.ts - b.ts);
  const paints = own.filter((e) => e.name === "Paint" || e.name === "Layerize");
  const holding = (event) => tasks.find((task) => task.ts <= event.ts && event.ts < task.ts + task.dur);
  const frames = new Set(paints.map(holding));
  return keydowns.map((keydown) => {
    const start = holding(keydown);
    const frame = tasks.find((task) => task.ts > start.ts && frames.has(task));
    if (!frame) return { busy: NaN, missed: true };
    const busy = tasks.filter((task) => task.ts >= start.ts && task.ts <= frame.ts).reduce((sum, task) => sum + task.dur, 0);
    const late = frame.ts - start.ts > interval * 1000 || frame.dur > interval * 1000;
    return { busy: busy / 1000, missed: late };
  });
}

async function pressTimes(page, presses, panel) {
  await page.evaluate(listen);
  await page.waitForFunction(() => window.frameGaps.length >= 120, null, { polling: 200 });
  const interval = await page.evaluate(() => window.frameGaps.sort((a, b) => a - b)[60]);
  await page.locator("input[data-box]").first().focus();
  // The panel opened last in view, as for a student who watches it; the
  // cursor stays in its box.
  if (panel) await page.locator(panel).evaluate((element) => element.scrollIntoView({ block: "start" }));
  await browser.startTracing(page, { categories: ["toplevel", "devtools.timeline"] });
  // One press at a time: a press waits for the frame of the one before.
  for (let press = 1; press <= presses; ++press) {
    await page.keyboard.down("F7");
    await page.waitForFunction((count) => window.presses.length === count, press, { polling: "raf" });
  }
  const busy = busyTimes(await browser.stopTracing(), interval);
  await page.keyboard.up("F7");
  const walls = await page.evaluate(() => window.presses.map((press) => press.wall));
  return walls.map((wall, i) => ({ wall, ...(busy[i] ?? { busy: NaN, missed: true }) }));
}

const history = { open: (page) => page.locator("#history-panel > summary").click(), shown: "#history-panel" };
const picture = { open: (page) => page.locator('[data-command="datapath"]').click(), shown: "#datapath-panel" };
const timing = { open: (page) => page.locator('[data-command="timing"]').click(), shown: "#timing-panel" };
// Each row with its panels open below the bench, off the screen, and again
// with the one opened last scrolled to.
const panels = {
  "panels closed": [],
  "history open": [history],
  "picture shown": [picture],
  "history and picture": [history, picture],
  "timing panel open": [timing],
  "all three": [history, picture, timing],
};

const only = process.env.CASES?.split(",").map((name) => name.trim());

function* cases() {
  for (const [name, opens] of Object.entries(panels)) {
    if (only && !only.includes(name)) continue;
    yield [name, opens];
    if (opens.length > 0) yield [`${name}, in view`, opens];
  }
}

// Each case's presses from every turn, by address.
const measured = new Map(addresses.map((address) => [address, new Map()]));
for (let turn = 0; turn < turns; ++turn) {
  for (const [name, opens] of cases()) {
    for (const address of addresses) {
      const { context, page } = await openPage(address);
      for (const { open } of opens) await open(page);
      const presses = await pressTimes(page, pressesPerTurn, name.endsWith(", in view") ? opens.at(-1).shown : "");
      const byCase = measured.get(address);
      if (!byCase.has(name)) byCase.set(name, []);
      byCase.get(name).push(...presses);
      await context.close();
    }
  }
}
await browser.close();

function figures(presses) {
  const at = (key, share) => {
    const values = presses.map((press) => press[key]).sort((a, b) => a - b);
    return values[Math.min(values.length - 1, Math.floor(share * values.length))];
  };
  return {
    wall: [at("wall", 0.5), at("wall", 0.95)],
    busy: [at("busy", 0.5), at("busy", 0.95)],
    missed: presses.filter((press) => press.missed).length,
    count: presses.length,
  };
}

const ms = ([middle, high]) => `${middle.toFixed(1)} / ${high.toFixed(1)} ms`;
console.log("F7 to its frame, median / 95th percentile:");
for (const [name] of cases()) {
  for (const address of addresses) {
    const mine = figures(measured.get(address).get(name));
    const closedPresses = measured.get(address).get("panels closed");
    const first = figures(measured.get(addresses[0]).get(name));
    const side = address === addresses[0] ? "" : `, busy median ${(mine.busy[0] / first.busy[0]).toFixed(2)}× the first`;
    const ratio =
      name === "panels closed" || !closedPresses
        ? ""
        : `, busy median ${(mine.busy[0] / figures(closedPresses).busy[0]).toFixed(1)}× closed`;
    console.log(
      `  ${name}${addresses.length > 1 ? ` (${address})` : ""}: wall ${ms(mine.wall)}, busy ${ms(mine.busy)}, ` +
        `missed ${mine.missed} of ${mine.count} frames${ratio}${side}`,
    );
  }
}
