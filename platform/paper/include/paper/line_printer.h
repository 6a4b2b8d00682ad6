// The PC's line printer on US Letter paper: 66 lines of 80 columns a sheet
// (6 lines and 10 characters an inch). A sheet is printed from line 4, a
// half inch down; each print follows the one before it with no blank line
// between, and one that would pass line 57 starts a new sheet, so that a
// print is never split across two sheets. Lines 58 to 60 of every sheet
// hold its footer: the program and its version, that the sheet is no court
// form, the local date and time of the sheet's first print, "sheet N of M"
// and the warning on the guidelines. Lines 61 to 66 stay blank, clear of
// the bottom edge that office printers cannot reach.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace quellmark {

constexpr int kLinesPerSheet = 66;
constexpr int kColumnsPerLine = 80;
constexpr int kFirstPrintedLine = 4;
constexpr int kLastPrintedLine = 57;
constexpr int kFirstFooterLine = 58;
// The footer's "sheet N of M" has room for four digits each.
constexpr int kMostSheets = 9999;

// Where a print went: its sheet (from 1) and its first line (from 1).
struct Placement {
  int sheet;
  int line;
  bool operator==(const Placement&) const = default;
};

class LinePrinter {
 public:
  // Prints the lines of one print (UTF-8), made at the time given, at most
  // the 54 a sheet takes; a longer print is refused with
  // std::invalid_argument, and one that needs a sheet past kMostSheets with
  // std::length_error.
  Placement print(std::span<const std::string> lines, std::time_t when);

  // Everything printed, as the printer's stream: each line ended by a line
  // feed, the blank ones above a print and above the footer included, each
  // sheet ending with its footer, and a form feed before each sheet after
  // the first.
  std::string stream() const;

  // The sheets printed on so far.
  int sheets() const { return static_cast<int>(sheets_.size()); }

 private:
  struct Sheet {
    std::time_t firstPrint;
    // The lines from line 1 to the last one printed.
    std::vector<std::string> lines;
  };
  std::vector<Sheet> sheets_;
};

}  // namespace quellmark
