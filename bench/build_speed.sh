#!/usr/bin/env bash
# The same core as each build makes it, side by side: the core's own loop
# (bench/speed/cycles_per_second.cpp) from g++ with the release build's flags
# (the bench preset), from clang++ with lld (bench-clang) and from emscripten
# under node (wasm); then zelmar-run --steps 100000000 on a 32-bit counter that
# never repeats (bench/speed/wide_counter.zmt) from g++ and from clang++. Run in
# turns, so that all meet the same load on the machine; each turn's figures
# are taken over that turn's fastest, and the median of the turns is given
# with the lowest and the highest; then each build's best over all turns
# against the best build's, as a busy machine slows a turn now and then.
#   bench/build_speed.sh [TURNS]   (default 7; configures what is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
turns=${1:-7}
scripts/ensure-packages clang lld emscripten nodejs
for preset in bench bench-clang wasm; do
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
done
cmake --build --preset bench --target cycles_per_second zelmar-run >/dev/null
cmake --build --preset bench-clang --target cycles_per_second zelmar-run >/dev/null
cmake --build --preset wasm --target cycles_per_second >/dev/null

loops=(build/bench/bench/speed/cycles_per_second
  build/bench-clang/bench/speed/cycles_per_second
  "node --no-experimental-fetch build/wasm/bench/speed/cycles_per_second.js")
loop_names=("g++" "clang++" "WebAssembly (node)")
runners=(build/bench/cli/zelmar-run build/bench-clang/cli/zelmar-run)
runner_names=("g++" "clang++")
counter=bench/speed/wide_counter.zmt

seconds_of() {
  local begin end
  begin=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v b="$begin" -v e="$end" 'BEGIN { print e - b }'
}

# Lines "build figure" of every turn, the turn's number first.
loop_figures=$(mktemp)
runner_figures=$(mktemp)
trap 'rm -f "$loop_figures" "$runner_figures"' EXIT
for ((turn = 0; turn < turns; ++turn)); do
  # Each turn starts with another build, so that none always runs first.
  for ((k = 0; k < ${#loops[@]}; ++k)); do
    i=$(((k + turn) % ${#loops[@]}))
    echo "$turn $i $(${loops[$i]} 1 | cut -d' ' -f1)" >>"$loop_figures"
  done
  for ((k = 0; k < ${#runners[@]}; ++k)); do
    i=$(((k + turn) % ${#runners[@]}))
    echo "$turn $i $(seconds_of "${runners[$i]}" --steps 100000000 "$counter")" >>"$runner_figures"
  done
done

# The median, lowest and highest of n ratios.
report='function report(ratio, n,   a, b, x, median) {
  for (a = 1; a <= n; ++a)
    for (b = a + 1; b <= n; ++b)
      if (ratio[b] < ratio[a]) { x = ratio[a]; ratio[a] = ratio[b]; ratio[b] = x }
  median = n % 2 ? ratio[(n + 1) / 2] : (ratio[n / 2] + ratio[n / 2 + 1]) / 2
  printf "%.2f (%.2f-%.2f)", median, ratio[1], ratio[n]
}'

# Each build's figure over the turn's best (the highest rate, or the
# lowest time), and its best over all turns against the best build's.
summary() {
  local figures=$1 higher_is_better=$2
  shift 2
  local names=("$@")
  for ((i = 0; i < ${#names[@]}; ++i)); do
    printf '  %-20s' "${names[$i]}"
    awk -v build="$i" -v high="$higher_is_better" "$report"'
      function better(a, b) { return b == "" || (high ? a > b : a < b) }
      { value[$1, $2] = $3; turns[$1] = 1; if (better($3, own[$2])) own[$2] = $3; if (better($3, all)) all = $3 }
      END {
        n = 0
        for (t in turns) {
          best = ""
          for (key in value) {
            split(key, part, SUBSEP)
            if (part[1] == t && better(value[key], best)) best = value[key]
          }
          ratio[++n] = high ? value[t, build] / best : best / value[t, build]
        }
        report(ratio, n)
        printf ", best %.2f\n", high ? own[build] / all : all / own[build]
      }' "$figures"
  done
}

echo "RunCycles, cycles a second over the turn's fastest build ($turns turns; median (lowest-highest), best over best):"
summary "$loop_figures" 1 "${loop_names[@]}"
echo "zelmar-run --steps 100000000 on $counter, speed over the turn's fastest:"
summary "$runner_figures" 0 "${runner_names[@]}"
printf '%-22s' "WebAssembly over g++:"
awk "$report"'
  { rate[$1, $2] = $3; turns[$1] = 1 }
  END { n = 0; for (t in turns) ratio[++n] = rate[t, 2] / rate[t, 0]; report(ratio, n); print "" }' "$loop_figures"
