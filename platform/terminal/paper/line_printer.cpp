/*
 * Keeps the printout as a list of sheets whose line counts double as the print position. A print
 * is appended to the last sheet or opens another, and the stream is built afresh from all of them.
 */
#include "terminal/paper/line_printer.h"

#include <stdexcept>

namespace quellmark {

Placement LinePrinter::print(std::span<const std::string> lines) {
  const int count = static_cast<int>(lines.size());
  if (count > kLastPrintedLine - kFirstPrintedLine + 1) {
    throw std::invalid_argument("a print longer than a sheet");
  }
  const auto nextLine = [&] { return static_cast<int>(sheets_.back().size()) + 1; };
  if (sheets_.empty() || nextLine() + count - 1 > kLastPrintedLine) {
    sheets_.emplace_back(kFirstPrintedLine - 1);
  }
  const Placement placement{static_cast<int>(sheets_.size()), nextLine()};
  sheets_.back().insert(sheets_.back().end(), lines.begin(), lines.end());
  return placement;
}

std::string LinePrinter::stream() const {
  std::string out;
  for (const auto& sheet : sheets_) {
    if (&sheet != &sheets_.front()) out += '\f';
    for (const std::string& line : sheet) out += line + '\n';
  }
  return out;
}

}  // namespace quellmark
