/*
 * Runs the poppler tools on a printed file and turns what they report into lines and sheets that
 * can be compared as text. The word boxes of pdftotext, measured in points, become line and column
 * numbers and are laid on blank sheets; a word that fits no place is left off, and the first such
 * word is kept for the account. Other functions blank the footers, reduce sheets to their filled
 * lines, or build the sheets expected from a list of screens.
 */
#include "harness/printout/printout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "paper/line_printer.h"
#include "system/child_process.h"
#include "system/program_search.h"
#include "text/utf8.h"

namespace quellmark::harness {

namespace {

using namespace std::chrono_literals;

constexpr double kColumnWidth = 7.2;  // points: 10 characters an inch
constexpr double kLineHeight = 12;    // 6 lines an inch
constexpr double kLeftMargin = 18;    // a quarter inch: 80 columns centred
constexpr int kLines = 66;
constexpr int kColumns = 80;
// How far off its place a character may stand: a twentieth of a column.
constexpr double kTolerance = 0.05;

std::string unescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

// The place of a length on the grid, or none when it is not near one.
std::optional<int> onGrid(double places) {
  const double nearest = std::round(places);
  // Coordinates come rounded, so 7.9986 places count as 8, while 7.9 is on no place.
  if (std::abs(places - nearest) > kTolerance) return std::nullopt;
  return static_cast<int>(nearest);
}

}  // namespace

std::string popplerSays(const std::string& tool, std::vector<std::string> arguments,
                        const std::string& file) {
  const auto program = programOnPath(tool);
  if (!program) throw std::runtime_error(tool + " is not installed (poppler-utils)");
  arguments.insert(arguments.begin(), *program);
  arguments.push_back(file);
  // pdftotext takes an output file after its input; a dash sends the text to standard output,
  // where the run collects it.
  if (tool == "pdftotext") arguments.push_back("-");
  const ChildRun run = runChild(arguments, {}, 30s);
  if (run.status != 0) {
    throw std::runtime_error(tool + " failed: " + run.failure + run.errors);
  }
  return run.output;
}

std::vector<std::string> filledLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  const auto endLine = [&] {
    // At most one blank can stand at the end, as runs of them are reduced while the line grows. A
    // line of blanks alone stays empty and is dropped.
    if (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  for (const char32_t c : utf8::decoded(text)) {
    if (c == U'\n' || c == U'\f') {
      endLine();
    } else if (c == U' ' || c == U'\u00A0') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      utf8::append(line, c);
    }
  }
  // The last line may have no line end of its own.
  endLine();
  return lines;
}

Grid gridOf(const std::string& file) {
  const std::string boxes = popplerSays("pdftotext", {"-bbox"}, file);
  Grid grid;
  // Held as UTF-32 so that one element is one column; the bytes are made only at the end.
  std::vector<std::vector<std::u32string>> sheets;
  std::istringstream output(boxes);
  for (std::string entry; std::getline(output, entry);) {
    if (entry.find("<page ") != std::string::npos) {
      sheets.emplace_back(kLines, std::u32string(kColumns, U' '));
      continue;
    }
    // <word xMin="18.000000" yMin="35.04" xMax="75.59" yMax="48.95">text</word>
    const std::size_t open = entry.find("<word ");
    const std::size_t close = entry.find("</word>");
    if (open == std::string::npos || close == std::string::npos || sheets.empty()) continue;
    const auto number = [&](const std::string& name) {
      const std::size_t at = entry.find(name + "=\"");
      // The 2 skips the equals sign and the opening quote, and stod stops at the closing one. A
      // missing attribute counts as -1.
      return at == std::string::npos ? -1.0 : std::stod(entry.substr(at + name.size() + 2));
    };
    const double xMin = number("xMin");
    const double yMin = number("yMin");
    const double xMax = number("xMax");
    const double yMax = number("yMax");
    grid.lowestEdge = std::max(grid.lowestEdge, yMax);
    const std::size_t textAt = entry.find('>', open) + 1;
    const std::u32string text = utf8::decoded(unescaped(entry.substr(textAt, close - textAt)));
    const auto column = onGrid((xMin - kLeftMargin) / kColumnWidth);
    const auto width = onGrid((xMax - xMin) / kColumnWidth);
    // Each glyph's box is centred on its line.
    const auto line = onGrid(((yMin + yMax) / 2 - kLineHeight / 2) / kLineHeight);
    // The width must equal the number of characters, so that each has a column of its own; the
    // bounds keep the replacement inside the line and the sheet.
    if (!column || !width || !line || *width != static_cast<int>(text.size()) || *column < 0 ||
        *column + *width > kColumns || *line < 0 || *line >= kLines) {
      if (grid.offGrid.empty()) grid.offGrid = entry;
      continue;
    }
    // As many columns go out as come in, so the line stays 80 wide.
    sheets.back()[*line].replace(*column, text.size(), text);
  }
  for (const auto& sheet : sheets) {
    auto& text = grid.sheets.emplace_back();
    for (const std::u32string& line : sheet) {
      std::string bytes;
      for (const char32_t c : line) utf8::append(bytes, c);
      text.push_back(bytes);
    }
  }
  return grid;
}

// Works on its own copy. kFirstFooterLine counts from 1, hence the 1 taken off the index. Three
// lines are blanked and not removed, so the other lines keep their places.
std::vector<std::vector<std::string>> withoutFooters(std::vector<std::vector<std::string>> sheets) {
  for (auto& sheet : sheets) {
    for (int line = kFirstFooterLine; line < kFirstFooterLine + 3; ++line) {
      sheet.at(line - 1) = std::string(kColumns, ' ');
    }
  }
  return sheets;
}

std::vector<std::string> printedLines(const std::string& file) {
  std::vector<std::string> lines;
  for (const auto& sheet : withoutFooters(gridOf(file).sheets)) {
    for (const std::string& line : sheet) {
      // A grid line yields one filled line or none, so blank lines and sheet breaks vanish from
      // the result.
      for (std::string& filled : filledLines(line)) lines.push_back(std::move(filled));
    }
  }
  return lines;
}

std::vector<std::vector<std::string>> sheetsOfScreens(
    const std::vector<std::vector<std::string>>& screens) {
  std::vector<std::vector<std::string>> sheets;
  std::string blankLine;
  for (int col = 0; col < kColumns; ++col) blankLine += ' ';
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    if (screen % 2 == 0) sheets.emplace_back(kLines, blankLine);
    const std::size_t first = screen % 2 == 0 ? 3 : 28;
    for (std::size_t row = 0; row < screens[screen].size(); ++row) {
      sheets.back()[first + row] = screens[screen][row];
    }
  }
  return sheets;
}

}  // namespace quellmark::harness
