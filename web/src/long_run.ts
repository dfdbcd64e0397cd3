// A run of many cycles goes on between frames, with its progress and a way
// to stop it; the counter and the boxes follow it several times a second,
// and the page is drawn whole when it ends.

import { Bench, Outcome } from "./api.js";
import { byId } from "./dom.js";

// The longest the counter and the boxes stay behind a run.
const FOLLOW_MILLISECONDS = 200;

export async function runLong(bench: Bench, start: Outcome, apply: (outcome: Outcome) => void): Promise<void> {
  apply(start);
  if (!bench.running()) return;
  const running = byId("running");
  const progress = byId<HTMLProgressElement>("progress");
  running.hidden = false;
  document.body.classList.add("busy");
  let drawn = performance.now();
  while (bench.running()) {
    await new Promise(requestAnimationFrame);
    const began = performance.now();
    let outcome: Outcome | undefined;
    while (bench.running() && performance.now() - began < 12) outcome = bench.continueRun(1 << 16);
    progress.value = bench.runProgress();
    if (outcome && (!bench.running() || began - drawn >= FOLLOW_MILLISECONDS)) {
      apply(outcome);
      drawn = began;
    }
  }
  running.hidden = true;
  document.body.classList.remove("busy");
}
