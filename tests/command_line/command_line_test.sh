#!/usr/bin/env bash
# The two flags beside the program: --help and --version answer on standard
# output with status 0, without a terminal; the printer's options are
# checked before anything else; any other argument is refused with one line
# on standard error and status 2. Without arguments the program goes on to
# its terminal checks as before.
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
# The usage names the printer's options first, since they go with a run.
[ "$(head -n 1 "$scratch/out")" = "Usage: quellmark [--print-to PATH] [--printer[=DESTINATION]]" ] ||
  fail "--help begins '$(head -n 1 "$scratch/out")'"
for option in --version --print-to --printer Ctrl-P; do
  grep -q -- "$option" "$scratch/out" || fail "--help does not mention $option"
done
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

# The printer's options refused at start, each with the reason.
refuse() {
  local expected=$1
  shift
  run "$@"
  [ "$status" -eq 2 ] || fail "'$*': status $status"
  [ -z "$out" ] || fail "'$*' wrote to standard output: $out"
  [ "$err_lines" -eq 1 ] || fail "'$*': $err_lines lines on standard error"
  [ "$err" = "$expected" ] || fail "'$*': '$err'"
}
refuse "quellmark: --print-to needs a path; try 'quellmark --help'" --print-to
refuse "quellmark: cannot print to '$scratch/none/court.pdf': its folder does not exist" \
  --print-to "$scratch/none/court.pdf"
refuse "quellmark: cannot print to '$scratch/none/': no such folder" --print-to="$scratch/none/"
refuse "quellmark: cannot print to '': the path is empty" --print-to=
refuse "quellmark: printer destination '-dcourt' refused: it begins with '-'" --printer=-dcourt
refuse "quellmark: printer destination 'court?laser' refused: it holds a control character" \
  $'--printer=court\nlaser'
refuse "quellmark: printer destination '' refused: it names no destination" --printer=
refuse "quellmark: unexpected argument 'court'; try 'quellmark --help'" --printer court
refuse "quellmark: unexpected argument 'extra'; try 'quellmark --help'" \
  --print-to "$scratch" --help extra

# Accepted, they lead on to the terminal checks.
for options in "--print-to $scratch" "--print-to=$scratch/court.pdf --printer" \
  "--printer=court-laser"; do
  read -r -a words <<<"$options"
  run "${words[@]}"
  [ "$status" -eq 3 ] || fail "'$options': status $status ($err)"
  [ "$err" = "quellmark: standard input is not a terminal" ] || fail "'$options': '$err'"
done

# No argument: the program itself, which refuses to run without a terminal.
run
[ "$status" -eq 3 ] || fail "no argument without a terminal: status $status"
[ "$err" = "quellmark: standard input is not a terminal" ] ||
  fail "no argument without a terminal: '$err'"
[ -z "$out" ] || fail "no argument without a terminal wrote '$out'"

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
