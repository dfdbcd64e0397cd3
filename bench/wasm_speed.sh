#!/usr/bin/env bash
# The core in WebAssembly under node against the same loop built natively,
# run in turns so that both meet the same load on the machine; then the
# page's size as a server that compresses sends it.
#   bench/wasm_speed.sh   (after cmake --build --preset bench and
#                          scripts/build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
cmake --build --preset wasm --target cycles_per_second >/dev/null
native=build/bench/bench/speed/cycles_per_second
wasm=build/wasm/bench/speed/cycles_per_second.js
best_native=0
best_wasm=0
for _ in 1 2 3 4 5; do
  n=$("$native" 1 | cut -d' ' -f1)
  w=$(node --no-experimental-fetch "$wasm" 1 | cut -d' ' -f1)
  ((n > best_native)) && best_native=$n
  ((w > best_wasm)) && best_wasm=$w
done
echo "native RunCycles:      $best_native cycles/s"
echo "WebAssembly (node):    $best_wasm cycles/s"
awk -v w="$best_wasm" -v n="$best_native" 'BEGIN { printf "ratio wasm/native:    %.2f\n", w / n }'

site=build/web/site
raw=$(find "$site" -type f ! -name '*.gz' ! -name '*.br' -printf '%s\n' | awk '{ s += $1 } END { print s }')
gzipped=$(find "$site" -type f ! -name '*.gz' ! -name '*.br' -exec sh -c 'gzip -9 -c "$1" | wc -c' _ {} \; | awk '{ s += $1 } END { print s }')
echo "page: $raw bytes, $gzipped bytes gzip -9 (every file of $site)"
