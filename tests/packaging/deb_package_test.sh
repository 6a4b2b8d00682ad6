#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from this build tree,
# installed by dpkg into an empty root, and the program run from there.
# Usage: deb_package_test.sh BUILD_DIRECTORY
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack -G DEB"
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = quellmark ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 3.20 ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/quellmark ./usr/libexec/quellmark/quellmark-pdf ./usr/share/man/man1/quellmark.1; do
  grep -q " $file\$" <<<"$contents" || fail "$file is not in the package"
done

# An empty dpkg database in a root of its own; dependencies, if any, are this
# machine's.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
if ! dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" \
  >"$scratch/dpkg.log" 2>&1; then
  cat "$scratch/dpkg.log" >&2
  fail "dpkg could not install the package"
fi
version=$("$root/usr/bin/quellmark" --version) || fail "quellmark --version failed"
[ "$version" = "QUELLMARK 3.20" ] || fail "quellmark --version printed '$version'"
head -n 1 "$root/usr/share/man/man1/quellmark.1" | grep -q '^\.TH QUELLMARK 1 ' ||
  fail "the installed man page does not begin as one"
echo "the package installs and runs: $(basename "$deb")"
