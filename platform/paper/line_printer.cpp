/*
 * Keeps each sheet as a growing list of lines, and adds the filler, footers and form feeds only
 * when the stream is asked for. Each footer states the total of sheets, which a later print can
 * raise, so a new call of stream() renumbers them all.
 */
#include "paper/line_printer.h"

#include <stdexcept>

#include "identity/program_identity.h"

namespace quellmark {

namespace {

std::string localTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return "";
  return text;
}

// The footer's first line: who made the sheet and when on the left, which
// sheet it is ending at the last column.
std::string footerHead(std::time_t firstPrint, int sheet, int sheets) {
  const std::string left =
      std::string(kProgramAndVersion) + "  NOT A COURT FORM  printed " + localTime(firstPrint);
  const std::string right = "sheet " + std::to_string(sheet) + " of " + std::to_string(sheets);
  // The sizes are unsigned: at 80 or more the subtraction could wrap, so one space parts the
  // halves.
  const std::size_t gap = left.size() + right.size() < kColumnsPerLine
                              ? kColumnsPerLine - left.size() - right.size()
                              : 1;
  return left + std::string(gap, ' ') + right;
}

}  // namespace

Placement LinePrinter::print(std::span<const std::string> lines, std::time_t when) {
  const int count = static_cast<int>(lines.size());
  if (count > kLastPrintedLine - kFirstPrintedLine + 1) {
    throw std::invalid_argument("a print longer than a sheet");
  }
  const auto nextLine = [&] { return static_cast<int>(sheets_.back().lines.size()) + 1; };
  // After a first print of 44 lines the next line is 48: 10 more end at 57 and fit, 11 start a new
  // sheet.
  if (sheets_.empty() || nextLine() + count - 1 > kLastPrintedLine) {
    if (static_cast<int>(sheets_.size()) == kMostSheets) {
      throw std::length_error("the printout has as many sheets as it can number");
    }
    sheets_.push_back({when, std::vector<std::string>(kFirstPrintedLine - 1)});
  }
  // Taken before the insertion, which moves nextLine() past this print.
  const Placement placement{static_cast<int>(sheets_.size()), nextLine()};
  sheets_.back().lines.insert(sheets_.back().lines.end(), lines.begin(), lines.end());
  return placement;
}

std::string LinePrinter::stream() const {
  const int sheets = static_cast<int>(sheets_.size());
  std::string out;
  for (int number = 1; number <= sheets; ++number) {
    const Sheet& sheet = sheets_[number - 1];
    if (number > 1) out += '\f';
    for (const std::string& line : sheet.lines) out += line + '\n';
    for (int line = static_cast<int>(sheet.lines.size()) + 1; line < kFirstFooterLine; ++line) {
      out += '\n';
    }
    out += footerHead(sheet.firstPrint, number, sheets) + '\n';
    out += std::string(kGuidelinesWarning) + '\n';
  }
  return out;
}

}  // namespace quellmark
