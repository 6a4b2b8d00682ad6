#!/usr/bin/env bash
# scripts/test's own output, with stand-ins for cmake, ctest, nproc and the
# fuzzers: a failing test named in the summary with the lines of test.log
# that hold the end of its output, the lines of passing and skipped tests
# and of the build left out of what it prints and kept in the build's logs,
# objects named by their sources there, tests run at twice the cores, and
# the fuzzers two at a time on two cores, a failing one named with its
# input. On a terminal, the progress of each stage over one line, none of it
# in test.log, and a failing build's errors.
# Usage: test_summary_test.sh REPOSITORY
set -euo pipefail
repository=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

checkout=$scratch/checkout
bin=$scratch/bin
mkdir -p "$checkout/scripts" "$checkout/build-fuzz/fuzz" "$bin"
cp "$repository/scripts/test" "$checkout/scripts/test"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/deps"
printf '#!/bin/sh\necho 2\n' >"$bin/nproc"
# cmake --build --preset NAME -jN; with BROKEN=NAME, that build fails.
cat >"$bin/cmake" <<'EOF'
#!/bin/bash
[ "$1" = --build ] || exit 0
echo "$4" >"build-$3/build-jobs"
echo "[ 40%] Building CXX object tests/platform/pc/CMakeFiles/pc_tests.dir/pc_test.cpp.o"
[ "$3" = "${BROKEN:-}" ] || exit 0
echo "pc_test.cpp:7:1: error: a broken line"
echo "[ 60%] Building CXX object tests/platform/pc/CMakeFiles/pc_tests.dir/other_test.cpp.o"
exit 2
EOF
# ctest --preset NAME -jN: one test passes, one fails with 45 lines of
# output before its failure, one is skipped.
cat >"$bin/ctest" <<'EOF'
#!/bin/bash
mkdir -p "build-$2/Testing/Temporary"
echo "$3" >"build-$2/test-jobs"
echo "2:Bad.Two" >"build-$2/Testing/Temporary/LastTestsFailed.log"
cat <<'OUT'
Test project /checkout/build
      Start   1: Good.One
      Start   2: Bad.Two
  1/3 Test   #1: Good.One .........................   Passed    0.01 sec
      Start   3: Skip.Three
  2/3 Test   #2: Bad.Two ..........................***Failed    0.02 sec
[ RUN      ] Bad.Two
OUT
seq -f "noise %.0f" 45
cat <<'OUT'
bad_test.cpp:3: Failure
[  FAILED  ] Bad.Two (0 ms)
  3/3 Test   #3: Skip.Three .......................***Skipped   0.01 sec

67% tests passed, 1 tests failed out of 3
OUT
exit 8
EOF
# The fuzzers: the first two wait to see each other started; the third
# starts only once the first has ended, and fails with a finding.
cat >"$checkout/build-fuzz/fuzz/number_reader_fuzzer" <<'EOF'
#!/bin/bash
touch build-fuzz/started-number_reader
for _ in $(seq 100); do [ -e build-fuzz/started-field_editor ] && break; sleep 0.1; done
[ -e build-fuzz/started-field_editor ] || exit 1
echo "#100	DONE   cov: 10 ft: 20"
touch build-fuzz/ended-number_reader
EOF
cat >"$checkout/build-fuzz/fuzz/field_editor_fuzzer" <<'EOF'
#!/bin/bash
touch build-fuzz/started-field_editor
for _ in $(seq 100); do [ -e build-fuzz/started-number_reader ] && break; sleep 0.1; done
[ -e build-fuzz/started-number_reader ] || exit 1
echo "#200	DONE   cov: 30 ft: 40"
EOF
cat >"$checkout/build-fuzz/fuzz/session_fuzzer" <<'EOF'
#!/bin/bash
[ -e build-fuzz/ended-number_reader ] || exit 1
touch build-fuzz/findings/session-crash-1
exit 1
EOF
chmod +x "$bin"/* "$checkout"/scripts/* "$checkout"/build-fuzz/fuzz/*

status=0
PATH=$bin:$PATH FUZZ_SECONDS=1 "$checkout/scripts/test" >"$scratch/out" 2>&1 || status=$?
out=$scratch/out
log=$checkout/test.log
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
cmp -s "$out" "$log" || fail "test.log is not what it printed"

echo "--- each failing test with the lines of its output"
for stage in "build and tests" "build and tests under the sanitizers"; do
  line=$(grep -F "failed test: Bad.Two ($stage: test.log, lines " "$out") ||
    fail "no failing test named in $stage: $(cat "$out")"
  range=$(sed -E 's/.*lines ([0-9]+-[0-9]+)\)$/\1/' <<<"$line")
  first=$(sed -n "${range%-*}p" "$log")
  held=$(sed -n "${range%-*},${range#*-}p" "$log")
  [[ $first == *"Test   #2: Bad.Two "*"***Failed"* ]] || fail "lines $range begin: $first"
  grep -q "bad_test.cpp:3: Failure" <<<"$held" || fail "lines $range lack the output: $held"
  ! grep -q "Skip.Three\|tests passed" <<<"$held" || fail "lines $range hold more: $held"
done

echo "--- the last 40 lines of a failing test's output, and where the rest is"
grep -qx "noise 8" "$out" || fail "$(cat "$out")"
! grep -qx "noise 7" "$out" || fail "more than 40 lines shown: $(cat "$out")"
grep -qxF "(8 lines of its output before these, in build-tests/ctest.log)" "$out" ||
  fail "$(cat "$out")"

echo "--- passing and skipped tests, the start of each and the build left out, kept in the logs"
! grep -q "Good.One\|Start \|\*\*\*Skipped\|Building" "$out" || fail "$(cat "$out")"
for folder in build-tests build-sanitize; do
  grep -qx "\[ 40%\] Building tests/platform/pc/pc_test.cpp" "$checkout/$folder/build.log" ||
    fail "$folder/build.log: $(cat "$checkout/$folder/build.log")"
  grep -qx "noise 1" "$checkout/$folder/ctest.log" && grep -q "Good.One" "$checkout/$folder/ctest.log" ||
    fail "$folder/ctest.log: $(cat "$checkout/$folder/ctest.log")"
  [ "$(cat "$checkout/$folder/build-jobs")" = -j2 ] || fail "$folder built with $(cat "$checkout/$folder/build-jobs")"
  [ "$(cat "$checkout/$folder/test-jobs")" = -j4 ] || fail "$folder tested with $(cat "$checkout/$folder/test-jobs")"
done

echo "--- the fuzzers two at a time, each noted"
grep -q "^  passed  fuzzer number_reader, 1 s" "$out" || fail "$(cat "$out")"
grep -q "^            100 runs, cov: 10 ft: 20$" "$out" || fail "$(cat "$out")"
grep -q "^  passed  fuzzer field_editor, 1 s" "$out" || fail "$(cat "$out")"
grep -q "^  FAILED  fuzzer session, 1 s" "$out" || fail "$(cat "$out")"
grep -q "the input that failed: build-fuzz/findings/session-crash-1, in build-fuzz/session.log" \
  "$out" || fail "$(cat "$out")"
grep -q "^stages: 3 passed, 3 failed$" "$out" || fail "$(cat "$out")"

echo "--- on a terminal: each stage's progress over one line, and a failing build's errors"
rm -rf "$checkout/build-tests" "$checkout/build-sanitize"
status=0
PATH=$bin:$PATH FUZZ_SECONDS=0 BROKEN=tests TERM=xterm \
  script -qec "$checkout/scripts/test" "$scratch/terminal" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "exit status $status on a terminal, not 1"
seen=$(tr -d '\r' <"$scratch/terminal")
grep -qF $'\e[K    building 40%' <<<"$seen" || fail "no build progress: $seen"
grep -qF $'\e[K    tests 3 of 3' <<<"$seen" || fail "no count of the tests: $seen"
! grep -q $'\e\\|building\\|tests 3 of 3' "$log" || fail "the progress in test.log: $(cat -v "$log")"
grep -qx "pc_test.cpp:7:1: error: a broken line" "$log" || fail "no error: $(cat "$log")"
! grep -q "60%" "$log" || fail "the build's progress lines among its errors: $(cat "$log")"
grep -q "^  FAILED  build and tests (" "$log" || fail "$(cat "$log")"
grep -qF "failed test: Bad.Two (build and tests under the sanitizers: test.log, lines " "$log" ||
  fail "$(cat "$log")"
echo "passed"
