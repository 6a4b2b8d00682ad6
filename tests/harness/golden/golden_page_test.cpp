#include "harness/golden/golden_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quellmark::harness {
namespace {

// Every byte but 0 and every kind of attribute, the cursor on the page.
GoldenPage everyByte() {
  GoldenPage page{"every byte: all of code page 437", {}, {7, 12, {4, 7}}};
  for (std::size_t i = 0; i < page.video.size(); ++i) {
    // The characters run from 1 to 255 and start again. The attribute changes every 13 cells, so
    // runs break inside rows; over 2000 cells it goes from 0 to 153 (0x99), which includes
    // blinking ones.
    page.video[i] = {static_cast<std::uint8_t>(1 + i % 255), static_cast<std::uint8_t>(i / 13)};
  }
  return page;
}

// Lines count from 1. The text must have that many: a failed find gives npos, and adding 1 makes
// it 0, the start of the text again.
std::string lineOf(const std::string& text, int number) {
  std::size_t start = 0;
  for (int line = 1; line < number; ++line) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

TEST(GoldenPage, ReadsBackThePageItWrites) {
  const GoldenPage page = everyByte();
  const GoldenPage back = parseGolden(goldenText(page));
  EXPECT_EQ(back.title, page.title);
  EXPECT_EQ(back.video, page.video);
  EXPECT_EQ(back.cursor, page.cursor);
}

TEST(GoldenPage, RowsOfGlyphsThenRunsOfAttributesAndWhatTheyLookLike) {
  // The cursor is one row and one column past the last cell, which the text must call off the
  // page.
  GoldenPage page{"shades", {}, {kScreenRows, kScreenCols, {6, 7}}};
  // Cells 80 to 82 are row 1, columns 0 to 2.
  for (int col = 0; col < 3; ++col) page.video[static_cast<std::size_t>(80 + col)] = {0xB0, 0x1E};
  page.video[83] = {0xC9, 0x9E};
  const std::string text = goldenText(page);
  EXPECT_EQ(lineOf(text, 1), "shades");
  EXPECT_EQ(lineOf(text, 3).substr(0, 12), "012345678901");
  EXPECT_EQ(lineOf(text, 5), "\u2591\u2591\u2591\u2554" + std::string(76, ' ') + "|");
  EXPECT_EQ(lineOf(text, 29), "cursor: row 25, column 80, scan lines 6 to 7, off the page");
  EXPECT_EQ(lineOf(text, 30), "row 0: 0-79 0x07");
  EXPECT_EQ(lineOf(text, 31), "row 1: 0-2 0x1E, 3 0x9E, 4-79 0x07");
  EXPECT_EQ(lineOf(text, 55), "colour 0x07: 7 on 0, light grey on black");
  EXPECT_EQ(lineOf(text, 56), "colour 0x1E: 14 on 1, yellow on blue");
  // In 0x9E the top bit is blinking, the next three bits are background 1 and the low four are
  // foreground 14.
  EXPECT_EQ(lineOf(text, 57), "colour 0x9E: 14 on 1, yellow on blue, blinking");
}

TEST(GoldenPage, ByteZeroHasNoGlyphOfItsOwn) {
  GoldenPage page;
  page.video[5].ch = 0;
  EXPECT_THROW(goldenText(page), std::invalid_argument);
}

struct BrokenCase {
  const char* name;
  int line;          // 1-based
  std::string with;  // what the line becomes
};

TEST(GoldenPage, RefusesATextNotInItsOwnForm) {
  const std::string text = goldenText(everyByte());
  // Each case spoils one line of a good text. The short row may cut two bytes, the bar and one
  // glyph, because the last glyph of row 0 is character 80, a plain P; a glyph outside ASCII would
  // take more bytes. The gap case leaves out column 10.
  const BrokenCase cases[] = {
      {"a row a glyph short", 4, lineOf(text, 4).substr(0, lineOf(text, 4).size() - 2) + "|"},
      {"a row without its bar", 10, lineOf(text, 10).substr(0, lineOf(text, 10).size() - 1)},
      {"a glyph outside the code page", 4, "\u0100" + std::string(79, ' ') + "|"},
      {"runs that leave a gap", 30, "row 0: 0-9 0x00, 11-79 0x00"},
      {"runs of another row", 31, "row 2: 0-79 0x00"},
      {"a cursor without its shape", 29, "cursor: row 7, column 12"},
      {"a colour that does not look so", 56, "colour 0x00: 0 on 0, white on black"},
      {"a ruler out of step", 2, " " + lineOf(text, 2)},
  };
  for (const BrokenCase& c : cases) {
    std::string broken = text;
    const std::string old = lineOf(text, c.line);
    // This replaces the first match, so the old line's text must not occur earlier in the page.
    broken.replace(broken.find(old), old.size(), c.with);
    EXPECT_THROW(parseGolden(broken), std::invalid_argument) << c.name;
  }
  EXPECT_THROW(parseGolden(text.substr(0, text.size() / 2)), std::invalid_argument);
}

TEST(GoldenPage, DifferencesNameTheRowAndMarkItsColumns) {
  GoldenPage page = everyByte();
  const std::string before = goldenText(page);
  EXPECT_EQ(goldenDifferences(before, before), "");
  page.video[3 * 80 + 5].ch = 'x';
  page.video[3 * 80 + 7].attr = 0xFF;  // an attribute not yet on the page
  const std::string report = goldenDifferences(before, goldenText(page));
  EXPECT_NE(report.find("line 7, row 3:\n"), std::string::npos) << report;
  // The line holds a single mark: column 7 changed only its attribute, which shows in the runs and
  // not among the glyphs.
  EXPECT_NE(report.find("\n                ^\n"), std::string::npos) << "column 5 marked\n"
                                                                     << report;
  EXPECT_NE(report.find("the runs of row 3:"), std::string::npos) << report;
  EXPECT_NE(report.find("the colours:"), std::string::npos) << report;
}

}  // namespace
}  // namespace quellmark::harness
