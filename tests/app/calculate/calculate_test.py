#!/usr/bin/env python3
"""`quellmark --calculate` as a script uses it: the worked cases of the
guidelines figure by figure, JSON and CSV read back with real parsers, bad
lines, the command line and its exit statuses.

Usage: calculate_test.py PROGRAM
"""
import csv
import io
import json
import os
import pty
import re
import subprocess
import sys
import termios
import threading
import time
import unittest

PROGRAM = None

INPUTS = ["Ncust", "Med", "ChldSuppt", "Cust", "Med2", "ChldSuppt2", "Children", "Number"]
FIGURES = (["AvailableNcust", "AvailableCust", "AdjIncome", "Percent", "mPercent", "Support",
            "Father", "PartialCustody", "A", "B", "C", "D", "E"] +
           ["Sole" + x for x in "ABCDE"] + ["Split" + x for x in "ABCDE"])
DNA = "Does not Apply"
WRITE_PLAINLY = ", is not one finite number; write it as 1250, -0.5 or 1e3"
COMMA = ", is not one finite number; decimal comma or thousands separator? write 1250 or 1.25"
NO_CHILD = "no child lives with the parent against whom the order is sought"


def run_program(*args, stdin="", env=None, stdout=subprocess.PIPE):
    """Runs the program with no terminal: standard input a pipe."""
    return subprocess.run([PROGRAM, *args], input=stdin.encode(), stdout=stdout,
                          stderr=subprocess.PIPE, env=env if env is not None else {},
                          timeout=60)


def run(*args, **kwargs):
    return run_program("--calculate", *args, **kwargs)


def schedule(avail, avail2, adj, pct, mpct, support, father, partial):
    return dict(zip(FIGURES[:8], [avail, avail2, adj, pct, mpct, support, father, partial]))


def full_analysis(avail, avail2, adj, totals, pct, mpct, sole, split=None):
    figures = dict(zip(FIGURES[:3], [avail, avail2, adj]))
    figures.update(zip("ABCDE", totals))
    figures.update(Percent=pct, mPercent=mpct)
    figures.update(zip(FIGURES[13:18], sole))
    if split is not None:
        figures.update(zip(FIGURES[18:], split))
    return figures


AT_2000 = ["268", "403", "503", "566", "661"]

# The worked cases: the eight entries, the layout, and every figure the
# screen shows, as it shows them (digits, without "$" or "%"). Rounding is
# "%.2f" of the stored double, ties to even: 59.375 is 59.38, 40.625 40.62.
WORKED = [
    ("600 20 10 400 10 0 2 0", "schedule",
     schedule("570.00", "390.00", "960.00", "59.38", "40.62", "221.00", "131.22", DNA)),
    ("600 20 10 400 10 0 2 1", "schedule",
     schedule("570.00", "390.00", "960.00", "59.38", "40.62", "221.00", "131.22", "65.61")),
    ("600 20 10 400 10 0 2 3", "schedule",
     schedule("570.00", "390.00", "960.00", "59.38", "40.62", "221.00", "131.22", "-65.61")),
    ("1999.99 0 0 0 0 0 1 0", "schedule",
     schedule("1999.99", "0.00", "1999.99", "100.00", "0.00", "267.00", "267.00", DNA)),
    ("2000 0 0 0 0 0 1 0", "full analysis",
     full_analysis("2000.00", "0.00", "2000.00", AT_2000, "100.00", "0.00",
                   ["268.47", "402.70", "503.37", "566.30", "661.43"])),
    ("1500 0 0 500 0 0 3 1", "full analysis",
     full_analysis("1500.00", "500.00", "2000.00", AT_2000, "75.00", "25.00",
                   ["201.35", "302.02", "377.53", "424.72", "496.08"],
                   ["134.23", "201.35", "251.69", "283.15", "330.72"])),
    ("2500 50 0 1500 25 0 4 2", "full analysis",
     full_analysis("2450.00", "1475.00", "3925.00", ["329", "493", "616", "693", "810"],
                   "62.42", "37.58", ["205.21", "307.82", "384.77", "432.87", "505.59"],
                   ["102.61", "153.91", "192.39", "216.43", "252.80"])),
    ("300 0 0 100 150 0 1 0", "schedule",
     schedule("300.00", "-50.00", "250.00", "120.00", "-20.00", "56.00", "67.20", DNA)),
    ("1200 0 0 0 0 0 0 0", "schedule",
     schedule("1200.00", "0.00", "1200.00", "100.00", "0.00", "189.00", "189.00", DNA)),
    ("1200 0 0 0 0 0 2 -1", "schedule",
     schedule("1200.00", "0.00", "1200.00", "100.00", "0.00", "263.00", "263.00", DNA)),
    ("2500 0 0 500 0 0 2 -1", "full analysis",
     full_analysis("2500.00", "500.00", "3000.00", ["305", "457", "571", "643", "751"],
                   "83.33", "16.67", ["253.94", "380.91", "476.13", "535.65", "625.64"])),
]

# Stored values the rules give exactly, and some the guidelines quote to
# so many digits.
EXACT = {
    "600 20 10 400 10 0 2 0": {"AdjIncome": 960, "Percent": 59.375, "mPercent": 40.625,
                               "Support": 221, "Father": 131.21875},
    "600 20 10 400 10 0 2 1": {"PartialCustody": 65.609375},
    "600 20 10 400 10 0 2 3": {"PartialCustody": -65.609375},
    "300 0 0 100 150 0 1 0": {"AvailableCust": -50, "Percent": 120, "mPercent": -20},
}
QUOTED = {
    "2000 0 0 0 0 0 1 0": {"A": "268.46636993", "B": "402.69955489", "C": "503.37444361",
                           "D": "566.29624907", "E": "661.43401891"},
    "1500 0 0 500 0 0 3 1": {"SoleA": "201.34977744", "SoleE": "496.07551418",
                             "SplitA": "134.23318496", "SplitE": "330.71700945"},
    "2500 50 0 1500 25 0 4 2": {"A": "328.75803496", "B": "493.13705244", "C": "616.42131555",
                                "D": "693.47397999", "E": "809.97760863",
                                "Percent": "62.42038216", "mPercent": "37.57961783",
                                "SplitA": "102.60601091"},
}


def significant_digits(token):
    """The digits of a number's text, without sign, point, exponent or
    leading and trailing zeros: 1.50e+03 and 1500 are both "15"."""
    mantissa = re.split("[eE]", token)[0]
    return mantissa.lstrip("-").replace(".", "").strip("0")


def raw_json(line):
    """A JSON line with every number kept as the text written."""
    return json.loads(line, parse_float=str, parse_int=str)


class WorkedCases(unittest.TestCase):
    def test_json_gives_every_figure_the_screen_shows(self):
        result = run("--json", stdin="".join(case + "\n" for case, _, _ in WORKED))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        rows = [json.loads(line) for line in result.stdout.decode().splitlines()]
        self.assertEqual(len(rows), len(WORKED))
        for number, (row, (case, layout, figures)) in enumerate(zip(rows, WORKED), start=1):
            with self.subTest(case=case):
                self.assertEqual(row["line"], number)
                self.assertEqual(row["input"], dict(zip(INPUTS, map(float, case.split()))))
                self.assertEqual(row["layout"], layout)
                self.assertEqual(list(row["figures"]), [f for f in FIGURES if f in figures],
                                 "the figures of the layout, in the screen's order")
                self.assertEqual({name: f["text"] for name, f in row["figures"].items()}, figures)
                for name, value in EXACT.get(case, {}).items():
                    self.assertEqual(row["figures"][name]["value"], value, name)
                for name, digits in QUOTED.get(case, {}).items():
                    self.assertTrue(("%.14f" % row["figures"][name]["value"]).startswith(digits),
                                    f"{name} is {row['figures'][name]['value']!r}, not {digits}...")

    def test_values_are_the_shortest_text_of_the_stored_double(self):
        result = run("--json", stdin="".join(case + "\n" for case, _, _ in WORKED) +
                     "0.1 0.2 0 0.3 0 0 1 1\n1e300 0 0 1e-300 0 0 2 1\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        for line in result.stdout.decode().splitlines():
            row = raw_json(line)
            numbers = list(row["input"].values()) + [
                f["value"] for f in row["figures"].values() if f["value"] is not None]
            for token in numbers:
                value = float(token)
                # Python's repr is also the shortest text that reads back.
                self.assertEqual(significant_digits(token), significant_digits(repr(value)),
                                 f"{token} in line {row['line']}")
            for name, figure in row["figures"].items():
                if figure["value"] is not None:
                    decimals = 0 if name in "ABCDE" else 2
                    self.assertEqual(figure["text"], "%.*f" % (decimals, float(figure["value"])),
                                     f"{name} of line {row['line']}")

    def test_a_figure_without_a_value_tells_why(self):
        result = run("--json", stdin="600 20 10 400 10 0 2 0\n500 0 0 -500 0 0 1 1\n"
                     "2500 0 0 500 0 0 0 2\n")
        rows = [json.loads(line) for line in result.stdout.decode().splitlines()]
        self.assertEqual(rows[0]["figures"]["PartialCustody"],
                         {"value": None, "text": DNA, "reason": NO_CHILD})
        self.assertEqual(rows[1]["figures"]["Percent"],
                         {"value": None, "text": DNA, "reason": "the combined income is 0"})
        self.assertEqual(rows[1]["figures"]["Support"]["reason"],
                         "the schedule has no row for a combined income of $90 or less")
        self.assertEqual(rows[2]["figures"]["SplitB"]["reason"], "the number of children is 0")
        self.assertNotIn("reason", rows[2]["figures"]["SoleB"])

    def test_csv_reads_back_with_one_header_for_both_layouts(self):
        result = run("--csv", stdin="".join(case + "\n" for case, _, _ in WORKED))
        self.assertEqual(result.returncode, 0, result.stderr)
        reader = csv.reader(io.StringIO(result.stdout.decode(), newline=""))
        header = next(reader)
        self.assertEqual(header, ["line"] + INPUTS + ["layout"] + FIGURES +
                         ["order", "order_figure"])
        rows = list(reader)
        self.assertEqual(len(rows), len(WORKED))
        for number, (row, (case, layout, figures)) in enumerate(zip(rows, WORKED), start=1):
            with self.subTest(case=case):
                record = dict(zip(header, row))
                self.assertEqual(len(row), len(header))
                self.assertEqual(record["line"], str(number))
                self.assertEqual([float(record[name]) for name in INPUTS],
                                 [float(x) for x in case.split()])
                self.assertEqual(record["layout"], layout)
                self.assertEqual({name: record[name] for name in FIGURES},
                                 {name: figures.get(name, "") for name in FIGURES})

    def test_plain_text_has_the_screens_labels_and_figures(self):
        result = run("600", "20", "10", "400", "10", "0", "2", "0")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode(), (
            "Line 1: schedule\n"
            "  Non-Custodial Parent's Available Gross Income............... $570.00\n"
            "  Custodial Parent's Available Gross Income................... $390.00\n"
            "  The Combined Gross Income of the Parents.................... $960.00\n"
            "  Non-Custodial Parent's Percentage........................... 59.38%\n"
            "  Custodial Parent's Percentage............................... 40.62%\n"
            "  Total Support Under Guidelines.............................. $221.00\n"
            "  Non-Custodial Parent's Support Amount (w/ sole custody)..... $131.22\n"
            "  Support Order with Partial Custody.......................... Does not Apply\n"
            "  Support Order for This Case (Father)........................ $131.22\n"))

    def test_plain_text_of_every_worked_case(self):
        result = run(stdin="".join(case + "\n" for case, _, _ in WORKED))
        self.assertEqual(result.returncode, 0, result.stderr)
        cases = result.stdout.decode().split("\n\n")
        self.assertEqual(len(cases), len(WORKED))
        for number, (text, (case, layout, figures)) in enumerate(zip(cases, WORKED), start=1):
            lines = text.strip("\n").split("\n")
            self.assertTrue(lines.pop().startswith("  Support Order for This Case"))
            self.assertEqual(lines[0], f"Line {number}: {layout}")
            shown = [line.rsplit(". ", 1)[1] for line in lines[1:]]
            expected = [DNA if t == DNA else t + "%" if name in ("Percent", "mPercent")
                        else "$" + t for name, t in figures.items()]
            self.assertEqual(sorted(shown), sorted(expected), case)


class Lines(unittest.TestCase):
    def test_bad_lines_are_named_and_the_good_ones_around_them_still_calculated(self):
        lines = [
            "# Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number",  # 1
            "600,20,10,400,10,0,2,0",  # 2
            '"1,250",20,10,400,10,0,2,0',  # 3
            "600 20 10 400 10 0 2",  # 4
            "",  # 5
            "600 20 10 400 10 0 2 1",  # 6
            "600 20 10 400 10 0 2 0 1",  # 7
            "INF 20 10 400 10 0 2 0",  # 8
            "600,20,,400,10,0,2,0",  # 9
            "600,20,10,400,10,0,2,0,",  # 10
            "1" * 5000,  # 11
            "2000 0 0 0 0 0 1 0",  # 12
            "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number",  # 13: not the first
        ]
        result = run("--json", stdin="\n".join(lines))
        self.assertEqual(result.returncode, 65)
        self.assertEqual(result.stderr.decode().splitlines(), [
            'quellmark: line 3: figure 1 (Ncust), "1,250"' + COMMA,
            "quellmark: line 4: 7 figures; a case has 8",
            "quellmark: line 7: 9 figures; a case has 8",
            'quellmark: line 8: figure 1 (Ncust), "INF"' + WRITE_PLAINLY,
            "quellmark: line 9: figure 3 (ChldSuppt) is empty",
            "quellmark: line 10: 9 figures; a case has 8 (a separator at the end of the line "
            "makes an empty last field)",
            "quellmark: line 11: longer than 4096 bytes",
            'quellmark: line 13: figure 1 (Ncust), "Ncust"' + WRITE_PLAINLY,
        ])
        rows = [json.loads(line) for line in result.stdout.decode().splitlines()]
        self.assertEqual([row["line"] for row in rows], [2, 6, 12])
        self.assertEqual(rows[1]["figures"]["PartialCustody"]["text"], "65.61")

    def test_a_first_line_without_figures_is_a_header_and_any_file_form_will_do(self):
        text = ("\ufeffNcust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number\r\n"
                "600,20,10,400,10,0,2,0\r\n"
                '"1500", "0" ,0,500,0,0,3,1\r\n'
                "\r\n"
                "  # a comment\r\n"
                "300\t0\t0\t100\t150\t0\t1\t0")
        result = run("--csv", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        rows = list(csv.DictReader(io.StringIO(result.stdout.decode(), newline="")))
        self.assertEqual([(r["line"], r["AdjIncome"]) for r in rows],
                         [("2", "960.00"), ("3", "2000.00"), ("6", "250.00")])

    def test_a_line_at_the_limit_is_still_read(self):
        figure = "0" * (4096 - len(" 20 10 400 10 0 2 0") - 3) + "600"
        result = run("--csv", stdin=figure + " 20 10 400 10 0 2 0\r\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(",960.00,", result.stdout.decode())


class FirstLine(unittest.TestCase):
    def test_a_first_line_of_figures_in_any_form_is_data_never_a_header(self):
        for first in ["$600 $20 $10 $400 $10 $0 $2 $1", "600;20;10;400;10;0;2;1",
                      '"$600" "$20" "$10" "$400" "$10" "$0" "$2" "$1"']:
            with self.subTest(first=first):
                result = run("--csv", stdin=first + "\n600 20 10 400 10 0 2 1\n")
                self.assertEqual(result.returncode, 65)
                self.assertTrue(
                    result.stderr.decode().startswith("quellmark: line 1: figure 1 (Ncust), "),
                                result.stderr)
                rows = list(csv.DictReader(io.StringIO(result.stdout.decode(), newline="")))
                self.assertEqual([row["line"] for row in rows], ["2"])

    def test_columns_passed_through_in_every_format(self):
        text = ("id,Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,note\n"
                '7,600,20,10,400,10,0,2,1,"=HYPERLINK(""x""), \x1b[2J ok"\n')
        result = run("--json", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        row = json.loads(result.stdout)
        self.assertEqual(row["columns"], {"id": "7", "note": '=HYPERLINK("x"), \x1b[2J ok'})
        self.assertEqual(row["order"], {"value": 65.609375, "text": "65.61"})
        self.assertEqual(row["order_figure"], "PartialCustody")
        result = run("--csv", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.decode().splitlines()
        # The case's own columns first; a text that a spreadsheet would take
        # for a formula is marked as text.
        self.assertTrue(lines[0].startswith("id,note,line,Ncust,"), lines[0])
        self.assertTrue(lines[0].endswith(",SplitE,order,order_figure"), lines[0])
        self.assertTrue(lines[1].startswith('7,"\'=HYPERLINK(""x""), \x1b[2J ok",2,600,'), lines[1])
        self.assertTrue(lines[1].endswith(",65.61,PartialCustody"), lines[1])
        result = run(stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.decode().endswith(
            "  id: 7\n  note: =HYPERLINK(\"x\"), \\033[2J ok\n"), result.stdout)

    def test_a_refused_header_ends_the_reading(self):
        result = run("--csv", stdin="Ncust,Med,Name\n600,20,x\n")
        self.assertEqual(result.returncode, 65)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode().splitlines(), [
            "quellmark: line 1: the header names no column for ChldSuppt, Cust, Med2, "
            "ChldSuppt2, Children and Number; a header names all eight inputs (Ncust Med "
            "ChldSuppt Cust Med2 ChldSuppt2 Children Number) or none of them",
            "quellmark: no line after a refused header is read"])


class Records(unittest.TestCase):
    """A spreadsheet's cell may hold line ends (Alt-Enter): its field is
    quoted, and the record runs on over them."""

    def test_a_note_over_two_lines_stays_with_its_case(self):
        text = ("id,note,Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number\n"
                '7,"Father pays by cheque\n12, per the agreed order",900,20,10,400,10,0,2,1\n'
                "12,,300,20,10,400,10,0,2,1\n")
        result = run("--json", stdin=text)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        rows = [json.loads(line) for line in result.stdout.decode().splitlines()]
        self.assertEqual([(r["columns"]["id"], r["input"]["Ncust"], r["line"]) for r in rows],
                         [("7", 900, 2), ("12", 300, 4)])
        self.assertEqual(rows[0]["columns"]["note"],
                         "Father pays by cheque\n12, per the agreed order")
        # The program reads back what it writes.
        written = run("--csv", stdin=text)
        self.assertEqual(written.returncode, 0, written.stderr)
        records = list(csv.DictReader(io.StringIO(written.stdout.decode(), newline="")))
        self.assertEqual([(r["id"], r["note"], r["Ncust"]) for r in records],
                         [("7", "Father pays by cheque\n12, per the agreed order", "900"),
                          ("12", "", "300")])

    def test_a_bad_record_is_named_by_its_lines(self):
        text = ("id,note,Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number\n"
                '7,"two\nlines",900,20,10,400,10,0,x,1\n'
                '8,"never closed,300,20,10,400,10,0,2,1\n'
                "9,,300,20,10,400,10,0,2,1\n")
        result = run("--csv", stdin=text)
        self.assertEqual(result.returncode, 65)
        self.assertEqual(result.stderr.decode().splitlines(), [
            'quellmark: line 2 (to line 3): figure 9 (Children), "x"' + WRITE_PLAINLY,
            "quellmark: line 4 (to line 5): field 2 has no closing quote",
        ])
        self.assertEqual(result.stdout.decode().count("\n"), 1, "the header only")

    def test_texts_keep_their_blanks_and_a_formula_is_written_as_text(self):
        texts = ["=1+1", "+cmd|calc", "@SUM(1+1)", "\t=1+1", "-2+3", "  two  blanks ",
                 "-5", "+1e3", "\r=1"]
        text = "".join(["Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,note\n"] +
                       ['600,20,10,400,10,0,2,1,"%s"\n' % t for t in texts])
        result = run("--json", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([json.loads(line)["columns"]["note"]
                          for line in result.stdout.decode().splitlines()], texts)
        result = run("--csv", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        notes = [row[0] for row in csv.reader(io.StringIO(result.stdout.decode(), newline=""))]
        self.assertEqual(notes[1:], ["'=1+1", "'+cmd|calc", "'@SUM(1+1)", "'\t=1+1", "'-2+3",
                                     "  two  blanks ", "-5", "+1e3", "'\r=1"])


class Headers(unittest.TestCase):
    SCREEN_LABELS = ["Non-Custodial Parent's Income...........", "Medical Insurance..........",
                     "Other Support/Maintenance..", "Custodial Parent's Income...............",
                     "Medical Insurance..........", "Other Support/Maintenance..",
                     "Number of Children (6 or more use 6).........................",
                     "Number of Children with parent against whom order is sought..."]

    def test_the_screens_eight_labels_give_the_figures_of_the_plain_case(self):
        for case in ["600,20,10,400,10,0,2,1", "1500,0,0,500,0,0,3,1", "2500,50,0,1500,25,0,4,2"]:
            with self.subTest(case=case):
                labelled = run("--json", stdin=",".join(self.SCREEN_LABELS) + "\n" + case + "\n")
                plain = run("--json", stdin=case + "\n")
                self.assertEqual((labelled.returncode, labelled.stderr), (0, b""))
                self.assertEqual(plain.returncode, 0, plain.stderr)
                got, expected = json.loads(labelled.stdout), json.loads(plain.stdout)
                for key in ("input", "layout", "figures", "order", "order_figure"):
                    self.assertEqual(got[key], expected[key], key)

    def test_the_worked_case_comma_separated_is_quiet(self):
        result = run("--csv", stdin="600,20,10,400,10,0,2,1\n")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")

    def test_the_cases_own_columns_lead_the_csv(self):
        text = ("id,party,Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number\n"
                "7,Doe,600,20,10,400,10,0,2,1\n")
        result = run("--csv", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        header, row = list(csv.reader(io.StringIO(result.stdout.decode(), newline="")))
        self.assertEqual(header, ["id", "party", "line"] + INPUTS + ["layout"] + FIGURES +
                         ["order", "order_figure"])
        self.assertEqual(row[:4], ["7", "Doe", "2", "600"])
        self.assertEqual(row[-2:], ["65.61", "PartialCustody"])

    def test_a_header_mistake_is_told_once(self):
        for header, message in [
                ("Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,id,",
                 "the header's column 10 has no name; name it, or remove it (a separator at the "
                 "end of the line makes one)"),
                ("id," + "x" * 5000,
                 "longer than 4096 bytes; the first line may be a header: shorten it")]:
            with self.subTest(header=header[:40]):
                result = run("--csv", stdin=header + "\n" + "600,20,10,400,10,0,2,1,7,\n" * 3)
                self.assertEqual(result.returncode, 65)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode().splitlines(), [
                    f"quellmark: line 1: {message}",
                    "quellmark: no line after a refused header is read"])


class NonBlocking(unittest.TestCase):
    """Descriptors that another program left non-blocking are waited for."""

    CASE = b"600 20 10 400 10 0 2 1\n"

    def test_a_non_blocking_pipe_in_and_out(self):
        cases = 20000
        in_read, in_write = os.pipe()
        out_read, out_write = os.pipe()
        os.set_blocking(in_read, False)
        os.set_blocking(out_write, False)
        child = subprocess.Popen([PROGRAM, "--calculate", "--csv"], stdin=in_read,
                                 stdout=out_write, stderr=subprocess.PIPE, env={})
        os.close(in_read)
        os.close(out_write)
        # Nothing to read at first, and then a slow reader of a full pipe.
        def feed():
            time.sleep(0.2)
            os.write(in_write, self.CASE)
            time.sleep(0.2)
            with os.fdopen(in_write, "wb") as cases_in:
                cases_in.write(self.CASE * (cases - 1))
        feeder = threading.Thread(target=feed)
        feeder.start()
        time.sleep(0.6)
        with os.fdopen(out_read, "rb") as out:
            output = out.read()
        feeder.join()
        self.assertEqual(child.wait(timeout=60), 0, child.stderr.read())
        self.assertEqual(child.stderr.read(), b"")
        lines = output.decode().splitlines()
        self.assertEqual(len(lines), cases + 1)
        self.assertEqual(lines[-1].split(",")[0], str(cases))

    def test_a_non_blocking_pty(self):
        main, terminal = pty.openpty()
        attributes = termios.tcgetattr(terminal)
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(terminal, termios.TCSANOW, attributes)
        os.set_blocking(terminal, False)
        child = subprocess.Popen([PROGRAM, "--calculate", "--csv"], stdin=terminal,
                                 stdout=terminal, stderr=subprocess.PIPE, env={})
        os.close(terminal)
        time.sleep(0.2)
        os.write(main, self.CASE)
        time.sleep(0.2)
        os.write(main, self.CASE + b"\x04")
        output = b""
        while True:
            try:
                chunk = os.read(main, 65536)
            except OSError:  # the terminal's other side closed
                break
            if not chunk:
                break
            output += chunk
        self.assertEqual(child.wait(timeout=60), 0, child.stderr.read())
        os.close(main)
        lines = output.decode().replace("\r\n", "\n").splitlines()
        self.assertEqual([line.split(",")[0] for line in lines], ["line", "1", "2"])


class CommandLine(unittest.TestCase):
    def test_eight_arguments_are_one_case_and_a_minus_sign_is_a_figure(self):
        result = run("--csv", "-1", "0", "0", "601", "0", "0", "2", "0")
        self.assertEqual(result.returncode, 0, result.stderr)
        row = list(csv.DictReader(io.StringIO(result.stdout.decode(), newline="")))[0]
        self.assertEqual((row["line"], row["Ncust"], row["AvailableNcust"], row["AdjIncome"]),
                         ("1", "-1", "-1.00", "600.00"))

    def test_refused_command_lines_give_status_2(self):
        for args, message in [
            (["--json", "--csv"], "--json and --csv cannot go together"),
            (["--csv", "--json", "1", "2", "3", "4", "5", "6", "7", "8"],
             "--json and --csv cannot go together"),
            (["1", "2", "3", "4", "5", "6", "7"],
             "a case takes 8 figures, not 7; try 'quellmark --help'"),
            (["1", "2", "3", "4", "5", "6", "7", "8", "9"],
             "a case takes 8 figures, not 9; try 'quellmark --help'"),
            (["--tsv"], "unknown option '--tsv'; try 'quellmark --help'"),
            (["1", "2", "3", "4", "5", "6", "7", "--json"],
             "a case takes 8 figures, not 7; try 'quellmark --help'"),
        ]:
            with self.subTest(args=args):
                result = run(*args, stdin="600 20 10 400 10 0 2 0\n")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(), f"quellmark: {message}\n")

    def test_options_as_gnu_programs_take_them(self):
        case = ["600", "20", "10", "400", "10", "0", "2", "1"]
        usage = "Usage: quellmark "
        version = "QUELLMARK 3.20\n"
        text = "Line 1: schedule\n  Non-Custodial Parent's Available Gross Income"
        json_line = '{"line": 1, "input": {"Ncust": 600, "Med": 20,'
        posix = {"POSIXLY_CORRECT": "1"}
        # Arguments, environment, status, the start of standard output, and
        # what standard error says.
        for args, env, status, out, err in [
            (["-h"], {}, 0, usage, ""),
            (["-V"], {}, 0, version, ""),
            (["--calc", *case], {}, 0, text, ""),
            (["--json", "--calculate", *case], {}, 0, json_line, ""),
            (["--calculate", *case, "--json"], {}, 0, json_line, ""),
            (["--calculate", "--js", *case[:4], "--", *case[4:]], {}, 0, json_line, ""),
            (["--calculate", "--help", *case], {}, 0, usage, ""),
            # -5 - 20 - 10 and 600 + 20 - 10: negative figures as arguments.
            (["--calculate", "--", "-5", *case[1:]], {}, 0,
             "Line 1: schedule\n  Non-Custodial Parent's Available Gross Income"
             "............... $-35.00\n", ""),
            (["--calculate", "600", "-20", *case[2:]], {}, 0,
             "Line 1: schedule\n  Non-Custodial Parent's Available Gross Income"
             "............... $610.00\n", ""),
            (["--c", *case], {}, 2, "",
             "quellmark: option '--c' is ambiguous: it may be --calculate or --csv; "
             "try 'quellmark --help'\n"),
            (["--calculate", *case, "--json"], posix, 2, "",
             "quellmark: a case takes 8 figures, not 9; try 'quellmark --help'\n"),
            (["--json", "--calculate", *case], posix, 0, json_line, ""),
            (["--calculate", "-e", *case], {}, 2, "",
             "quellmark: unknown option '-e'; try 'quellmark --help'\n"),
        ]:
            with self.subTest(args=args, env=env):
                result = run_program(*args, env=env)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertTrue(result.stdout.decode().startswith(out), result.stdout[:200])
                self.assertEqual(out == "", result.stdout == b"")
                self.assertEqual(result.stderr.decode(), err)

    def test_a_bad_figure_among_the_arguments_gives_status_65(self):
        # A minus sign before a figure's start makes a figure, never an option.
        for args, messages in [
            (["600", "20", "1,0", "400", "10", "0", "2", "NAN"],
             ['figure 3 (ChldSuppt), "1,0"' + COMMA, 'figure 8 (Number), "NAN"' + WRITE_PLAINLY]),
            (["-1e999", "-inf", "-$5", "-1,5", "-NaN", "0", "2", "1"],
             ['figure 1 (Ncust), "-1e999"' + WRITE_PLAINLY,
              'figure 2 (Med), "-inf"' + WRITE_PLAINLY,
              'figure 3 (ChldSuppt), "-$5", is not one finite number; a $ is read only under a '
              'header line; write 1250',
              'figure 4 (Cust), "-1,5"' + COMMA,
              'figure 5 (Med2), "-NaN"' + WRITE_PLAINLY]),
        ]:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 65)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode().splitlines(),
                                 ["quellmark: " + message for message in messages])

    def test_a_write_error_ends_with_status_1_and_one_line(self):
        with open("/dev/full", "wb") as full:
            result = run("--json", stdin="600 20 10 400 10 0 2 0\n" * 100000, stdout=full)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "quellmark: cannot write the output: No space left on device\n")

    def test_a_read_error_ends_with_status_1(self):
        directory = os.open(".", os.O_RDONLY)
        try:
            result = subprocess.run([PROGRAM, "--calculate"], stdin=directory,
                                    capture_output=True, env={}, timeout=60)
        finally:
            os.close(directory)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "quellmark: cannot read the input: Is a directory\n")

    def test_no_terminal_is_needed_nor_touched(self):
        # No TERM, standard input a pipe, every output a pipe.
        result = run("--json", stdin="600 20 10 400 10 0 2 0\n", env={})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn(b"\x1b", result.stdout)
        self.assertEqual(result.stderr, b"")
        empty = run()
        self.assertEqual((empty.returncode, empty.stdout, empty.stderr), (0, b"", b""))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
