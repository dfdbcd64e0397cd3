#!/usr/bin/env bash
# Builds the release preset and its Debian package, lists it, checks that
# the programs, the desktop entry, the icon, the manual pages, Debian's
# documents and the course (without its solutions) are where they belong,
# that the programs are the optimised build, that they tell the package's
# version and licence, that
# `man PROGRAM` shows every option the program takes, and that lintian finds
# nothing but the overrides the package gives reasons for. Starts the
# packaged runner and window from an unpacked copy.
set -euo pipefail
source_dir=$1; shift
expected=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

(cd "$source_dir" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
build=$source_dir/build/release

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/zelmar_*.deb)
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/contents"
cat "$work/contents"
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || fail "missing from the package: $path"
done
# The course goes to the students without its reference solutions.
if grep -q '/solution\.zmt$' "$work/contents"; then fail "the package holds a course solution"; fi
dpkg-deb -f "$deb" Depends | grep -q 'qt6-qpa-plugins' || fail "no dependency on the platform plugin"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "no dependency on Qt's translations"

# lintian as a distribution runs it: errors and warnings fail, and so does an
# override without the comment that gives its reason.
command -v lintian >/dev/null || fail "lintian is not installed"
status=0
lintian --fail-on error,warning "$deb" > "$work/lintian" 2> "$work/lintian.err" || status=$?
if [[ $status -ne 0 || -s $work/lintian ]]; then
  cat "$work/lintian" "$work/lintian.err" >&2
  fail "lintian has findings (status $status)"
fi
# Its status here counts the overridden tags it shows.
lintian --show-overrides "$deb" 2>/dev/null > "$work/overrides" || true
cat "$work/overrides"
awk '/^O: / && previous !~ /^N: / { bad = 1; print "no reason given: " $0 } { previous = $0 }
     END { exit bad }' "$work/overrides" >&2 || fail "an override has no reason"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
for program in "$root"/usr/bin/*; do
  if nm -D "$program" 2>/dev/null | grep -q __asan_init; then
    fail "$(basename "$program") in the package is a sanitizer build"
  fi
done

# The newest changelog entry is this version.
zcat "$root/usr/share/doc/zelmar/changelog.gz" > "$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ $logged == "$version" ]] || fail "the changelog's newest entry is $logged, the package is $version"

# Both programs name the package's version and the licence, the window
# without a display to open.
for program in zelmar zelmar-run; do
  text=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/$program" --version) ||
    fail "$program --version failed"
  [[ $(head -n 1 <<<"$text") == "$program (ZELMAR) $version" ]] || fail "$program --version says: $text"
  grep -q "GNU GPL version 3 or later" <<<"$text" || fail "$program --version names no licence"
done
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zelmar" --help) ||
  fail "zelmar --help failed"
grep -q "ZELMAR $version" <<<"$help" && grep -q "GNU GPL version 3 or later" <<<"$help" ||
  fail "zelmar --help names no version or licence: $help"

# `man PROGRAM` on the installed pages: each has the sections a reader looks
# for and lists every option that the program's --help lists.
for program in zelmar zelmar-run; do
  page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -M "$root/usr/share/man" "$program" 2>&1) ||
    fail "man $program: $page"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" "FILE FORMATS" EXAMPLES COPYRIGHT; do
    grep -qx "$section" <<<"$page" || fail "man $program has no $section section"
  done
  # The window's captions it names are Russian, and must stay so.
  grep -q "Сброс" <<<"$page" || fail "man $program lost its Russian captions"
  options=$(QT_QPA_PLATFORM=xcb "$root/usr/bin/$program" --help |
            grep -E '^ +-' | sed -E 's/  +[^ -].*//' | grep -oE -- '(^|[ ,])-{1,2}[a-z][a-z-]*' |
            tr -d ' ,' | sort -u)
  [[ $(wc -l <<<"$options") -ge 4 ]] || fail "too few options read from $program --help: $options"
  for option in $options; do
    grep -qE -- "^ +(.*[ ,])?$option([ ,]|$)" <<<"$page" || fail "man $program does not list $option"
  done
done

"$root/usr/bin/zelmar-run" --steps 8 --expect PC=4 "$root/usr/share/zelmar/examples/count-and-call.rom" >/dev/null
# The installed runner grades with the teacher's files: a reference solution
# passes the grading tests of its assignment, which the package leaves out
# with the solutions.
"$root/usr/bin/zelmar-run" --test "$source_dir/course/09-multi-digit-addition/grading.tests.toml" \
  "$source_dir/course/09-multi-digit-addition/solution.zmt" >/dev/null
for kept in solution.zmt grading.tests.toml; do
  [[ ! -e $root/usr/share/zelmar/course/09-multi-digit-addition/$kept ]] || fail "the package holds the teacher's $kept"
done
if [[ -x $root/usr/bin/zelmar ]]; then
  # The window has no way out but its close box: it must still be up when
  # the time runs out (timeout's status 124), not have failed at start.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/zelmar" || status=$?
  [[ $status -eq 124 ]] || fail "the packaged window did not start (status $status)"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/zelmar.desktop"
fi
echo "package ok: $(basename "$deb")"
