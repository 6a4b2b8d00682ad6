#!/usr/bin/env python3
"""Fails on an include that gets round the layers' include roots, and on a
library's header outside the code that owns the library.

Usage: include_check.py SOURCE_DIR. The files are the ones git tracks, so a
new file is checked without being listed anywhere. Exits 77 (skipped) when
SOURCE_DIR is no git checkout.
"""
import fnmatch
import re
import subprocess
import sys

SOURCES = ("*.h", "*.hpp", "*.c", "*.cc", "*.cpp", "*.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*(.*?)\s*(?://.*|/\*.*)?$')
NAMED = re.compile(r'^([<"])([^>"]+)[>"]$')

# Library headers, each with the only places that may include it.
OWNERS = [
    (("curses.h", "ncurses.h", "term.h", "ncurses/*", "ncursesw/*"),
     ("platform/terminal/terminfo/*", "harness/pty/*"),
     "curses belongs to the terminfo presenter and the pseudo-terminal harness"),
    (("cairo*.h", "cairo/*", "fontconfig/*"),
     ("platform/terminal/paper/pdf_helper.cpp",),
     "cairo and fontconfig belong to the PDF helper"),
    (("vterm.h", "vterm_*.h"),
     ("harness/pty/*",),
     "libvterm belongs to the pseudo-terminal harness"),
]


def problem(path, target):
    """Why the include of target in path is refused, or None."""
    match = NAMED.match(target)
    if not match:
        return "an include must name its header, not compute it"
    name = match.group(2)
    if name.startswith("/"):
        return "an absolute path gets round the include roots"
    if ".." in name.split("/"):
        return "'..' gets round the include roots"
    if match.group(1) == "<":
        for headers, owners, why in OWNERS:
            if any(fnmatch.fnmatch(name, h) for h in headers) and not any(
                    fnmatch.fnmatch(path, o) for o in owners):
                return why
    return None


def main():
    source_dir = sys.argv[1]
    try:
        listed = subprocess.run(["git", "-C", source_dir, "ls-files", "-z", "--", *SOURCES],
                                check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError):
        print(f"{source_dir} is no git checkout: nothing to check")
        return 77
    failures = []
    for path in filter(None, listed.decode().split("\0")):
        try:
            with open(f"{source_dir}/{path}", encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    include = INCLUDE.match(line)
                    why = include and problem(path, include.group(1))
                    if why:
                        failures.append(f"{path}:{number}: {why}: {line.strip()}")
        except FileNotFoundError:
            continue  # deleted but not yet staged
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
