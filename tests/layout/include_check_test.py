"""The include check's rules, case by case."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from include_check import include_paths, problem  # noqa: E402

REFUSED = [
    ("screens/worksheet.cpp", '"../platform/terminal/terminfo/terminfo_terminal.h"'),
    ("screens/worksheet.cpp", '"pc/../../internal/pc/internal/installed_pc.h"'),
    ("screens/worksheet.cpp", '"/work/platform/pc/internal/pc/internal/installed_pc.h"'),
    ("screens/worksheet.cpp", "<curses.h>"),
    ("app/main.cpp", "<ncurses.h>"),
    ("platform/window/window.cpp", "<term.h>"),
    ("platform/text/utf8.cpp", "<ncursesw/curses.h>"),
    ("platform/paper/pdf_paper.cpp", "<cairo.h>"),
    ("platform/paper/pdf_paper.cpp", "<cairo-pdf.h>"),
    ("platform/paper/pdf_paper.cpp", '"cairo.h"'),
    ("tests/platform/paper/pdf_helper_test.cpp", "<fontconfig/fontconfig.h>"),
    ("platform/terminal/linear/linear_terminal.cpp", "<spawn.h>"),
    ("platform/paper/print_service.cpp", "<sys/wait.h>"),
    ("platform/terminal/terminfo/terminfo_terminal.cpp", "<vterm.h>"),
    ("tests/e2e/main_menu_test.cpp", "<vterm.h>"),
    ("screens/worksheet.cpp", "CURSES_HEADER"),
]
ALLOWED = [
    ("platform/terminal/terminfo/terminfo_terminal.cpp", "<curses.h>"),
    ("platform/terminal/terminfo/terminfo_terminal.cpp", "<term.h>"),
    ("harness/pty/terminfo.cpp", "<curses.h>"),
    ("platform/paper/pdf_helper.cpp", "<cairo-ft.h>"),
    ("platform/paper/pdf_helper.cpp", "<fontconfig/fontconfig.h>"),
    ("platform/system/child_process.cpp", "<spawn.h>"),
    ("harness/pty/pty_session.cpp", "<sys/wait.h>"),
    ("harness/pty/pty_session.cpp", "<vterm.h>"),
    ("screens/worksheet.cpp", '"window/window.h"'),
    ("screens/worksheet.cpp", "<termios.h>"),
    ("app/main.cpp", '"package_maintainer.h"'),
    ("calc/schedule.cpp", '"extended.h"'),
]


class IncludeRules(unittest.TestCase):
    def test_refused(self):
        for path, target in REFUSED:
            with self.subTest(path=path, include=target):
                self.assertIsNotNone(problem(path, target))

    def test_allowed(self):
        for path, target in ALLOWED:
            with self.subTest(path=path, include=target):
                self.assertIsNone(problem(path, target))


# A small tree: a layer's public header, a private one, a generated one.
FILES = {
    "platform/pc/include/pc/pc.h",
    "platform/pc/internal/pc/internal/installed_pc.h",
    "screens/worksheet.cpp",
    "screens/help_texts.h",
    "app/main.cpp",
    "app/package_maintainer.h.in",
}
FOUND = [
    ("screens/worksheet.cpp", '"help_texts.h"'),
    ("screens/worksheet.cpp", '"pc/pc.h"'),
    ("app/main.cpp", '"package_maintainer.h"'),
    ("screens/worksheet.cpp", '"pc/internal/installed_pc.h"'),  # the build refuses it
]
NOT_FOUND = [
    ("screens/worksheet.cpp", '"pc.h"'),  # a layer's source folder exported
    ("app/main.cpp", '"help_texts.h"'),  # another folder's private header
    ("screens/worksheet.cpp", '"platform/pc/include/pc/pc.h"'),  # the tree's root exported
]


class IncludesFindTheirHeaders(unittest.TestCase):
    def test_found(self):
        rooted = include_paths(FILES)
        for path, target in FOUND:
            with self.subTest(path=path, include=target):
                self.assertIsNone(problem(path, target, FILES, rooted))

    def test_not_found(self):
        rooted = include_paths(FILES)
        for path, target in NOT_FOUND:
            with self.subTest(path=path, include=target):
                self.assertIsNotNone(problem(path, target, FILES, rooted))

    def test_two_headers_by_one_path(self):
        rooted = include_paths({"harness/printout/include/harness/printout/printout.h",
                                "tests/e2e/include/harness/printout/printout.h",
                                "app/printout.h"})
        self.assertEqual(len(rooted["harness/printout/printout.h"]), 2)
        self.assertNotIn("printout.h", rooted)


if __name__ == "__main__":
    unittest.main()
