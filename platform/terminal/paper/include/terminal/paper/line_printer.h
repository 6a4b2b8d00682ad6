// The PC's line printer on US Letter paper: 66 lines of 80 columns a sheet
// (6 lines and 10 characters an inch). A sheet is printed from line 4, a
// half inch down; each print follows the one before it with no blank line
// between, and one that would pass line 63 starts a new sheet, so that a
// print is never split across two sheets.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace quellmark {

constexpr int kLinesPerSheet = 66;
constexpr int kColumnsPerLine = 80;
constexpr int kFirstPrintedLine = 4;
constexpr int kLastPrintedLine = 63;

// Where a print went: its sheet (from 1) and its first line (from 1).
struct Placement {
  int sheet;
  int line;
  bool operator==(const Placement&) const = default;
};

class LinePrinter {
 public:
  // Prints the lines of one print (UTF-8), at most the 60 a sheet takes; a
  // longer print is refused with std::invalid_argument.
  Placement print(std::span<const std::string> lines);

  // Everything printed, as the printer's stream: each line ended by a line
  // feed, the blank ones above a print included, and a form feed before
  // each sheet after the first.
  std::string stream() const;

 private:
  // Each sheet's lines from line 1 to the last one printed.
  std::vector<std::vector<std::string>> sheets_;
};

}  // namespace quellmark
