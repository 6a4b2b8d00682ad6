/*
 * Reads a printed PDF back through the poppler tools and lays its words out on sheets of 66 lines
 * by 80 columns. gridOf gets the word boxes from popplerSays, turns points into a line and a
 * column, and sets aside the first box that does not fit. sheetsOfScreens builds sheets of the
 * same shape from screens, two to a sheet, so the two results can be compared directly.
 * filledLines instead reduces plain text to its words, for where spacing does not count.
 */
#include "printout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "child_process.h"
#include "utf8.h"

namespace quellmark::e2e {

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
  // The ampersand comes last: "&amp;lt;" must end as "&lt;", and would become "<" if its ampersand
  // were restored before the pass for "&lt;".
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
  // A box starting at 90 points lies (90 - 18) / 7.2 = 10 columns in and is accepted; one at 90.5
  // gives 10.07 and is refused. The tolerance is a share of the unit passed in, so for lines it is
  // a twentieth of a line.
  const double nearest = std::round(places);
  if (std::abs(places - nearest) > kTolerance) return std::nullopt;
  return static_cast<int>(nearest);
}

}  // namespace

std::string popplerSays(const std::string& tool, std::vector<std::string> arguments,
                        const std::string& file) {
  arguments.insert(arguments.begin(), tool);
  arguments.push_back(file);
  // Without "-" pdftotext writes a text file beside the PDF and leaves standard output empty.
  if (tool == "pdftotext") arguments.push_back("-");
  const ChildRun run = runChild(arguments, {}, 30s, true);
  EXPECT_EQ(run.status, 0) << tool << ": " << run.failure << run.errors;
  return run.output;
}

// Runs of plain and no-break spaces shrink to one, and blank lines vanish: "  A   B \n\n" gives
// the one line "A B". A form feed ends a line too, since pdftotext puts one after each page.
std::vector<std::string> filledLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  const auto endLine = [&] {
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
  // The last line may lack a newline.
  endLine();
  return lines;
}

Grid gridOf(const std::string& file) {
  const std::string boxes = popplerSays("pdftotext", {"-bbox"}, file);
  static const std::regex kPage("<page ");
  static const std::regex kWord(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>");
  Grid grid;
  std::vector<std::vector<std::u32string>> sheets;
  std::istringstream output(boxes);
  for (std::string entry; std::getline(output, entry);) {
    std::smatch match;
    if (std::regex_search(entry, kPage)) {
      sheets.emplace_back(kLines, std::u32string(kColumns, U' '));
    } else if (std::regex_search(entry, match, kWord) && !sheets.empty()) {
      const double xMin = std::stod(match[1]);
      const double yMin = std::stod(match[2]);
      const double xMax = std::stod(match[3]);
      const double yMax = std::stod(match[4]);
      const std::u32string text = utf8::decoded(unescaped(match[5]));
      // Text is decoded to one element a character first, so its size can be checked against the
      // width of the box in columns.
      const auto column = onGrid((xMin - kLeftMargin) / kColumnWidth);
      const auto width = onGrid((xMax - xMin) / kColumnWidth);
      // Each glyph's box is centred on its line.
      const auto line = onGrid(((yMin + yMax) / 2 - kLineHeight / 2) / kLineHeight);
      // The empty optionals are ruled out before any is dereferenced, and the range checks keep
      // the replacement below inside the sheet.
      if (!column || !width || !line || *width != static_cast<int>(text.size()) || *column < 0 ||
          *column + *width > kColumns || *line < 0 || *line >= kLines) {
        if (grid.offGrid.empty()) grid.offGrid = entry;
        continue;
      }
      sheets.back()[*line].replace(*column, text.size(), text);
    }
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

std::vector<std::vector<std::string>> sheetsOfScreens(
    const std::vector<std::vector<std::string>>& screens) {
  std::vector<std::vector<std::string>> sheets;
  std::string blankLine;
  for (int col = 0; col < kColumns; ++col) blankLine += ' ';
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    if (screen % 2 == 0) sheets.emplace_back(kLines, blankLine);
    const std::size_t first = screen % 2 == 0 ? 3 : 28;
    for (std::size_t row = 0; row < screens[screen].size(); ++row) {
      // The row replaces the whole line unpadded, so it must already be 80 columns wide to equal a
      // line from gridOf.
      sheets.back()[first + row] = screens[screen][row];
    }
  }
  return sheets;
}

}  // namespace quellmark::e2e
