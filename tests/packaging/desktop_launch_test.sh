#!/usr/bin/env bash
# The start from the desktop menu as a clerk gets it: the program installed
# under a temporary folder, its desktop entry launched as a desktop would
# (gio launch, or its Exec as the Desktop Entry specification reads it) on
# an X server of its own, through x-terminal-emulator pointing at xterm and
# then at sakura, and at sakura again with the program installed under a
# folder whose name is not UTF-8, in the C locale. Each opens a window of
# 80x25 with the opening screen; the keys typed into the window work (a
# terminal too small would refuse them);
# the window's title names the program and its print key;
# Ctrl-P prints into the documents folder that user-dirs.dirs names, a
# folder with a blank in its name in a home with one; at the end the window
# stays open on the program's last line until a key is pressed, then closes.
# HOME and XDG_CONFIG_HOME are temporary: no real user's folder is touched.
# Usage: desktop_launch_test.sh BUILD_DIRECTORY
set -euo pipefail
build=$1
scratch=$(mktemp -d)
xvfb=
windows=()  # PID:EXECUTABLE of each terminal opened
cleanup() {
  local window
  for window in "${windows[@]}"; do
    # Only the terminal this test opened, never a process that took its
    # number since.
    [ "$(readlink "/proc/${window%%:*}/exe" 2>/dev/null)" = "${window#*:}" ] &&
      kill "${window%%:*}" 2>/dev/null
  done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIP: $*"
  exit 77
}

for tool in Xvfb xterm sakura xdotool pdftotext python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing: scripts/deps --tests installs it"
done

# A blank and a quote in the installed paths: sakura's one string must give
# them back as they are. The build installs only under the prefix it was
# made for, so it is staged beneath the folder (DESTDIR), as a package's
# files are; there the build folder's program takes the installed one's
# place, as the installed one runs its printer's helper from the prefix
# itself and the build folder's from the build.
install_under() {
  local stage=$1
  DESTDIR=$stage cmake --install "$build" >"$scratch/install.log" || fail "cmake --install"
  prefix=$stage$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
  cp "$build/quellmark" "$prefix/bin/quellmark"
  entry=$prefix/share/applications/quellmark.desktop
  program=$prefix/bin/quellmark
}
install_under "$scratch/court's tools"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
display=:$(head -n 1 "$scratch/display")

# wait_until SECONDS COMMAND...: true once the command is.
wait_until() {
  local tries=$(($1 * 10))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# The process of the installed program, once there is one.
program_pid() {
  local proc
  for proc in /proc/[0-9]*; do
    if [ "$(readlink "$proc/exe" 2>/dev/null)" = "$program" ]; then
      echo "${proc#/proc/}"
      return 0
    fi
  done
  return 1
}
found_program() { pid=$(program_pid); }
running() { [ -e "/proc/$1" ] && ! grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; }
stopped() { ! running "$1"; }

# Rows and columns of the terminal the process reads, by TIOCGWINSZ.
window_size() {
  python3 -c '
import fcntl, os, struct, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
rows, cols = struct.unpack("HHHH", fcntl.ioctl(fd, termios.TIOCGWINSZ, bytes(8)))[:2]
print(f"{cols}x{rows}")' "/proc/$1/fd/0"
}

# The command of the entry's Exec, as the Desktop Entry specification reads
# it; this entry's has neither quotes nor field codes.
exec_command() {
  local command
  command=$(sed -n 's/^Exec=//p' "$entry")
  [[ $command != *[\"\'\\%]* ]] || fail "Exec needs a full Desktop Entry parser: $command"
  read -r -a launch <<<"$command"
}

printout_holds() { pdftotext -layout "$printout" - 2>/dev/null | grep -q "$1"; }

# launch_in TERMINAL [LABEL [LOCALE]]: the folders of the run named by the
# label, the terminal's by default; the locale C.UTF-8 by default.
launch_in() {
  local terminal=$1 label=${2:-$1} locale=${3:-C.UTF-8}
  # Blanks in every name, and two in a row in the documents folder's, which
  # a reading by the shell would make one.
  local home="$scratch/$label home" config="$scratch/$label config" bin="$scratch/$label bin"
  local documents="$home/Court  papers"
  mkdir -p "$documents" "$config" "$bin" "$scratch/$label runtime"
  chmod 700 "$scratch/$label runtime"
  # What xdg-user-dirs-update writes; Debian's alternative, pointing at the
  # terminal.
  # shellcheck disable=SC2016 # $HOME as the file has it, unexpanded
  printf 'XDG_DOCUMENTS_DIR="$HOME/Court  papers"\n' >"$config/user-dirs.dirs"
  ln -s "$(command -v "$terminal")" "$bin/x-terminal-emulator"
  local environment=(env -i DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$config"
    XDG_RUNTIME_DIR="$scratch/$label runtime" PATH="$bin:$prefix/bin:/usr/bin:/bin"
    LANG=$locale NO_AT_BRIDGE=1)
  echo "--- $label"
  if command -v gio >/dev/null; then
    "${environment[@]}" gio launch "$entry" >"$scratch/launch.log" 2>&1 || fail "gio launch: $(cat "$scratch/launch.log")"
  else
    exec_command
    "${environment[@]}" "${launch[@]}" >"$scratch/launch.log" 2>&1 &
  fi
  wait_until 30 found_program || fail "$terminal: the program did not start: $(cat "$scratch/launch.log")"
  local window_owner
  window_owner=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status")
  windows+=("$window_owner:$(readlink "/proc/$window_owner/exe")")
  echo "the program: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  echo "in: $(tr '\0' ' ' <"/proc/$window_owner/cmdline")"
  [ "$(readlink "/proc/$window_owner/exe")" = "$(readlink -f "$(command -v "$terminal")")" ] ||
    fail "the program's window is not $terminal's"
  local size
  size=$(window_size "$pid")
  [ "$size" = 80x25 ] || fail "$terminal opened a window of $size"
  [ "$(readlink "/proc/$pid/fd/2")" = "$(readlink "/proc/$pid/fd/0")" ] ||
    fail "the program's last line would not reach its window"

  local window
  # xdotool's --sync waits for ever: a window that never shows fails instead.
  window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --class "$terminal" |
    head -n 1) || true
  [ -n "$window" ] || fail "$terminal: no window shows"
  # The title names the program and its print key, whether the terminal
  # took it from the launcher or from the program.
  titled() { DISPLAY=$display timeout 10 xdotool getwindowname "$window" | grep -q 'QUELLMARK 3.20 (Ctrl-P prints the screen)'; }
  wait_until 10 titled ||
    fail "$terminal: the window is titled '$(DISPLAY=$display xdotool getwindowname "$window")'"
  key() { DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" key "$@" || fail "xdotool key $*"; }
  key ctrl+p
  printout=
  set_printout() {
    local found=("$documents"/quellmark-*.pdf)
    [ -f "${found[0]}" ] && printout=${found[0]}
  }
  wait_until 20 set_printout || fail "$terminal: Ctrl-P made no printout in $documents"
  wait_until 10 printout_holds 'HIT ANY KEY' || fail "the first print is not the opening screen"
  # A key brings the main menu, which a print then shows; the menu explodes
  # open, so a print may catch it on the way.
  key Return
  for _ in $(seq 10); do
    sleep 0.5
    key ctrl+p
    wait_until 5 printout_holds '1 Quick Calculation Screen' && break
  done
  printout_holds '1 Quick Calculation Screen' || fail "$terminal: the keys did not reach the program"
  [ "$(find "$home" -name 'quellmark-*.pdf' | wc -l)" -eq 1 ] || fail "printouts outside $documents"

  # Escape leaves the program; its line stays until a key.
  key Escape
  sleep 1.5
  running "$pid" || fail "$terminal: the window closed on the program's last line"
  DISPLAY=$display xdotool search --onlyvisible --class "$terminal" | grep -qx "$window" ||
    fail "$terminal: the window is gone"
  key space
  wait_until 10 stopped "$pid" || fail "$terminal: the program still waits after a key"
  wait_until 10 stopped "$window_owner" || fail "$terminal stayed open after the program"
  echo "$terminal: 80x25, printed into $printout"
}

launch_in xterm
launch_in sakura
# Installed under a folder whose name is not UTF-8, in the C locale, where
# sakura's GLib takes nothing but ASCII: the launcher reaches it through
# a link of its own with an ASCII name.
install_under "$scratch/caf"$'\351'" tools"
launch_in sakura sakura-latin1 C
