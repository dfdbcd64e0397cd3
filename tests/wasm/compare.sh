#!/usr/bin/env bash
# Runs example programs with the native zelmar-run and with the toolkit-free
# libraries built for WebAssembly (run_program.js under node), and fails,
# with a diff of the two states, unless both end in the same state. Then
# holds what a face shows of each run (the explanation of the last cycle and
# the check rows, in Russian and English) against the same driver built
# natively.
#   tests/wasm/compare.sh ZELMAR_RUN RUN_PROGRAM_JS RUN_PROGRAM
set -euo pipefail
if [[ $# -ne 3 ]]; then
  echo "usage: tests/wasm/compare.sh ZELMAR_RUN RUN_PROGRAM_JS RUN_PROGRAM" >&2
  exit 2
fi
runner=$(realpath "$1")
driver=$(realpath "$2")
native_driver=$(realpath "$3")
cd "$(dirname "$0")/../.."

# Steps, program and start values. 13 times 11 is done after 29 cycles; at
# 26 the product is half made, so every register that moves is checked. The
# long run makes zelmar-run skip whole turns of the loop, while the driver
# steps every cycle.
cases=(
  "30 examples/multiply.zmt --set RON1=13 --set PQ=11"
  "26 examples/multiply.zmt --set RON1=13 --set PQ=11"
  "8 examples/count-and-call.rom"
  "100000 examples/push-loop.zmt"
)

# emscripten 3.1.6's loader takes node's built-in fetch for a browser's and
# fails on a local file; without it, it reads the .wasm from the disk.
node_options=(--no-experimental-fetch)

failed=0
for case in "${cases[@]}"; do
  read -r steps program settings <<<"$case"
  read -ra start <<<"${settings:-}"
  what="$program --steps $steps${settings:+ $settings}"
  if ! native=$("$runner" --json --steps "$steps" "${start[@]}" "$program"); then
    echo "wasm: $what: zelmar-run failed" >&2
    failed=1
    continue
  fi
  native=${native##*$'\n'}  # the last state
  if [[ $native != "{\"cycle\":$steps,"* ]]; then
    echo "wasm: $what: zelmar-run printed no last state of cycle $steps: $native" >&2
    failed=1
    continue
  fi
  if ! wasm=$(node "${node_options[@]}" "$driver" --steps "$steps" "${start[@]}" "$program"); then
    echo "wasm: $what: the WebAssembly driver failed" >&2
    failed=1
    continue
  fi
  if [[ $wasm == "$native" ]]; then
    echo "wasm: $what: the same last state"
  else
    echo "wasm: $what: the last states differ" >&2
    diff --label zelmar-run --label run_program.js <(tr , '\n' <<<"$native") <(tr , '\n' <<<"$wasm") >&2 || true
    failed=1
  fi
  tests=${program%.*}.tests.toml
  words=(--words --test "$tests" --steps "$steps" "${start[@]}" "$program")
  if ! native_words=$("$native_driver" "${words[@]}") || ! wasm_words=$(node "${node_options[@]}" "$driver" "${words[@]}"); then
    echo "wasm: $what: a driver failed on the words" >&2
    failed=1
  elif [[ $native_words != "$wasm_words" ]]; then
    echo "wasm: $what: the words differ" >&2
    diff --label native --label run_program.js <(echo "$native_words") <(echo "$wasm_words") >&2 || true
    failed=1
  elif [[ $(grep -c . <<<"$wasm_words") -lt 4 ]]; then
    echo "wasm: $what: the driver printed no words" >&2
    failed=1
  else
    echo "wasm: $what: the same words"
  fi
done
exit "$failed"
