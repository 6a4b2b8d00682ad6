#include "terminal/codec/cursor_style.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

struct StyleCase {
  HardwareCursor cursor;
  CursorStyle style;
};

TEST(CursorStyle, ShapesAndPositions) {
  using enum CursorStyle;
  const StyleCase cases[] = {
      {{0, 0, {6, 7}}, kUnderline},                                 // the usual cursor
      {{12, 40, {7, 7}}, kUnderline},  {{24, 79, {4, 7}}, kBlock},  // the form editor's half block
      {{3, 3, {0, 7}}, kBlock},        {{3, 3, {0, 4}}, kBlock},
      {{3, 3, {0x20, 0}}, kHidden},  // the BIOS's "no cursor"
      {{3, 3, {0x26, 0x07}}, kHidden}, {{3, 3, {7, 6}}, kHidden},
      {{25, 80, {6, 7}}, kHidden},  // parked off the page
      {{25, 0, {6, 7}}, kHidden},      {{0, 80, {6, 7}}, kHidden},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(cursorStyleOf(c.cursor), c.style)
        << c.cursor.row << "," << c.cursor.col << " lines " << int(c.cursor.shape.start) << "-"
        << int(c.cursor.shape.end);
  }
}

}  // namespace
}  // namespace quellmark
