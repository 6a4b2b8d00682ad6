#!/usr/bin/env bash
# The two flags beside the program: --help and --version answer on standard
# output with status 0, without a terminal; any other argument is refused
# with one line on standard error and status 2. Without arguments the
# program goes on to its terminal checks as before.
# Usage: command_line_test.sh PROGRAM
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the program with no terminal: standard input from /dev/null, the
# outputs into files.
run() {
  "$program" "$@" </dev/null >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  err_lines=$(wc -l <"$scratch/err")
}

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "QUELLMARK 3.20" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to standard error: $err"

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
[ "$(head -n 1 "$scratch/out")" = "Usage: quellmark [--help | --version]" ] ||
  fail "--help begins '$(head -n 1 "$scratch/out")'"
grep -q -- "--version" "$scratch/out" || fail "--help does not mention --version"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

# Each refused command line, and the argument its message names, quoted.
refusals=(
  "-x|'-x'"
  "--verbose|'--verbose'"
  "help|'help'"
  "--Version|'--Version'"
  "|''"
  "--version extra|'extra'"
  "--help --version|'--version'"
  "start --help|'start'"
)
for refusal in "${refusals[@]}"; do
  line=${refusal%%|*}
  named=${refusal#*|}
  if [ -z "$line" ]; then
    run ""
  else
    read -r -a words <<<"$line"
    run "${words[@]}"
  fi
  [ "$status" -eq 2 ] || fail "'$line': status $status"
  [ -z "$out" ] || fail "'$line' wrote to standard output: $out"
  [ "$err_lines" -eq 1 ] || fail "'$line': $err_lines lines on standard error"
  case "$err" in
    "quellmark: "*"$named"*) ;;
    *) fail "'$line': message '$err' does not name '$named'" ;;
  esac
done

# An argument that holds a line end still gives one line.
run $'two\nlines'
[ "$status" -eq 2 ] || fail "argument with a line end: status $status"
[ "$err_lines" -eq 1 ] || fail "argument with a line end: $err_lines lines on standard error"

# No argument: the program itself, which refuses to run without a terminal.
run
[ "$status" -eq 3 ] || fail "no argument without a terminal: status $status"
[ "$err" = "quellmark: standard input is not a terminal" ] ||
  fail "no argument without a terminal: '$err'"
[ -z "$out" ] || fail "no argument without a terminal wrote '$out'"

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
