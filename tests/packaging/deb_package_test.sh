#!/usr/bin/env bash
# The Debian package as a distribution and a user get it: built by CPack from
# this build tree, versioned by its commit, checked by lintian (any error or
# warning fails), its dependencies met without forcing anything, whether or
# not a quellmark package is installed, and unpacked: the program, its helper
# and the launcher hardened, no path of the build machine in any file, the
# program answering --version, its manual page read by man, its bash
# completion there, its desktop entry valid and starting the launcher, the
# launcher starting the program, which prints with the package's own
# helper, the AppStream metainfo valid.
# And the package built again, from a build of its own in another folder,
# later, in another time zone, locale and umask, is the same bytes.
# Usage: deb_package_test.sh BUILD_DIRECTORY SOURCE_DIRECTORY MAINTAINER
set -euo pipefail
build=$1
source=$2
maintainer=$3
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

for tool in lintian hardening-check desktop-file-validate man mandoc appstreamcli tmux apt-get \
  pdfinfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps --tests installs it"
done

# package OUTPUT_FOLDER: the one package CPack makes there.
package() {
  if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$1" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack -G DEB"
  fi
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
  echo "${debs[0]}"
}
deb=$(package "$scratch/out")

# The version: 3.20 for a release tag's tree, else one that names the
# commit and its day and sorts after 3.20; 3.20 where there is no git.
if git -C "$source" rev-parse --verify HEAD >/dev/null 2>&1 &&
  { ! git -C "$source" describe --tags --exact-match --match v3.20 --match 3.20 HEAD \
    >/dev/null 2>&1 || [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; }; then
  day=$(TZ=UTC git -C "$source" log -1 --format=%cd --date=format-local:%Y%m%d)
  commit=$(git -C "$source" rev-parse HEAD)
  version=$(dpkg-deb -f "$deb" Version)
  [[ "$version" =~ ^3\.20\+git${day}\.([0-9a-f]{7,})$ ]] && [[ "$commit" == "${BASH_REMATCH[1]}"* ]] ||
    fail "version $version does not name commit $commit of $day"
  dpkg --compare-versions "$version" gt 3.20 || fail "version $version does not sort after 3.20"
else
  version=3.20
fi
[ "$(basename "$deb")" = "quellmark_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"
without_git=$(GIT_DIR=/nonexistent package "$scratch/without-git")
[ "$(dpkg-deb -f "$without_git" Version)" = 3.20 ] ||
  fail "a tree without git gave version $(dpkg-deb -f "$without_git" Version)"

echo "--- the package built again elsewhere"
# The build options that reach the shipped files, as the first build has
# them; the tests are left out, which is no option of the package's.
cached() { LC_ALL=C sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
options=(-G "$(cached CMAKE_GENERATOR)" -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)"
  -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_INSTALL_PREFIX="$(cached CMAKE_INSTALL_PREFIX)"
  -DQUELLMARK_STATIC="$(cached QUELLMARK_STATIC)" -DQUELLMARK_MAINTAINER="$maintainer"
  -DQUELLMARK_TESTS=OFF)
# Turkish, where a case-blind match of i and I fails, if the machine has it.
second_locale=C
locale -a 2>/dev/null | grep -qx tr_TR.utf8 && second_locale=tr_TR.UTF-8
second=$scratch/elsewhere/build
(
  umask 0077
  export LC_ALL=$second_locale TZ=Pacific/Kiritimati
  cmake -S "$source" -B "$second" "${options[@]}" >"$scratch/second.log" 2>&1 &&
    cmake --build "$second" -j2 >>"$scratch/second.log" 2>&1
) || { cat "$scratch/second.log" >&2; fail "the second build"; }
again=$(umask 0077 && LC_ALL=$second_locale TZ=Pacific/Kiritimati package "$scratch/elsewhere/out")
if ! cmp -s "$deb" "$again"; then
  if command -v diffoscope >/dev/null; then
    timeout 120 diffoscope --text - "$deb" "$again" | head -n 200 || true
  fi
  fail "two builds of one commit gave two packages"
fi
echo "the same bytes from $build and $second"

echo "--- the package's control fields"
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quellmark ] || fail "package name"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer '$(field Maintainer)'"
[ -z "$(field Homepage)" ] || fail "a homepage, while the project has no public home"
# From dpkg-shlibdeps: the C library and terminfo, cairo, fontconfig and the
# C++ library for the printer's helper.
depends=$(field Depends)
for package in libc6 libtinfo6 libcairo2 libfontconfig1 libstdc++6 fonts-dejavu-core; do
  grep -qE "(^|, )${package//+/\\+}( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(field Suggests)" = cups-client ] || fail "Suggests '$(field Suggests)'"

echo "--- lintian"
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" | tee "$scratch/lintian.log" ||
  lintian_status=$?
[ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings (status $lintian_status)"
! grep -q hardening "$scratch/lintian.log" || fail "lintian finds a binary less hardened"

echo "--- the dependencies, as apt would install them"
# Installed or not, and in any version, the package would be installed.
if ! apt-get install --simulate --reinstall --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1
then
  cat "$scratch/apt.log" >&2
  fail "apt cannot meet the package's dependencies"
fi
grep -E '^(Inst|Conf) ' "$scratch/apt.log" || true
grep -q '^Inst quellmark ' "$scratch/apt.log" || fail "apt would not install quellmark"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/quellmark
helper=$root/usr/libexec/quellmark/quellmark-pdf
echo "--- the unpacked program and helper"
hardening-check --nocfprotection "$program" "$helper" || fail "hardening-check"
! readelf -d "$program" | grep -qE 'NEEDED.*(libstdc\+\+|libgcc_s)' ||
  fail "the program needs the shared C++ library"
# No file names a folder of the machine that built it; the program runs the
# installed helper, and the build folder's program its own only.
for path in "$build" "$source"; do
  found=$(grep -rlF "$path" "$root" || true)
  [ -z "$found" ] || fail "the package names $path in: $found"
done
grep -qF /usr/libexec/quellmark/quellmark-pdf "$program" ||
  fail "the program does not run /usr/libexec/quellmark/quellmark-pdf"
grep -qF "$build/quellmark-pdf" "$build/quellmark" && ! grep -qF /usr/libexec "$build/quellmark" ||
  fail "build/quellmark runs another helper than $build/quellmark-pdf"
said=$("$program" --version) || fail "quellmark --version failed"
echo "$said"
[ "$(head -n 1 <<<"$said")" = "QUELLMARK 3.20" ] || fail "quellmark --version printed '$said'"

for file in usr/share/doc/quellmark/copyright usr/share/doc/quellmark/changelog.gz; do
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

echo "--- the bash completion"
completion=$root/usr/share/bash-completion/completions/quellmark
[ -f "$completion" ] || fail "the bash completion is not in the package"
[ "$(bash --norc --noprofile -c 'source "$0" && complete -p quellmark' "$completion")" = \
  "complete -F _quellmark quellmark" ] || fail "the packaged completion does not complete quellmark"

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
# The program runs its helper from /usr/libexec, where the package's own is
# put for it alone (a mount of its own) where that is allowed; elsewhere the
# installed package's serves, or the print must say that there is none.
own_helper=()
if unshare -m sh -c "mount --bind '$root/usr/libexec' /usr/libexec" 2>/dev/null; then
  own_helper=(unshare -m sh -c 'mount --bind "$0" /usr/libexec && exec "$@"' "$root/usr/libexec")
else
  echo "no mount of its own allowed here: the print runs the installed helper, if any"
fi
# The launcher's part in the window it opened, under tmux: the installed
# program in the terminal, printing into the documents folder.
home=$scratch/home
mkdir -p "$home/Documents"
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 -c / \
  "${own_helper[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TERM=xterm-256color \
  "$root/usr/bin/quellmark-desktop" --in-terminal
for _ in $(seq 100); do
  tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'HIT ANY KEY' && break
  sleep 0.1
done
tmux -S "$socket" capture-pane -p | grep -q 'HIT ANY KEY' ||
  fail "the launcher did not start the program: $(tmux -S "$socket" capture-pane -p)"
tmux -S "$socket" send-keys C-p
for _ in $(seq 100); do
  tmux -S "$socket" capture-pane -p 2>/dev/null | grep -q 'Print.* screen 1 to \|Print failed' && break
  sleep 0.1
done
notice=$(tmux -S "$socket" capture-pane -p | tail -n 1)
if [ ${#own_helper[@]} -eq 0 ] && [ ! -e /usr/libexec/quellmark/quellmark-pdf ]; then
  [[ "$notice" == "Print failed: PDF helper refused: /usr/libexec/quellmark/quellmark-pdf: No such"* ]] ||
    fail "without an installed helper, Ctrl-P said: $notice"
else
  prints=("$home"/Documents/quellmark-*.pdf)
  [ -f "${prints[0]}" ] || fail "Ctrl-P made no printout: $notice"
  # Only the package's version names the commit: the printout says 3.20.
  pdfinfo "${prints[0]}" | grep -qx 'Title: *QUELLMARK 3.20' || fail "the printout's title"
fi

echo "--- the metadata for software centres"
metainfo=$root/usr/share/metainfo/org.example.quellmark.metainfo.xml
[ -f "$metainfo" ] || fail "the AppStream metainfo is not in the package"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<component type="desktop-application">' "$metainfo" || fail "not a desktop application"
grep -q '<launchable type="desktop-id">quellmark.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the desktop entry"

echo "the package passes lintian, installs with its dependencies and runs: $(basename "$deb")"
