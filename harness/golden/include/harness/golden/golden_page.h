// A screen as a person reads it, kept as a small text file: a first line
// that names it, a ruler of column numbers, the 25 rows of glyphs (code page
// 437 in UTF-8, each row's 80 cells ended by a bar), the hardware cursor,
// the attribute runs of each row, and what each attribute that occurs looks
// like. Rows and columns count from 0.
#pragma once

#include <string>
#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark::harness {

struct GoldenPage {
  std::string title;
  VideoPage video{};
  HardwareCursor cursor;
};

// The text of a page; a byte whose glyph is not its own (byte 0, drawn as
// a blank) has no text and throws std::invalid_argument.
std::string goldenText(const GoldenPage& page);

// The page of such a text; a text not exactly in the form goldenText writes
// throws std::invalid_argument, naming the line.
GoldenPage parseGolden(std::string_view text);

// A readable account of where two golden texts differ, line by line, with
// the columns of a row that differ marked; empty when they are the same.
std::string goldenDifferences(std::string_view expected, std::string_view actual);

}  // namespace quellmark::harness
