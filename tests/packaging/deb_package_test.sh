#!/usr/bin/env bash
# The Debian package as a distribution and a user get it: built by CPack from
# this build tree, checked by lintian (any error or warning fails), its
# dependencies met without forcing anything, and unpacked: the program
# hardened and answering --version, its manual page read by man, its desktop
# entry valid and starting the launcher, the launcher starting the program,
# the AppStream metainfo valid.
# Usage: deb_package_test.sh BUILD_DIRECTORY MAINTAINER
set -euo pipefail
build=$1
maintainer=$2
scratch=$(mktemp -d)
socket=$scratch/tmux
cleanup() {
  [ -S "$socket" ] && tmux -S "$socket" kill-server 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in lintian hardening-check desktop-file-validate man mandoc appstreamcli tmux apt-get; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps --tests installs it"
done

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack -G DEB"
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
[ "$(basename "$deb")" = "quellmark_3.20_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"

echo "--- the package's control fields"
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quellmark ] || fail "package name"
[ "$(field Version)" = 3.20 ] || fail "version $(field Version)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer '$(field Maintainer)'"
[ -z "$(field Homepage)" ] || fail "a homepage, while the project has no public home"
# From dpkg-shlibdeps: the C library and terminfo, cairo and fontconfig for
# the printer's helper, and nothing of C++.
depends=$(field Depends)
for package in libc6 libtinfo6 libcairo2 libfontconfig1 fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
! grep -qE 'libstdc\+\+|libgcc-s' <<<"$depends" || fail "Depends names the C++ library: $depends"
[ "$(field Suggests)" = cups-client ] || fail "Suggests '$(field Suggests)'"

echo "--- lintian"
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" || lintian_status=$?
[ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings (status $lintian_status)"

echo "--- the dependencies, as apt would install them"
if ! apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1; then
  cat "$scratch/apt.log" >&2
  fail "apt cannot meet the package's dependencies"
fi
grep -E '^(Inst|Conf) ' "$scratch/apt.log" || true
grep -q '^Inst quellmark ' "$scratch/apt.log" || fail "apt would not install quellmark"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/quellmark
echo "--- the unpacked program"
hardening-check --nocfprotection "$program" || fail "hardening-check"
version=$("$program" --version) || fail "quellmark --version failed"
echo "$version"
[ "$(head -n 1 <<<"$version")" = "QUELLMARK 3.20" ] || fail "quellmark --version printed '$version'"

for file in usr/share/doc/quellmark/copyright usr/share/doc/quellmark/changelog.gz \
  usr/libexec/quellmark/quellmark-pdf; do
  [ -f "$root/$file" ] || fail "/$file is not in the package"
done
grep -q '^Copyright: 2026 the QUELLMARK developers$' "$root/usr/share/doc/quellmark/copyright" ||
  fail "the copyright file does not name the developers"

page=$root/usr/share/man/man1/quellmark.1.gz
[ -f "$page" ] || fail "the gzipped manual page is not in the package"
if ! MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" ||
  [ -s "$scratch/man.err" ]; then
  cat "$scratch/man.err" >&2
  fail "man -l on the installed page"
fi
# mandoc's lint, its style notes included, finds nothing: the date as
# YYYY-MM-DD, every line within 80 bytes.
if ! mandoc -Tlint -W style "$page" >"$scratch/lint.txt" 2>&1 || [ -s "$scratch/lint.txt" ]; then
  cat "$scratch/lint.txt" >&2
  fail "mandoc -Tlint on the installed page"
fi
head -n 1 <(gzip -dc "$page") | grep -qE '^\.TH QUELLMARK 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" ' ||
  fail "the manual page's date is not YYYY-MM-DD"
[ "$(readlink "$root/usr/share/man/man1/quellmark-desktop.1.gz")" = quellmark.1.gz ] ||
  fail "the launcher's manual page is not the program's"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES AUTHORS "REPORTING BUGS" \
  COPYRIGHT "SEE ALSO"; do
  grep -q "^$section\$" "$scratch/man.txt" || fail "the manual page has no $section"
done

echo "--- the desktop entry"
entry=$root/usr/share/applications/quellmark.desktop
[ -f "$entry" ] || fail "the desktop entry is not in the package"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# The launcher opens a terminal window of its own, of 80x25 (its test under
# Xvfb opens xterm and sakura from the installed entry).
grep -qx 'Terminal=false' "$entry" || fail "the desktop entry asks for the desktop's own terminal"
grep -qx 'Exec=quellmark-desktop' "$entry" || fail "the desktop entry does not start the launcher"
grep -qE '^Categories=(.*;)?Office;' "$entry" || fail "the desktop entry is not in Office"
hardening-check --nocfprotection "$root/usr/bin/quellmark-desktop" || fail "hardening-check of the launcher"
# The launcher's part in the window it opened, under tmux: the installed
# program in the terminal, printing into the documents folder.
home=$scratch/home
mkdir -p "$home/Documents"
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 -c / \
  env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TERM=xterm-256color \
  "$root/usr/bin/quellmark-desktop" --in-terminal
for _ in $(seq 100); do
  tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'HIT ANY KEY' && break
  sleep 0.1
done
tmux -S "$socket" capture-pane -p | grep -q 'HIT ANY KEY' ||
  fail "the launcher did not start the program: $(tmux -S "$socket" capture-pane -p)"
# Ctrl-P: the installed program finds its installed helper.
tmux -S "$socket" send-keys C-p
for _ in $(seq 100); do
  tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'Printed screen 1 to ' && break
  sleep 0.1
done
prints=("$home"/Documents/quellmark-*.pdf)
[ -f "${prints[0]}" ] || fail "Ctrl-P made no printout: $(tmux -S "$socket" capture-pane -p | tail -n 1)"

echo "--- the metadata for software centres"
metainfo=$root/usr/share/metainfo/org.example.quellmark.metainfo.xml
[ -f "$metainfo" ] || fail "the AppStream metainfo is not in the package"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<component type="desktop-application">' "$metainfo" || fail "not a desktop application"
grep -q '<launchable type="desktop-id">quellmark.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the desktop entry"

echo "the package passes lintian, installs with its dependencies and runs: $(basename "$deb")"
