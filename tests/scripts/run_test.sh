#!/usr/bin/env bash
# scripts/run as a newcomer uses it: it says that it builds, and the program
# it starts prints into the folder it was started from, never into the
# repository unless started there; a printout there is one git ignores.
# Usage: run_test.sh REPOSITORY
set -euo pipefail
repository=$1
scratch=$(mktemp -d)
socket=$scratch/tmux
made=()  # printouts this test made in the repository
cleanup() {
  if [ -S "$socket" ]; then tmux -S "$socket" kill-server 2>/dev/null || true; fi
  [ ${#made[@]} -eq 0 ] || rm -f "${made[@]}"
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

command -v tmux >/dev/null || fail "tmux is missing: scripts/deps --tests installs it"
# The build shares the machine with the other tests.
export CMAKE_BUILD_PARALLEL_LEVEL=2

echo "--- scripts/run says that it builds"
folder=$scratch/elsewhere
mkdir "$folder"
(cd "$folder" && "$repository/scripts/run" --version >"$scratch/version" 2>"$scratch/said") ||
  fail "scripts/run --version: $(cat "$scratch/said")"
grep -q '^scripts/run: building QUELLMARK \.\.\..* done$' "$scratch/said" ||
  fail "scripts/run did not say it builds: $(cat "$scratch/said")"
[ "$(head -n 1 "$scratch/version")" = "QUELLMARK 3.20" ] || fail "the program did not start"

# print_from FOLDER: the program started by scripts/run in FOLDER, one
# Ctrl-P at its opening screen, then Escape twice; the printout's name, as
# its notice ends.
print_from() {
  tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$1" \
    env LC_ALL=C.UTF-8 TERM=xterm-256color "$repository/scripts/run"
  local _
  for _ in $(seq 600); do
    tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'HIT ANY KEY' && break
    sleep 0.1
  done
  tmux -S "$socket" send-keys C-p
  for _ in $(seq 100); do
    tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'Printed screen 1 to ' && break
    sleep 0.1
  done
  local notice
  notice=$(tmux -S "$socket" capture-pane -p | grep -o 'Printed screen 1 to [^ ]*/quellmark-[^ ]*\.pdf') ||
    fail "no print from $1: $(tmux -S "$socket" capture-pane -p)"
  tmux -S "$socket" send-keys Escape
  sleep 0.5
  tmux -S "$socket" send-keys Escape
  for _ in $(seq 50); do
    tmux -S "$socket" has-session 2>/dev/null || break
    sleep 0.1
  done
  tmux -S "$socket" kill-server 2>/dev/null || true
  echo "${notice##*/}"
}

echo "--- started from another folder, it prints there"
before=$(ls "$repository")
name=$(print_from "$folder")
[ -f "$folder/$name" ] || fail "the printout $name is not in the folder scripts/run was started from"
[ "$(ls "$repository")" = "$before" ] || fail "the repository's folder changed"

echo "--- started in the repository, git does not list its printout"
name=$(print_from "$repository")
[ -f "$repository/$name" ] || fail "the printout $name is not in the repository's folder"
made+=("$repository/$name")
if git -C "$repository" status --porcelain --untracked-files=all | grep 'quellmark-.*\.pdf'; then
  fail "git status lists the printout"
fi
echo "scripts/run builds, says so, and prints where it is started"
