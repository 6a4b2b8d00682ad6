#!/usr/bin/env bash
# Smoke runs of the program under tmux, a real terminal emulator: the
# opening screen, the main menu, a resize to too small and back, and the way
# out by Escape and by SIGTERM, each leaving the terminal's modes as before.
# Usage: tmux_smoke.sh PROGRAM LEAK_SUPPRESSIONS
set -euo pipefail
program=$1
# For a build with the sanitizers: what ncurses never frees is no leak of ours.
leaks="LSAN_OPTIONS=suppressions=$2:print_suppressions=0"
work=$(mktemp -d)
# A server of its own for each run, on a socket of its own.
socket=
tmux() { command tmux -S "$socket" -f /dev/null "$@"; }
cleanup() {
  for socket in "$work"/socket-*; do
    [ -S "$socket" ] && tmux kill-server 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  tmux capture-pane -p -t smoke >&2 || true
  exit 1
}

# waitfor TEXT: until the pane shows it, at most 10 s.
waitfor() {
  for _ in $(seq 100); do
    tmux capture-pane -p -t smoke | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
}

waitstatus() {
  for _ in $(seq 100); do
    [ -s "$work/status" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

# start RUN: the program in a fresh 80x25 pane, its shell noting the
# terminal's modes before and after and the exit status.
start() {
  rm -f "$work"/before "$work"/after "$work"/status
  socket=$work/socket-$1
  tmux start-server \; set -g default-terminal tmux-256color \; \
    new-session -d -s smoke -x 80 -y 25 -e "$leaks" \
    "stty -g >'$work/before'; '$program'; echo \$? >'$work/after.status'; stty -g >'$work/after'; mv '$work/after.status' '$work/status'; echo shell-prompt; sleep 60"
  waitfor " HIT ANY KEY"
}

expect_modes_kept() {
  cmp -s "$work/before" "$work/after" || fail "terminal modes changed: $(cat "$work/before") -> $(cat "$work/after")"
}

# Keys, a resize and Escape.
start keys
tmux send-keys -t smoke x
waitfor "1 Quick Calculation Screen"
tmux resize-window -t smoke -x 40 -y 10
# The request for room says the size now and the size needed.
waitfor "The window is 40x10; QUELLMARK needs at"
tmux resize-window -t smoke -x 80 -y 25
waitfor "1 Quick Calculation Screen"
tmux send-keys -t smoke Down Down Up Escape
waitstatus
[ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status") after Escape"
expect_modes_kept
waitfor shell-prompt
echo "passed: keys, resize and Escape"

# SIGTERM at the main menu.
start sigterm
tmux send-keys -t smoke x
waitfor "1 Quick Calculation Screen"
shell=$(tmux display-message -p -t smoke '#{pane_pid}')
child=$(pgrep -P "$shell" -x quellmark || true)
[ -n "$child" ] || fail "no program under the pane's shell $shell"
kill -TERM "$child"
waitstatus
[ "$(cat "$work/status")" = 143 ] || fail "status $(cat "$work/status") after SIGTERM"
expect_modes_kept
waitfor shell-prompt
tmux capture-pane -p -t smoke | grep -qF "M E N U" && fail "the menu is still on the screen"
echo "passed: SIGTERM"
