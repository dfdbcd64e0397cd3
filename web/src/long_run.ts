// A run of many cycles goes on between frames, with its progress and a way
// to stop it; the page is drawn again when it ends.

import { Bench, Outcome } from "./api.js";
import { byId } from "./dom.js";

export async function runLong(bench: Bench, start: Outcome, apply: (outcome: Outcome) => void): Promise<void> {
  apply(start);
  if (!bench.running()) return;
  const running = byId("running");
  const progress = byId<HTMLProgressElement>("progress");
  running.hidden = false;
  document.body.classList.add("busy");
  while (bench.running()) {
    await new Promise(requestAnimationFrame);
    const began = performance.now();
    let outcome: Outcome | undefined;
    while (bench.running() && performance.now() - began < 12) outcome = bench.continueRun(1 << 16);
    progress.value = bench.runProgress();
    if (outcome && !bench.running()) apply(outcome);
  }
  running.hidden = true;
  document.body.classList.remove("busy");
}

