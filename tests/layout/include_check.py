#!/usr/bin/env python3
"""Fails on an include that gets round the layers' include roots, and on a
library's header outside the code that owns it.

A layer's public headers sit under its include root, D/include/<layer>/, and
the state the machine alone sees under D/internal/<layer>/internal/; they
are included by that path. A header beside its sources is private: included
by its bare name, from beside it only.

Usage: include_check.py SOURCE_DIR. The files are the ones git lists
(tracked, and new ones not ignored), so a new file is checked without being
listed anywhere. Exits 77 (skipped) when SOURCE_DIR is no git checkout.
"""
import collections
import fnmatch
import os
import re
import subprocess
import sys

SOURCES = ("*.h", "*.hpp", "*.c", "*.cc", "*.cpp", "*.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*(.*?)\s*(?://.*|/\*.*)?$')
NAMED = re.compile(r'^([<"])([^>"]+)[>"]$')

# Headers, a library's or our own, each with the only places that may
# include it.
OWNERS = [
    (("curses.h", "ncurses.h", "term.h", "ncurses/*", "ncursesw/*"),
     ("platform/terminal/terminfo/*", "harness/pty/*"),
     "curses belongs to the terminfo presenter and the pseudo-terminal harness"),
    (("cairo*.h", "cairo/*", "fontconfig/*"),
     ("platform/paper/pdf_helper.cpp",),
     "cairo and fontconfig belong to the PDF helper"),
    (("spawn.h", "sys/wait.h"),
     ("platform/system/*", "harness/*", "tests/*"),
     "processes are started and waited for by the system layer"),
    (("vterm.h", "vterm_*.h"),
     ("harness/pty/*",),
     "libvterm belongs to the pseudo-terminal harness"),
]


ROOTS = re.compile(r"(?:^|/)(?:include|internal)/")


def include_paths(files):
    """Each header under an include root by the path it is included as."""
    paths = collections.defaultdict(list)
    for path in files:
        parts = ROOTS.split(path, maxsplit=1)
        if len(parts) == 2 and path.endswith(".h"):
            paths[parts[1]].append(path)
    return paths


def problem(path, target, files=None, rooted=None):
    """Why the include of target in path is refused, or None. With the
    listed files and the rooted include paths, a quoted include must also
    find its header: beside, when bare; under an include root otherwise."""
    match = NAMED.match(target)
    if not match:
        return "an include must name its header, not compute it"
    name = match.group(2)
    if name.startswith("/"):
        return "an absolute path gets round the include roots"
    if ".." in name.split("/"):
        return "'..' gets round the include roots"
    for headers, owners, why in OWNERS:
        if any(fnmatch.fnmatch(name, h) for h in headers) and not any(
                fnmatch.fnmatch(path, o) for o in owners):
            return why
    if match.group(1) == '"' and files is not None:
        if "/" not in name:
            beside = os.path.join(os.path.dirname(path), name)
            if beside not in files and beside + ".in" not in files:
                return "a bare include names a private header beside the file"
        elif name not in rooted:
            return "no layer's include root holds this header"
    return None


def main():
    source_dir = sys.argv[1]
    try:
        listed = subprocess.run(["git", "-C", source_dir, "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard", "--", *SOURCES],
                                check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError):
        print(f"{source_dir} is no git checkout: nothing to check")
        return 77
    files = set(filter(None, listed.decode().split("\0")))
    rooted = include_paths(files)
    failures = [f"{' and '.join(sorted(homes))}: two headers included as {name}"
                for name, homes in sorted(rooted.items()) if len(homes) > 1]
    for path in sorted(files):
        try:
            with open(f"{source_dir}/{path}", encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    include = INCLUDE.match(line)
                    why = include and problem(path, include.group(1), files, rooted)
                    if why:
                        failures.append(f"{path}:{number}: {why}: {line.strip()}")
        except FileNotFoundError:
            continue  # deleted but not yet staged
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
