#!/bin/bash
# The program needs the shared C library, libm and terminfo, and defines no
# function the C and maths libraries export: a copy of its own (a faster
# floor, a quieter write) would keep their fixes from reaching it.
set -euo pipefail
program=$1

for tool in readelf nm; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 0; }
done

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
status=0
for library in libc.so.6 libm.so.6 libtinfo.so.6; do
  if ! grep -qx "$library" <<<"$needed"; then
    echo "FAIL: $program does not need $library; it needs: $needed"
    status=1
  fi
done

# Where the dynamic loader finds the libraries the program needs.
libraries=()
while read -r name arrow path _; do
  case "$name" in libc.so.6|libm.so.6) [[ $arrow == "=>" ]] && libraries+=("$path") ;; esac
done < <(ldd "$program")
if ((${#libraries[@]} != 2)); then
  echo "FAIL: ldd does not find the C and maths libraries of $program"
  exit 1
fi

defined=$(nm --defined-only --extern-only "$program" | awk '$2 ~ /^[TWiV]$/ { print $3 }' | sort -u)
exported=$(nm -D --defined-only "${libraries[@]}" | awk 'NF == 3 { sub(/@.*/, "", $3); print $3 }' \
  | sort -u)
both=$(comm -12 <(echo "$defined") <(echo "$exported"))
if [[ -n $both ]]; then
  echo "FAIL: the program defines functions of the C library:"
  echo "$both"
  status=1
fi
# The check sees the program's functions at all.
if ! grep -qx main <<<"$defined"; then
  echo "FAIL: no functions read from $program"
  status=1
fi
exit $status
