#!/usr/bin/env bash
# Times grading a class: zelmar-run --test over 1,000 programs with a test
# file of 10 cases of 1,000 cycles each (ten million cycles in all).
#   bench/grade_class.sh [ZELMAR_RUN]   (default: the bench preset's build)
set -euo pipefail
runner=${1:-$(dirname "$0")/../build/bench/cli/zelmar-run}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The six-digit counter of history_bench (bench/counter_program.h), with the
# constant of row 0 varied per student, so that every program runs all
# 1,000 cycles and ends in its own state.
octal=""
bytes() { local b e; for b in "$@"; do printf -v e '\\%03o' "$b"; octal+=$e; done; }
rest=""
for digit in 0 1 2 3 4; do
  [[ $digit -gt 0 ]] && bytes 1 "$digit" "$digit" 0 5 3 2 0
  bytes 0 0 0 4 7 1 15 $(( 3 * digit + 3 )) 0 0 0 4 7 1 1 0
done
bytes 1 5 5 0 5 3 3 0
rest=$octal
mkdir "$work/class"
for student in $(seq 1 1000); do
  octal=""
  bytes $(( student % 3 + 1 )) 0 0 0 5 3 2 0
  printf "$octal$rest" > "$work/class/student$student.rom"
done
for case in $(seq 1 10); do
  # Checks at the end only: a failure found early would cut the run short.
  printf '[[case]]\nname = "case %d"\nstart = { RON%d = %d }\ncycles = 1000\nexpect = { RON0 = %d, PC = 1 }\n\n' \
    "$case" $(( case % 5 + 6 )) "$case" "$case"
done > "$work/lab.toml"

[[ $(stat -c %s "$work/class/student1.rom") -eq 128 ]] || { echo "bad program file"; exit 1; }
start=$(date +%s%N)
status=0
"$runner" --test "$work/lab.toml" --csv "$work/grades.csv" "$work"/class/*.rom > "$work/out.txt" || status=$?
end=$(date +%s%N)
[[ $status -le 3 && $status -ne 1 && $status -ne 2 ]] || { echo "zelmar-run failed ($status)"; tail -3 "$work/out.txt"; exit 1; }
all=$(grep -c ',10,10,' "$work/grades.csv" || true)
echo "graded $(($(wc -l < "$work/grades.csv") - 1)) programs x 10 cases x 1,000 cycles in $(( (end - start) / 1000000 )) ms ($all passed every case)"
