/*
 * Writes a screen page as text, reads such text back into a page, and reports where two texts
 * differ. Writing walks the cells for their glyphs and gathers the attributes in use, then adds
 * the cursor, the runs and the colour legend. Reading takes the glyphs, the cursor and the runs,
 * then writes the resulting page again and demands the same text, so the writer alone settles the
 * form. Both directions share one glyph table, and the first 54 lines have fixed places, which
 * lets reading and the report go by line number.
 */
#include "harness/golden/golden_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

#include "terminal/codec/cp437.h"
#include "text/utf8.h"

namespace quellmark::harness {

namespace {

constexpr std::array<const char*, 16> kColourNames{
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white",
};

// Tens over units, so that a person finds a column by eye.
const std::string& ruler() {
  // Column 42 has 4 over 2; columns 0 to 9 have a blank above the digit.
  static const std::string kRuler = [] {
    std::string tens, units;
    for (int col = 0; col < kScreenCols; ++col) {
      tens += col < 10 ? ' ' : static_cast<char>('0' + col / 10);
      units += static_cast<char>('0' + col % 10);
    }
    return tens + "\n" + units + "\n";
  }();
  return kRuler;
}

// The UTF-8 text of each byte's glyph; byte 0 has none of its own.
const std::array<std::string, 256>& glyphs() {
  static const std::array<std::string, 256> kGlyphs = [] {
    std::array<std::string, 256> texts;
    // Byte 0 keeps an empty text. A search by glyph must start at 1 too, since any line starts
    // with the empty string.
    for (int byte = 1; byte < 256; ++byte) {
      utf8::append(texts[static_cast<std::size_t>(byte)],
                   cp437::toUnicode(static_cast<std::uint8_t>(byte)));
    }
    return texts;
  }();
  return kGlyphs;
}

const Cell& cellAt(const VideoPage& video, int row, int col) {
  return video[static_cast<std::size_t>(row * kScreenCols + col)];
}

std::string hex(std::uint8_t attr) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", attr);
  return text;
}

std::string looks(std::uint8_t attr) {
  // The low four bits are the foreground, the next three the background, the top bit blinking:
  // 0x9E gives "14 on 1, yellow on blue, blinking".
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  std::string text = std::to_string(foreground) + " on " + std::to_string(background) + ", " +
                     kColourNames[static_cast<std::size_t>(foreground)] + " on " +
                     kColourNames[static_cast<std::size_t>(background)];
  if ((attr & 0x80) != 0) text += ", blinking";
  return text;
}

// Joins neighbouring cells of one attribute: in row 3, ten cells of 0x07, one of 0x1E and the rest
// 0x07 give "row 3: 0-9 0x07, 10 0x1E, 11-79 0x07".
std::string runsOf(const VideoPage& video, int row) {
  std::string text = "row " + std::to_string(row) + ":";
  for (int col = 0; col < kScreenCols;) {
    const std::uint8_t attr = cellAt(video, row, col).attr;
    int end = col + 1;
    while (end < kScreenCols && cellAt(video, row, end).attr == attr) ++end;
    text += col == 0 ? " " : ", ";
    text += std::to_string(col);
    if (end - 1 > col) text += "-" + std::to_string(end - 1);
    text += " " + hex(attr);
    col = end;
  }
  return text;
}

// The views point into text, which must outlive them. A final line end adds no empty line after
// it.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Takes the line counted from 0 and reports it counted from 1.
[[noreturn]] void refuse(std::size_t line, const std::string& why) {
  throw std::invalid_argument("golden line " + std::to_string(line + 1) + ": " + why);
}

// The bytes of a row line's glyphs; the bar ends the line.
void parseRow(std::string_view line, std::size_t lineNumber, VideoPage& video, int row) {
  for (int col = 0; col < kScreenCols; ++col) {
    int found = -1;
    // The lowest byte whose glyph begins the rest of the line wins. No UTF-8 character is the
    // beginning of another, so a match is a whole glyph.
    for (int byte = 1; byte < 256 && found < 0; ++byte) {
      if (line.starts_with(glyphs()[static_cast<std::size_t>(byte)])) found = byte;
    }
    if (found < 0) refuse(lineNumber, "no code page 437 glyph at column " + std::to_string(col));
    video[static_cast<std::size_t>(row * kScreenCols + col)].ch = static_cast<std::uint8_t>(found);
    // Glyphs differ in their number of UTF-8 bytes, so the line advances by the size of the one
    // found.
    line.remove_prefix(glyphs()[static_cast<std::size_t>(found)].size());
  }
  if (line != "|") refuse(lineNumber, "a row is 80 glyphs and a bar");
}

// "row R: A-B 0xHH, C 0xHH, ...": the attribute of every cell of the row.
void parseRuns(std::string_view line, std::size_t lineNumber, VideoPage& video, int row) {
  const std::string head = "row " + std::to_string(row) + ": ";
  if (!line.starts_with(head)) refuse(lineNumber, "expected \"" + head + "\"");
  const std::string runs(line.substr(head.size()));
  int col = 0;
  std::size_t at = 0;
  while (col < kScreenCols) {
    int from = -1, to = -1, used = 0;
    unsigned attr = 0;
    const char* run = runs.c_str() + at;
    // A range is tried first. On a single column such as "10 0x1E" the scan stops at the missing
    // dash and returns 1, so the shorter form is tried next. %n records how far the run reached
    // and is not counted in the result.
    if (std::sscanf(run, "%d-%d 0x%2X%n", &from, &to, &attr, &used) != 3) {
      to = -1;
      if (std::sscanf(run, "%d 0x%2X%n", &from, &attr, &used) != 2) {
        refuse(lineNumber, "expected a run of columns and its attribute");
      }
      to = from;
    }
    // Each run must begin where the last one ended, so that no cell is skipped or set twice; the
    // upper bound keeps the writes below inside the row.
    if (from != col || to < from || to >= kScreenCols) {
      refuse(lineNumber, "the runs must cover columns 0 to 79 in order");
    }
    for (int c = from; c <= to; ++c) {
      video[static_cast<std::size_t>(row * kScreenCols + c)].attr = static_cast<std::uint8_t>(attr);
    }
    col = to + 1;
    at += static_cast<std::size_t>(used);
    // Text after the run that reaches column 79 is not looked at here; parseGolden refuses it when
    // it compares with the page's own text.
    if (col < kScreenCols) {
      if (runs.compare(at, 2, ", ") != 0) refuse(lineNumber, "runs are separated by \", \"");
      at += 2;
    }
  }
}

// What a line of a golden text holds, for the account of differences.
std::string whatLine(std::size_t line) {
  constexpr std::size_t kFirstRow = 3;
  constexpr std::size_t kCursor = kFirstRow + kScreenRows;
  if (line == 0) return "the title";
  if (line < kFirstRow) return "the ruler";
  if (line < kCursor) return "row " + std::to_string(line - kFirstRow);
  if (line == kCursor) return "the cursor";
  if (line <= kCursor + kScreenRows) return "the runs of row " + std::to_string(line - kCursor - 1);
  return "the colours";
}

}  // namespace

std::string goldenText(const GoldenPage& page) {
  std::string text = page.title + "\n" + ruler();
  // A set holds each attribute once and in rising order, so equal pages give equal legends.
  std::set<std::uint8_t> attributes;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      const Cell& cell = cellAt(page.video, row, col);
      if (cell.ch == 0) {
        throw std::invalid_argument("byte 0 at row " + std::to_string(row) + ", column " +
                                    std::to_string(col) + " looks like a blank");
      }
      text += glyphs()[cell.ch];
      attributes.insert(cell.attr);
    }
    text += "|\n";
  }
  const HardwareCursor& cursor = page.cursor;
  text += "cursor: row " + std::to_string(cursor.row) + ", column " + std::to_string(cursor.col) +
          ", scan lines " + std::to_string(cursor.shape.start) + " to " +
          std::to_string(cursor.shape.end) + (cursor.onScreen() ? "" : ", off the page") + "\n";
  for (int row = 0; row < kScreenRows; ++row) text += runsOf(page.video, row) + "\n";
  for (std::uint8_t attr : attributes) text += "colour " + hex(attr) + ": " + looks(attr) + "\n";
  return text;
}

GoldenPage parseGolden(std::string_view text) {
  const std::vector<std::string_view> lines = linesOf(text);
  constexpr std::size_t kFirstRow = 3;
  constexpr std::size_t kCursor = kFirstRow + kScreenRows;
  constexpr std::size_t kFirstRuns = kCursor + 1;
  // Title, ruler, rows, cursor and runs take 54 lines; the indexing below relies on at least that
  // many.
  if (lines.size() < kFirstRuns + kScreenRows) refuse(lines.size(), "the text ends early");
  GoldenPage page;
  page.title = lines[0];
  for (int row = 0; row < kScreenRows; ++row) {
    const std::size_t line = kFirstRow + static_cast<std::size_t>(row);
    parseRow(lines[line], line, page.video, row);
  }
  int row = 0, col = 0, start = 0, end = 0;
  const std::string cursor(lines[kCursor]);
  // The scan ignores what follows the fourth number, such as ", off the page"; the comparison at
  // the end covers it.
  if (std::sscanf(cursor.c_str(), "cursor: row %d, column %d, scan lines %d to %d", &row, &col,
                  &start, &end) != 4 ||
      start < 0 || start > 255 || end < 0 || end > 255) {
    refuse(kCursor, "expected the cursor's row, column and scan lines");
  }
  // The scan lines were held to 0 to 255 above, so the narrowing loses nothing.
  page.cursor = {row, col, {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end)}};
  for (int r = 0; r < kScreenRows; ++r) {
    const std::size_t line = kFirstRuns + static_cast<std::size_t>(r);
    parseRuns(lines[line], line, page.video, r);
  }
  // The rest (ruler, colours, the way numbers are written) must be as the
  // page's own text has it, so that no line says what the page does not.
  const std::string own = goldenText(page);
  if (own != text) {
    const std::vector<std::string_view> ownLines = linesOf(own);
    // Finds the first line that differs. Where the page's own text is the shorter one, the quoted
    // line is empty.
    std::size_t line = 0;
    while (line < lines.size() && line < ownLines.size() && lines[line] == ownLines[line]) ++line;
    refuse(line, "not as the page's own text has it: \"" +
                     std::string(line < ownLines.size() ? ownLines[line] : "") + "\"");
  }
  return page;
}

std::string goldenDifferences(std::string_view expected, std::string_view actual) {
  const std::vector<std::string_view> want = linesOf(expected);
  const std::vector<std::string_view> have = linesOf(actual);
  std::string report;
  for (std::size_t line = 0; line < std::max(want.size(), have.size()); ++line) {
    // Once one text has run out, "(none)" stands in for its line, so the extra lines of the longer
    // one are reported too.
    const std::string_view a = line < want.size() ? want[line] : "(none)";
    const std::string_view b = line < have.size() ? have[line] : "(none)";
    if (a == b) continue;
    report += "line " + std::to_string(line + 1) + ", " + whatLine(line) + ":\n";
    report += "  golden:  " + std::string(a) + "\n";
    report += "  program: " + std::string(b) + "\n";
    const std::vector<std::string_view> wantChars = utf8::characters(a);
    const std::vector<std::string_view> haveChars = utf8::characters(b);
    // Only glyph rows are marked, since the account of a runs line starts with "the runs of row".
    // Counting characters and not bytes gives one mark a column; rows of unequal length cannot be
    // lined up.
    if (whatLine(line).starts_with("row ") && wantChars.size() == haveChars.size()) {
      // Eleven blanks, as wide as the labels of the two lines above, so that each mark stands
      // under its column.
      std::string marks = "           ";
      for (std::size_t i = 0; i < wantChars.size(); ++i) {
        marks += wantChars[i] == haveChars[i] ? ' ' : '^';
      }
      while (marks.ends_with(' ')) marks.pop_back();
      report += marks + "\n";
    }
  }
  return report;
}

}  // namespace quellmark::harness
