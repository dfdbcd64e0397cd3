#!/usr/bin/env bash
# Builds the release preset and its Debian package, lists it, checks that
# the programs, the desktop entry and the icon are where desktops look, that
# the programs are the optimised build, and starts the packaged runner and
# window from an unpacked copy.
set -euo pipefail
source_dir=$1; shift
expected=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$source_dir" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
build=$source_dir/build/release

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/zelmar_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/contents"
cat "$work/contents"
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || { echo "missing from the package: $path" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'qt6-qpa-plugins' || { echo "no dependency on the platform plugin" >&2; exit 1; }

dpkg-deb -x "$deb" "$work/root"
for program in "$work"/root/usr/bin/*; do
  if nm -D "$program" 2>/dev/null | grep -q __asan_init; then
    echo "$(basename "$program") in the package is a sanitizer build" >&2; exit 1
  fi
done
"$work/root/usr/bin/zelmar-run" --steps 8 --expect PC=4 "$work/root/usr/share/zelmar/examples/count-and-call.rom" >/dev/null
if [[ -x $work/root/usr/bin/zelmar ]]; then
  # The window has no way out but its close box: it must still be up when
  # the time runs out (timeout's status 124), not have failed at start.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/zelmar" || status=$?
  [[ $status -eq 124 ]] || { echo "the packaged window did not start (status $status)" >&2; exit 1; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/zelmar.desktop"
fi
echo "package ok: $(basename "$deb")"
