#!/usr/bin/env bash
# The bash completion the package installs: its options are those --help
# lists, --print-to completes files and folders, --printer= the
# destinations lpstat names, as they are, never expanded (and nothing, at
# once, where lpstat is missing or hangs), and nothing is offered after "--".
# Usage: bash_completion_test.sh PROGRAM COMPLETION_FILE
set -euo pipefail
program=$1
completion=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# completed PATH_FOR_LPSTAT WORD...: what the completion offers for the
# last word of "quellmark WORD...", one a line, sorted, with bash's own
# splitting of the line at "=".
completed() {
  local path=$1
  shift
  (
    cd "$scratch/files"
    PATH=$path bash --norc --noprofile -c '
      source "$0"
      line="quellmark $*"
      COMP_LINE=$line COMP_POINT=${#line}
      # The words as readline parts them: at blanks, and at "=" on its own.
      read -r -a COMP_WORDS <<<"${line//=/ = }"
      [[ $line == *" " ]] && COMP_WORDS+=("")
      [[ $line == *= ]] && COMP_WORDS+=("")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      # A word right after "=" that is still empty stands as "=" itself.
      if [[ $line == *= ]]; then unset "COMP_WORDS[COMP_CWORD]"; COMP_CWORD=$((COMP_CWORD - 1)); fi
      _quellmark
      printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@" | sed '/^$/d' | LC_ALL=C sort
  )
}

[ "$(bash --norc --noprofile -c 'source "$0" && complete -p quellmark' "$completion")" = \
  "complete -F _quellmark quellmark" ] || fail "complete -p quellmark does not name _quellmark"

echo "--- the options are those --help lists"
# The option table's lines: two blanks, then the option's names.
"$program" --help | sed -n 's/^  \(-\)/\1/p' | grep -oE -- '(^|, )--?[a-zA-Z][a-zA-Z-]*' |
  sed 's/^, //' | LC_ALL=C sort >"$scratch/listed"
[ -s "$scratch/listed" ] || fail "--help lists no options"
mkdir -p "$scratch/files"
completed /usr/bin:/bin - >"$scratch/offered"
diff "$scratch/listed" "$scratch/offered" || fail "the completion's options are not those of --help"

echo "--- --print-to: files and folders"
mkdir -p "$scratch/files/court papers" "$scratch/files/cases"
touch "$scratch/files/case.pdf" "$scratch/files/other"
[ "$(completed /usr/bin:/bin --print-to ca)" = "$(printf 'case.pdf\ncases')" ] ||
  fail "--print-to ca offered: $(completed /usr/bin:/bin --print-to ca)"
[ "$(completed /usr/bin:/bin --print-to=co)" = "court papers" ] ||
  fail "--print-to=co offered: $(completed /usr/bin:/bin --print-to=co)"

echo "--- --printer=: the destinations lpstat -e names"
mkdir "$scratch/bin"
printf '#!/bin/sh\n[ "$1" = -e ] && printf "lab\\nfront-desk\\nfront-hall\\n"\n' >"$scratch/bin/lpstat"
chmod +x "$scratch/bin/lpstat"
with_lpstat=$scratch/bin:/usr/bin:/bin
[ "$(completed "$with_lpstat" --printer=)" = "$(printf 'front-desk\nfront-hall\nlab')" ] ||
  fail "--printer= offered: $(completed "$with_lpstat" --printer=)"
[ "$(completed "$with_lpstat" --printer=fr)" = "$(printf 'front-desk\nfront-hall')" ] ||
  fail "--printer=fr offered: $(completed "$with_lpstat" --printer=fr)"
# The destination's argument is optional: a word after --printer is none.
[ -z "$(completed "$with_lpstat" --printer l)" ] || fail "--printer l offered a destination"
# A name is offered as lpstat gives it, never expanded: a queue on someone
# else's server may be named to run a command, or to match files.
mkdir "$scratch/named"
printf '#!/bin/sh\nprintf "%%s\\n" "\\$(touch ran)" "lab*"\n' >"$scratch/named/lpstat"
chmod +x "$scratch/named/lpstat"
touch "$scratch/files/lab1"
[ "$(completed "$scratch/named:/usr/bin:/bin" --printer=)" = "$(printf '%s\n' '$(touch ran)' 'lab*')" ] ||
  fail "--printer= offered: $(completed "$scratch/named:/usr/bin:/bin" --printer=)"
[ ! -e "$scratch/files/ran" ] || fail "a destination's name was run as a command"
mkdir "$scratch/nothing"
ln -s "$(command -v bash)" "$scratch/nothing/bash"
ln -s "$(command -v timeout)" "$scratch/nothing/timeout"
[ -z "$(completed "$scratch/nothing" --printer=)" ] || fail "without lpstat, --printer= offered something"
printf '#!/bin/sh\nexec sleep 30\n' >"$scratch/bin/lpstat"
started=$(date +%s)
[ -z "$(completed "$with_lpstat" --printer=)" ] || fail "a hanging lpstat gave destinations"
[ $(($(date +%s) - started)) -lt 5 ] || fail "a hanging lpstat held the completion up"

echo "--- after --, figures only"
[ -z "$(completed /usr/bin:/bin --calculate -- -)" ] || fail "options offered after --"
[ "$(completed /usr/bin:/bin --calculate --j)" = --json ] || fail "--j did not complete to --json"
echo "the completion offers what --help lists"
