#include "terminal/codec/colour_map.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

TEST(ColourMap, DosColoursInAnsiNumbering) {
  // DOS: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 light grey,
  // 8 to 15 the bright ones. ANSI: 0 black 1 red 2 green 3 yellow 4 blue
  // 5 magenta 6 cyan 7 white, 8 to 15 bright.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(ansiColour(dos), expected[dos]) << dos;
}

struct LookCase {
  std::uint8_t attribute;
  ColourMode mode;
  TerminalLook look;
};

TEST(ColourMap, AttributesInEachMode) {
  using enum ColourMode;
  const LookCase cases[] = {
      // light grey on black: the backdrop
      {7, kSixteen, {7, 0, false, false, false}},
      {7, kEight, {7, 0, false, false, false}},
      {7, kMonochrome, {7, 0, false, false, false}},
      // yellow on blue: the title window
      {30, kSixteen, {11, 4, false, false, false}},
      {30, kEight, {3, 4, true, false, false}},
      {30, kMonochrome, {7, 0, true, true, false}},
      // black on light grey: the notice window
      {112, kSixteen, {0, 7, false, false, false}},
      {112, kEight, {0, 7, false, false, false}},
      {112, kMonochrome, {7, 0, false, true, false}},
      // dark grey on brown: the main menu's highlight
      {104, kSixteen, {8, 3, false, false, false}},
      {104, kEight, {0, 3, true, false, false}},
      {104, kMonochrome, {7, 0, true, true, false}},
      // yellow on black: the main menu's items, still apart from the highlight
      {14, kMonochrome, {7, 0, true, false, false}},
      // light cyan on red
      {0x4B, kSixteen, {14, 1, false, false, false}},
      // blinking white on cyan
      {0xBF, kSixteen, {15, 6, false, false, true}},
      {0xBF, kEight, {7, 6, true, false, true}},
      {0xBF, kMonochrome, {7, 0, true, true, true}},
  };
  for (const LookCase& c : cases) {
    EXPECT_EQ(lookOf(c.attribute, c.mode), c.look)
        << "attribute " << int(c.attribute) << " mode " << int(c.mode);
  }
}

struct ModeCase {
  int colours;
  const char* noColor;
  ColourMode mode;
};

TEST(ColourMap, ModeFollowsTheTerminalAndNoColor) {
  using enum ColourMode;
  const ModeCase cases[] = {
      {256, nullptr, kSixteen},   {16, nullptr, kSixteen},   {256, "1", kMonochrome},
      {256, "", kSixteen},        {8, nullptr, kEight},      {8, "yes", kMonochrome},
      {15, nullptr, kEight},      {7, nullptr, kMonochrome}, {0, nullptr, kMonochrome},
      {-1, nullptr, kMonochrome},
  };
  for (const ModeCase& c : cases) {
    EXPECT_EQ(colourModeFor(c.colours, c.noColor), c.mode) << c.colours << " colours";
  }
}

}  // namespace
}  // namespace quellmark
