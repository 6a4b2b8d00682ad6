#include "frame_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "cp437.h"

namespace quellmark {
namespace {

// xterm-256color's strings, as its terminfo entry gives them.
std::string cup(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}
std::string hpa(int col) {
  return "\x1b[" + std::to_string(col + 1) + "G";
}
std::string setaf(int colour) {
  return colour < 8 ? "\x1b[3" + std::to_string(colour) + "m"
                    : "\x1b[9" + std::to_string(colour - 8) + "m";
}
std::string setab(int colour) {
  return "\x1b[4" + std::to_string(colour) + "m";
}
const std::string kSgr0 = "\x1b(B\x1b[m";
const std::string kClear = "\x1b[H\x1b[2J";
const std::string kCivis = "\x1b[?25l";
const std::string kCnorm = "\x1b[?12l\x1b[?25h";
const std::string kSmacs = "\x1b(0";
const std::string kRmacs = "\x1b(B";

TerminalStrings xterm256(ColourMode colours = ColourMode::kSixteen, bool utf8 = true) {
  TerminalStrings t;
  t.moveTo = cup;
  t.moveToColumn = hpa;
  t.clear = kClear;
  t.clearKeepsColour = true;
  t.colours = colours;
  if (colours != ColourMode::kMonochrome) {
    for (int c = 0; c < 16; ++c) t.foregrounds[c] = setaf(c);
    for (int c = 0; c < 8; ++c) t.backgrounds[c] = setab(c);
  }
  t.bold = "\x1b[1m";
  t.reverse = "\x1b[7m";
  t.blink = "\x1b[5m";
  t.normal = kSgr0;
  t.utf8 = utf8;
  for (int byte = 0; byte < 256; ++byte) t.narrow[byte] = utf8;
  t.alternateOn = kSmacs;
  t.alternateOff = kRmacs;
  t.alternateChars = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  t.hideCursor = kCivis;
  t.showCursor = kCnorm;
  t.showCursorBrightly = "\x1b[?12;25h";
  t.blockCursor = "\x1b[1 q";
  t.underlineCursor = "\x1b[3 q";
  return t;
}

constexpr HardwareCursor kParked{kScreenRows, 0, {}};

void put(VideoPage& page, int row, int col, std::string_view text, std::uint8_t attr) {
  for (char c : text) page[row * kScreenCols + col++] = {static_cast<std::uint8_t>(c), attr};
}

// The pen after a clear, in each mode: the PC's light grey on black.
std::string blankPen(ColourMode mode) {
  return mode == ColourMode::kMonochrome ? kSgr0 : kSgr0 + setaf(7) + setab(0);
}

TEST(FrameWriter, TheFirstFrameClearsAndDrawsWhatIsNotBlank) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  put(page, 0, 0, "AB", 7);
  put(page, 3, 10, "C", 7);
  EXPECT_EQ(writer.frame(page, kParked),
            kCivis + blankPen(ColourMode::kSixteen) + kClear + "AB" + cup(3, 10) + "C");
  // Nothing changed: nothing to write, not even a reset of the pen.
  EXPECT_EQ(writer.frame(page, kParked), "");
}

TEST(FrameWriter, TheMainMenuHighlightMovesInAtMostAHundredBytes) {
  constexpr std::uint8_t kItem = 0x0E;       // yellow on black
  constexpr std::uint8_t kHighlight = 0x68;  // dark grey on brown
  VideoPage page{};
  put(page, 8, 12, "1 Quick Calculation Screen     ", kHighlight);
  put(page, 10, 12, "2 Create a Worksheet for Court ", kItem);
  put(page, 14, 13, "Press: <ESC> to EXIT PROGRAM  ", 0x70);
  FrameWriter writer(xterm256());
  writer.frame(page, kParked);
  put(page, 8, 12, "1 Quick Calculation Screen     ", kItem);
  put(page, 10, 12, "2 Create a Worksheet for Court ", kHighlight);
  const std::string bytes = writer.frame(page, kParked);
  EXPECT_EQ(bytes, cup(8, 12) + setaf(11) + setab(0) + "1 Quick Calculation Screen     " +
                       cup(10, 12) + setaf(8) + setab(3) + "2 Create a Worksheet for Court ");
  EXPECT_LE(bytes.size(), 100u);
}

struct LookCase {
  ColourMode mode;
  std::uint8_t from;
  std::uint8_t to;
  std::string pen;  // what goes between the two glyphs
};

TEST(FrameWriter, ThePenChangesOnlyWhatDiffersInEachColourMode) {
  using enum ColourMode;
  const std::string bold = "\x1b[1m", reverse = "\x1b[7m", blink = "\x1b[5m";
  const LookCase cases[] = {
      // yellow on blue: bright colours direct, as bold on eight, bold reverse without
      {kSixteen, 7, 0x1E, setaf(11) + setab(4)},
      {kEight, 7, 0x1E, bold + setaf(3) + setab(4)},
      {kMonochrome, 7, 0x1E, bold + reverse},
      // the same background: only the foreground
      {kSixteen, 0x1E, 0x1C, setaf(9)},
      {kEight, 0x1E, 0x1C, setaf(1)},
      {kMonochrome, 0x1E, 0x1C, ""},
      // bright to dark on eight colours: bold goes off with everything else
      {kEight, 0x1E, 0x17, kSgr0 + setaf(7) + setab(4)},
      {kMonochrome, 0x1E, 0x17, kSgr0 + reverse},
      {kSixteen, 0x1E, 0x17, setaf(7)},
      // blinking white on cyan, then without the blink
      {kSixteen, 7, 0xBF, blink + setaf(15) + setab(6)},
      {kSixteen, 0xBF, 0x3F, kSgr0 + setaf(15) + setab(6)},
      {kEight, 0xBF, 0x3F, kSgr0 + bold + setaf(7) + setab(6)},
      {kMonochrome, 0xBF, 0x3F, kSgr0 + bold + reverse},
      // black on black keeps its own colours
      {kSixteen, 7, 0x00, setaf(0)},
  };
  for (const LookCase& c : cases) {
    FrameWriter writer(xterm256(c.mode));
    VideoPage page{};
    writer.frame(page, kParked);
    put(page, 5, 5, "x", c.from);
    writer.frame(page, kParked);
    put(page, 5, 6, "y", c.to);
    // The cursor is already after the x: no move.
    EXPECT_EQ(writer.frame(page, kParked), c.pen + "y")
        << "mode " << int(c.mode) << " from " << int(c.from) << " to " << int(c.to);
  }
}

TEST(FrameWriter, TheCheapestMoveBetweenChangedCells) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  writer.frame(page, kParked);
  put(page, 4, 10, "a", 7);
  put(page, 4, 20, "b", 7);  // same row: a column move is shorter
  put(page, 4, 79, "c", 7);  // the last column: the cursor may wait to wrap
  put(page, 5, 0, "d", 7);   // so the next cell is moved to in full
  EXPECT_EQ(writer.frame(page, kParked),
            cup(4, 10) + "a" + hpa(20) + "b" + hpa(79) + "c" + cup(5, 0) + "d");
  TerminalStrings noColumnMove = xterm256();
  noColumnMove.moveToColumn = nullptr;
  FrameWriter plain(noColumnMove);
  plain.frame(VideoPage{}, kParked);
  EXPECT_EQ(plain.frame(page, kParked),
            cup(4, 10) + "a" + cup(4, 20) + "b" + cup(4, 79) + "c" + cup(5, 0) + "d");
}

TEST(FrameWriter, TheCursorIsPlacedShapedAndShownAfterTheCells) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  const HardwareCursor underline{2, 3, {6, 7}};
  const HardwareCursor block{2, 3, {0, 7}};
  // Shown before it is shaped: xterm's cnorm stops the blinking that the
  // shape asks for.
  EXPECT_EQ(writer.frame(page, underline),
            blankPen(ColourMode::kSixteen) + kClear + cup(2, 3) + kCnorm + "\x1b[3 q");
  EXPECT_EQ(writer.frame(page, underline), "");
  put(page, 2, 3, "z", 7);
  // Drawn over, the cursor moves on and comes back; the shape goes out
  // once it changes, the visibility not again.
  EXPECT_EQ(writer.frame(page, block), "z" + hpa(3) + "\x1b[1 q");
  // Hidden before anything is drawn.
  put(page, 0, 0, "w", 7);
  EXPECT_EQ(writer.frame(page, kParked), kCivis + cup(0, 0) + "w");
  // Without Ss, the very visible cursor stands for the block.
  TerminalStrings noShape = xterm256();
  noShape.blockCursor.clear();
  noShape.underlineCursor.clear();
  FrameWriter shapeless(noShape);
  EXPECT_EQ(shapeless.frame(page, block), blankPen(ColourMode::kSixteen) + kClear + "w" +
                                              cup(2, 3) + "z" + hpa(3) + "\x1b[?12;25h");
  EXPECT_EQ(shapeless.frame(page, underline), kCnorm);
}

TEST(FrameWriter, GlyphsInUtf8AndFromTheLineDrawingSetWithout) {
  VideoPage page{};
  page[0] = {0xC9, 7};  // double upper-left corner
  page[1] = {0xCD, 7};  // double horizontal
  page[2] = {'A', 7};
  page[3] = {0x01, 7};  // smiling face
  FrameWriter utf8(xterm256());
  EXPECT_EQ(utf8.frame(page, kParked),
            kCivis + blankPen(ColourMode::kSixteen) + kClear + "\u2554\u2550A\u263A");

  FrameWriter ascii(xterm256(ColourMode::kSixteen, false));
  const std::string bytes = ascii.frame(page, kParked);
  EXPECT_EQ(bytes, kCivis + blankPen(ColourMode::kSixteen) + kClear + kSmacs + "lq" + kRmacs + "A" +
                       cp437::asciiLook(0x01).ch);
  for (unsigned char byte : bytes) EXPECT_LT(byte, 0x80);

  // A terminal whose acsc lacks the corners: plain stand-ins, never the set.
  TerminalStrings fewer = xterm256(ColourMode::kSixteen, false);
  fewer.alternateChars = "qq";
  FrameWriter partial(fewer);
  EXPECT_EQ(partial.frame(page, kParked), kCivis + blankPen(ColourMode::kSixteen) + kClear + "+" +
                                              kSmacs + "q" + kRmacs + "A" +
                                              cp437::asciiLook(0x01).ch);
}

TEST(FrameWriter, TheAlternateSetIsLeftBeforeThePenIsReset) {
  FrameWriter writer(xterm256(ColourMode::kEight, false));
  VideoPage page{};
  writer.frame(page, kParked);
  put(page, 1, 0, "\xCD", 0x0F);  // bright: bold
  put(page, 1, 1, "\xCD", 0x07);  // not bright: bold off with a reset
  EXPECT_EQ(writer.frame(page, kParked), cup(1, 0) + "\x1b[1m" + kSmacs + "q" + kRmacs + kSgr0 +
                                             setaf(7) + setab(0) + kSmacs + "q");
}

// The request for room says the size now and the size needed, cut to the
// terminal's width, once for each size.
TEST(FrameWriter, TooSmallAsksForRoomOnceForEachSizeAndTheNextFrameIsWhole) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  put(page, 0, 0, "x", 7);
  writer.frame(page, kParked);
  EXPECT_EQ(writer.tooSmall(2, 10), kClear + "The termin" + cup(1, 0) + "Please mak");
  EXPECT_EQ(writer.tooSmall(2, 10), "");
  EXPECT_EQ(writer.tooSmall(24, 79), kClear + "The terminal is 79x24." + cup(1, 0) +
                                         "Please make it at least" + cup(2, 0) +
                                         "80 columns wide and" + cup(3, 0) + "25 rows high.");
  writer.forget();
  // Forgotten, the pen and the cursor are set again too.
  EXPECT_EQ(writer.frame(page, kParked), kCivis + blankPen(ColourMode::kSixteen) + kClear + "x");
}

// Back from the shell, or after a resize, nothing of what the writer
// believed holds: the pen, the cursor's visibility and shape go out again.
TEST(FrameWriter, AfterForgetThePenAndTheCursorAreSetAgain) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  put(page, 0, 0, "y", 0x1E);
  const HardwareCursor block{2, 3, {0, 7}};
  writer.frame(page, block);
  writer.forget();
  // Yellow on blue: ANSI 11 on 4.
  const std::string yellowOnBlue = setaf(11) + setab(4);
  EXPECT_EQ(writer.frame(page, block), blankPen(ColourMode::kSixteen) + kClear + yellowOnBlue +
                                           "y" + cup(2, 3) + kCnorm + "\x1b[1 q");
  writer.forget();
  EXPECT_EQ(writer.frame(page, kParked),
            kCivis + blankPen(ColourMode::kSixteen) + kClear + yellowOnBlue + "y");
}

TEST(FrameWriter, WithoutBackgroundColourEraseEveryCellIsDrawn) {
  TerminalStrings strings = xterm256();
  strings.clearKeepsColour = false;
  FrameWriter writer(strings);
  const std::string bytes = writer.frame(VideoPage{}, kParked);
  EXPECT_EQ(
      bytes, kCivis + blankPen(ColourMode::kSixteen) + kClear + [] {
        std::string rows;
        for (int row = 0; row < kScreenRows; ++row) {
          if (row > 0) rows += cup(row, 0);
          rows += std::string(kScreenCols, ' ');
        }
        return rows;
      }());
  // In monochrome a clear leaves the blanks as they are.
  strings.colours = ColourMode::kMonochrome;
  FrameWriter mono(strings);
  EXPECT_EQ(mono.frame(VideoPage{}, kParked), kCivis + kSgr0 + kClear);
}

TEST(FrameWriter, TheBottomRightCellIsLeftAloneWhereItWouldScroll) {
  TerminalStrings strings = xterm256();
  strings.lastCellScrolls = true;
  FrameWriter writer(strings);
  VideoPage page{};
  put(page, 24, 78, "ab", 7);
  EXPECT_EQ(writer.frame(page, kParked),
            kCivis + blankPen(ColourMode::kSixteen) + kClear + cup(24, 78) + "a");
}

}  // namespace
}  // namespace quellmark
