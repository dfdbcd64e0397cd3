#!/usr/bin/env bash
# The page's size as a server that compresses sends it: every file of the
# built site but the compressed copies beside them, raw and gzip -9. The
# speed of its core beside the native builds is bench/build_speed.sh's.
#   bench/page_size.sh   (after scripts/build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web/site
raw=$(find "$site" -type f ! -name '*.gz' ! -name '*.br' -printf '%s\n' | awk '{ s += $1 } END { print s }')
gzipped=$(find "$site" -type f ! -name '*.gz' ! -name '*.br' -exec sh -c 'gzip -9 -c "$1" | wc -c' _ {} \; | awk '{ s += $1 } END { print s }')
echo "page: $raw bytes, $gzipped bytes gzip -9 (every file of $site)"
