#!/usr/bin/env bash
# The two flags beside the program: --help and --version answer on standard
# output with status 0, without a terminal, or with status 1 and one line on
# standard error when they cannot write; -- ends the options; the printer's
# options are checked before anything is drawn; any other argument is
# refused with one line on standard error and status 2. Without arguments
# the program goes on to its terminal checks as before.
# Usage: command_line_test.sh PROGRAM MAINTAINER
set -u
program=$1
maintainer=$2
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

# The version line, then the copyright and licence lines, GNU style; the
# same with -- after the flag.
for line in "--version" "--version --"; do
  read -r -a words <<<"$line"
  run "${words[@]}"
  [ "$status" -eq 0 ] || fail "'$line': status $status"
  [ "$(head -n 1 "$scratch/out")" = "QUELLMARK 3.20" ] || fail "'$line' begins '$out'"
  [ "$(sed -n 2p "$scratch/out")" = "Copyright (c) 2026 the QUELLMARK developers" ] ||
    fail "'$line': no copyright line second"
  grep -q "^License MIT" "$scratch/out" || fail "'$line': no licence line"
  [ -z "$err" ] || fail "'$line' wrote to standard error: $err"
done

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
# The usage names the options of a run first.
[ "$(head -n 1 "$scratch/out")" = "Usage: quellmark [--linear] [--print-to PATH] [--printer[=DESTINATION]] [--hold]" ] ||
  fail "--help begins '$(head -n 1 "$scratch/out")'"
for option in --version --linear --print-to --printer --hold Ctrl-P quellmark-desktop 80x25 "documents folder" \
  "-h, --help" "-V, --version" "OUTPUT NAMES"; do
  grep -q -- "$option" "$scratch/out" || fail "--help does not mention $option"
done
grep -q "about 1989, not today's" "$scratch/out" || fail "--help does not say which guidelines"
[ "$(tail -n 1 "$scratch/out")" = "Report bugs to the package's maintainer: $maintainer" ] ||
  fail "--help ends '$(tail -n 1 "$scratch/out")'"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

# Standard output full or closed: status 1 and one line naming the failure,
# never a silent 0.
for flag in --help --version; do
  for sink in full closed; do
    if [ $sink = full ]; then
      "$program" "$flag" </dev/null >/dev/full 2>"$scratch/err"
    else
      "$program" "$flag" </dev/null >&- 2>"$scratch/err"
    fi
    status=$?
    [ "$status" -eq 1 ] || fail "$flag into a $sink output: status $status"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] &&
      grep -q "^quellmark: cannot write the output: " "$scratch/err" ||
      fail "$flag into a $sink output said '$(cat "$scratch/err")'"
  done
done

# Each refused command line, and the argument its message names, quoted.
refusals=(
  "-x|'-x'"
  "--verbose|'--verbose'"
  "help|'help'"
  "--Version|'--Version'"
  "|''"
  "-- --help|'--help'"
  "-- --|'--'"
  "--p|--print-to or --printer"
  "--c|--calculate or --csv"
  "--help=me|--help"
  "--json|--json goes with --calculate"
  "--calculate --print-to x|--print-to does not go with --calculate"
  "--hold --calculate|--hold does not go with --calculate"
  "-e|'-e'"
  "-xV|'-x'"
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
long_name=$(printf 'x%.0s' $(seq 256))
refuse "quellmark: cannot print to '$scratch/$long_name': the name is longer than its file system takes (255 bytes)" \
  --print-to "$scratch/$long_name"
refuse "quellmark: printer destination '-dcourt' refused: it begins with '-'" --printer=-dcourt
refuse "quellmark: printer destination 'court\\012laser' refused: it holds a control character" \
  $'--printer=court\nlaser'
refuse "quellmark: printer destination '' refused: it names no destination" --printer=
refuse "quellmark: unexpected argument 'court'; try 'quellmark --help'" --printer court
refuse "quellmark: unexpected argument '--printer'; try 'quellmark --help'" -- --printer
refuse "quellmark: unexpected argument '--linear'; try 'quellmark --help'" -- --linear
refuse "quellmark: --linear does not go with --calculate; try 'quellmark --help'" --linear --calculate

# Options as GNU programs take them: short forms, abbreviations, in any
# order, and --help or --version answering as soon as it is read.
answered=(
  "-h|Usage: quellmark"
  "--hel|Usage: quellmark"
  "-V|QUELLMARK 3.20"
  "--vers|QUELLMARK 3.20"
  "--version extra|QUELLMARK 3.20"
  "start --help|Usage: quellmark"
  "--help --version|Usage: quellmark"
  "--help -- x|Usage: quellmark"
  "--calculate --help|Usage: quellmark"
  "--print-to $scratch --help extra|Usage: quellmark"
  "-hx|Usage: quellmark"
)
for answer in "${answered[@]}"; do
  line=${answer%%|*}
  first=${answer#*|}
  read -r -a words <<<"$line"
  run "${words[@]}"
  [ "$status" -eq 0 ] || fail "'$line': status $status ($err)"
  case "$(head -n 1 "$scratch/out")" in
    "$first"*) ;;
    *) fail "'$line' begins '$(head -n 1 "$scratch/out")'" ;;
  esac
  [ -z "$err" ] || fail "'$line' wrote to standard error: $err"
done

# Accepted, they lead on to the terminal checks.
for options in "--print-to $scratch" "--print-to=$scratch/court.pdf --printer" \
  "--printer=court-laser --"; do
  read -r -a words <<<"$options"
  run "${words[@]}"
  [ "$status" -eq 3 ] || fail "'$options': status $status ($err)"
  [ "$err" = "quellmark: standard input is not a terminal" ] || fail "'$options': '$err'"
done

# No argument, or only the end of the options: the program itself, which
# refuses to run without a terminal.
for line in "" "--"; do
  if [ -z "$line" ]; then run; else run "$line"; fi
  [ "$status" -eq 3 ] || fail "'$line' without a terminal: status $status"
  [ "$err" = "quellmark: standard input is not a terminal" ] ||
    fail "'$line' without a terminal: '$err'"
  [ -z "$out" ] || fail "'$line' without a terminal wrote '$out'"
done

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
