#!/usr/bin/env bash
# What a blind user hears: quellmark --linear in sakura (a VTE terminal) on
# an X server of its own, read aloud by Orca over a private D-Bus session and
# AT-SPI bus, with Orca's settings in a private XDG folder. Speech goes to a
# speech-dispatcher that speaks through libao's null driver; Orca's debug log
# records every utterance. The worked quick calculation is typed from the
# main menu to its results, then the worksheet to its caption with the court
# corrected; what Orca spoke is then checked: at most 25 lines and 155 words
# from the main menu to the last result, each question and result heard
# once, no frame or shade character heard, and the corrected caption heard
# as typed.
# Usage: orca_listening_test.sh QUELLMARK_EXECUTABLE [FOLDER]
# Orca's log and the lines heard are left in FOLDER where one is given.
set -euo pipefail
program=$(readlink -f "$1")
kept=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ -z "${QUELLMARK_ORCA_BUS:-}" ]; then
  if ! command -v orca >/dev/null; then
    echo "SKIP: orca is not installed: scripts/deps --tests installs it"
    exit 77
  fi
  for tool in Xvfb sakura xdotool dbus-run-session python3 speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps --tests installs it"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing"
  echo "Orca $(orca --version 2>/dev/null | tail -n 1)"
  QUELLMARK_ORCA_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2>&1
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A private home and XDG folders: no real user's settings are read or
# touched.
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME/speech-dispatcher/modules" \
  "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset NO_AT_BRIDGE

# Orca's own settings: keys echoed as typed (not by word or sentence),
# verbose speech, most punctuation spoken (Orca's defaults, named here so
# that no other default can change what is heard).
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{
  "general": {
    "firstStart": false,
    "enableSpeech": true,
    "enableKeyEcho": true,
    "enableEchoByCharacter": false,
    "enableEchoByWord": false,
    "enableEchoBySentence": false,
    "speechVerbosityLevel": 1,
    "verbalizePunctuationStyle": 1
  },
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
JSON
# A speech-dispatcher that speaks into nothing: a module that runs true,
# and libao's null driver for the sound it would play.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule "silent"
LanguageDefaultModule "en" "silent"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "silent"
CONF
echo "default_driver=null" >"$HOME/.libao"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n 1 "$scratch/display")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/bus.log" 2>&1 &
pids+=($!)
sleep 1
# Orca will not start while another of the same user runs anywhere on the
# machine (another checkout's test, say): that one is given two minutes.
for _ in $(seq 1200); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.1
done
! pgrep -u "$(id -u)" -x orca >/dev/null || fail "another Orca of this user still runs"
orca --debug-file="$scratch/orca.log" >"$scratch/orca.out" 2>&1 &
orca=$!
pids+=($orca)
sleep 4
kill -0 "$orca" 2>/dev/null || fail "orca did not start: $(cat "$scratch/orca.out")"

sakura -x "$program --linear" >"$scratch/sakura.log" 2>&1 &
sakura=$!
pids+=($sakura)
window=$(timeout 30 xdotool search --sync --onlyvisible --class sakura | head -n 1) || true
[ -n "$window" ] || fail "sakura shows no window: $(cat "$scratch/sakura.log")"
quellmark=
for _ in $(seq 100); do
  quellmark=$(pgrep -P "$sakura" -x quellmark | head -n 1) && break
  sleep 0.1
done
[ -n "$quellmark" ] || fail "sakura runs no quellmark"
timeout 10 xdotool windowfocus --sync "$window" || fail "sakura cannot take the focus"

# busy_ticks: the processor time the program, sakura and Orca have used so
# far, in clock ticks (those that have ended count nothing).
busy_ticks() {
  local total=0 pid stat fields
  for pid in "$quellmark" "$sakura" "$orca"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    read -r -a fields <<<"${stat##*) }"
    total=$((total + fields[11] + fields[12]))
  done
  echo "$total"
}
# program_ended: the program has exited.
program_ended() {
  local stat
  stat=$(cat "/proc/$quellmark/stat" 2>/dev/null) || return 0
  [[ ${stat##*) } == Z* ]]
}
# program_waits: the program waits for a line (or has ended): all it was
# given is answered and written to the terminal.
program_waits() {
  program_ended && return 0
  [ "$(cat "/proc/$quellmark/wchan" 2>/dev/null)" = do_sys_poll ]
}
# settle: waits until the program waits for a line and it, sakura and Orca
# have used no processor time for 0.4 s: what was typed is answered, drawn
# and spoken, however loaded the machine. Bounded: a minute at most.
settle() {
  local quiet=0 before now
  before=$(busy_ticks)
  for _ in $(seq 600); do
    sleep 0.1
    now=$(busy_ticks)
    if [ "$now" = "$before" ] && program_waits; then quiet=$((quiet + 1)); else quiet=0; fi
    before=$now
    [ "$quiet" -ge 4 ] && return 0
  done
  fail "the program, sakura and Orca were still busy a minute after: $*"
}
# Orca takes up the terminal once it has the focus.
sleep 1
settle "the focus"

# line TEXT: types a line and Enter as a user does, then lets the program
# and Orca answer. The typed text's echo is spoken before the Enter: on a
# loaded machine it would otherwise reach Orca in one piece with the
# program's answer, spoken as though the program had told it.
line() {
  if [ -n "$1" ]; then
    timeout 10 xdotool type --delay 60 "$1" || fail "xdotool type $1"
    settle "typing \"$1\""
  fi
  timeout 10 xdotool key Return || fail "xdotool key Return"
  settle "the line \"$1\""
}

line ""   # HIT ANY KEY
line "1"  # the main menu: item 1 chosen
for figure in 600 20 10 400 10 0 2 1; do line "$figure"; done
line ""   # the results, then the exit dialog
line ""   # any other key: the next pass
line ""   # HIT ANY KEY
line "2"  # the worksheet
line "MARION SUPERIOR COURT"
line "/up"
line "ALLEN"
for _ in $(seq 9); do line ""; done
line ""   # the accept prompt: the caption
line ""   # the next pass
line ""   # HIT ANY KEY
line "/esc"
line "y"
# The program has ended, its last words spoken.
for _ in $(seq 100); do
  program_ended && break
  sleep 0.1
done
program_ended || fail "the program did not end on y"
settle "the end"

# Orca writes its log when it ends.
kill -INT "$orca"
for _ in $(seq 300); do
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
[ -s "$scratch/orca.log" ] || fail "orca left no debug log"

counts=$(python3 "$here/heard.py" "$scratch/orca.log" "$scratch/heard.txt")
if [ -n "$kept" ]; then
  mkdir -p "$kept"
  cp "$scratch/orca.log" "$scratch/heard.txt" "$kept/"
fi
echo "$counts"
echo "--- heard"
cat "$scratch/heard.txt"
echo "---"

[[ $counts =~ ([0-9]+)\ lines,\ ([0-9]+)\ words ]] || fail "the quick calculation was not heard"
heard_lines=${BASH_REMATCH[1]}
heard_words=${BASH_REMATCH[2]}
[ "$heard_lines" -le 25 ] || fail "$heard_lines lines heard to the last result, more than 25"
[ "$heard_words" -le 155 ] || fail "$heard_words words heard to the last result, more than 155"

# heard_once TEXT: a line heard that begins with the text, exactly once.
heard_count() { grep -cF -- "$1" "$scratch/heard.txt" || true; }
for question in "Non-Custodial Parent's Income \$" "Custodial Parent's Income \$" \
  "Number of Children (6 or more use 6)" "Number of Children with parent against whom"; do
  [ "$(grep -c -- "^${question//\$/\\\$}" "$scratch/heard.txt" || true)" -eq 1 ] ||
    fail "the question \"$question\" is not heard once"
done
[ "$(grep -c '^Medical Insurance \$' "$scratch/heard.txt" || true)" -eq 2 ] ||
  fail "the two medical insurance questions are not heard once each"
[ "$(grep -c '^Other Support/Maintenance\.\. \$' "$scratch/heard.txt" || true)" -eq 2 ] ||
  fail "the two questions of other support are not heard once each"
for result in "Available Gross Income \$ 570.00" "Available Gross Income \$ 390.00" \
  "THE COMBINED GROSS INCOME OF THE PARENTS \$ 960.00" "Non-Custodial Parent 59.38%" \
  "Custodial Parent 40.62%" "Total Support Under Guidelines \$ 221.00" \
  "(w/ sole custody).. \$ 131.22" "Support Order with Partial Custody \$ 65.61"; do
  [ "$(heard_count "$result")" -eq 1 ] || fail "the result \"$result\" is not heard once"
done
# No frame, shade or other drawing character (U+2500 to U+259F).
if grep -P '[\x{2500}-\x{259F}]' "$scratch/heard.txt"; then fail "drawing characters heard"; fi
grep -qx 'STATE OF INDIANA IN THE ALLEN' "$scratch/heard.txt" ||
  fail "the corrected caption is not heard as typed"
if grep -q 'ALLENN\|COURTRT\|IN THE MARION' "$scratch/heard.txt"; then
  fail "the caption keeps what the correction replaced"
fi
echo "PASS: $heard_lines lines and $heard_words words heard from the main menu to the last result"
