#!/usr/bin/env bash
# scripts/test's own output, with stand-ins for cmake, ctest, nproc and the
# fuzzers: a failing test named in the summary with the lines of test.log
# that hold its output, the lines of passing and skipped tests left out,
# objects named by their sources, and the fuzzers two at a time on two
# cores, a failing one named with its input.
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
cat >"$bin/cmake" <<'EOF'
#!/bin/sh
[ "$1" = --build ] &&
  echo "[ 40%] Building CXX object tests/platform/pc/CMakeFiles/pc_tests.dir/pc_test.cpp.o"
exit 0
EOF
# ctest --preset NAME -jN: one test passes, one fails, one is skipped.
cat >"$bin/ctest" <<'EOF'
#!/bin/sh
mkdir -p "build-$2/Testing/Temporary"
echo "2:Bad.Two" >"build-$2/Testing/Temporary/LastTestsFailed.log"
cat <<'OUT'
Test project /checkout/build
      Start   1: Good.One
      Start   2: Bad.Two
  1/3 Test   #1: Good.One .........................   Passed    0.01 sec
      Start   3: Skip.Three
  2/3 Test   #2: Bad.Two ..........................***Failed    0.02 sec
[ RUN      ] Bad.Two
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

echo "--- passing and skipped tests, and the start of each, left out"
! grep -q "Good.One\|Start \|\*\*\*Skipped" "$out" || fail "$(cat "$out")"
grep -qx "\[ 40%\] Building tests/platform/pc/pc_test.cpp" "$out" || fail "$(cat "$out")"

echo "--- the fuzzers two at a time, each noted"
grep -q "^  passed  fuzzer number_reader, 1 s" "$out" || fail "$(cat "$out")"
grep -q "^            100 runs, cov: 10 ft: 20$" "$out" || fail "$(cat "$out")"
grep -q "^  passed  fuzzer field_editor, 1 s" "$out" || fail "$(cat "$out")"
grep -q "^  FAILED  fuzzer session, 1 s" "$out" || fail "$(cat "$out")"
grep -q "the input that failed: build-fuzz/findings/session-crash-1, in build-fuzz/session.log" \
  "$out" || fail "$(cat "$out")"
grep -q "^stages: 3 passed, 3 failed$" "$out" || fail "$(cat "$out")"
echo "passed"
