#include "terminal/codec/frame_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/codec/cp437.h"
#include "terminal/codec/room_request.h"
#include "text/utf8.h"
#include "xterm_model.h"

namespace quellmark {
namespace {

using namespace xterm;

TerminalStrings xterm256(ColourMode colours = ColourMode::kSixteen, bool utf8 = true) {
  return xterm::strings(colours, utf8);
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
  Screen screen(kScreenRows, kScreenCols, xterm256());
  VideoPage page{};
  const HardwareCursor underline{2, 3, {6, 7}};
  const HardwareCursor block{2, 3, {0, 7}};
  screen.write(writer.frame(page, underline));
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorCol(), 3);
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorShape(), Shape::kUnderline);
  // Shown before it is shaped: xterm's cnorm stops the blinking that the
  // shape asks for.
  EXPECT_TRUE(screen.cursorBlinking());
  EXPECT_EQ(writer.frame(page, underline), "");
  put(page, 2, 3, "z", 7);
  // Drawn over, the cursor moves on and comes back; the shape goes out
  // once it changes, the visibility not again.
  const std::string reshaped = writer.frame(page, block);
  screen.write(reshaped);
  EXPECT_EQ(screen.glyphs(2, 3, 1), "z");
  EXPECT_EQ(screen.cursorCol(), 3);
  EXPECT_EQ(screen.cursorShape(), Shape::kBlock);
  EXPECT_EQ(reshaped.find(kCnorm), std::string::npos);
  // Hidden before anything is drawn.
  put(page, 0, 0, "w", 7);
  const std::string hidden = writer.frame(page, kParked);
  EXPECT_TRUE(hidden.starts_with(kCivis)) << "hidden first, so it never wanders over the frame";
  screen.write(hidden);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.glyphs(0, 0, 1), "w");
  // Without Ss, the very visible cursor stands for the block.
  TerminalStrings noShape = xterm256();
  noShape.blockCursor.clear();
  noShape.underlineCursor.clear();
  FrameWriter shapeless(noShape);
  Screen plain(kScreenRows, kScreenCols, noShape);
  plain.write(shapeless.frame(page, block));
  EXPECT_TRUE(plain.cursorVisible());
  EXPECT_TRUE(plain.cursorVeryVisible());
  EXPECT_EQ(plain.cursorShape(), Shape::kDefault);
  EXPECT_EQ(plain.glyphs(2, 3, 1), "z");
  plain.write(shapeless.frame(page, underline));
  EXPECT_TRUE(plain.cursorVisible());
  EXPECT_FALSE(plain.cursorVeryVisible());
}

// The first four cells of row 0 as a terminal of these strings shows the page.
std::string shownGlyphs(const TerminalStrings& strings, const VideoPage& page) {
  Screen screen(kScreenRows, kScreenCols, strings);
  screen.write(FrameWriter(strings).frame(page, kParked));
  return screen.glyphs(0, 0, 4);
}

TEST(FrameWriter, GlyphsInUtf8AndFromTheLineDrawingSetWithout) {
  VideoPage page{};
  page[0] = {0xC9, 7};  // double upper-left corner
  page[1] = {0xCD, 7};  // double horizontal
  page[2] = {'A', 7};
  page[3] = {0x01, 7};  // smiling face
  EXPECT_EQ(shownGlyphs(xterm256(), page), "\u2554\u2550A\u263A");

  const TerminalStrings ascii = xterm256(ColourMode::kSixteen, false);
  const std::string smile(1, cp437::asciiLook(0x01).ch);
  EXPECT_EQ(shownGlyphs(ascii, page), "\u250C\u2500A" + smile) << "the line-drawing set";
  for (unsigned char byte : FrameWriter(ascii).frame(page, kParked)) EXPECT_LT(byte, 0x80);

  // A terminal whose acsc lacks the corners: plain stand-ins, never the set.
  TerminalStrings fewer = ascii;
  fewer.alternateChars = "qq";
  EXPECT_EQ(shownGlyphs(fewer, page), "+\u2500A" + smile);
}

TEST(FrameWriter, TheAlternateSetIsLeftBeforeThePenIsReset) {
  // Bold goes off only with a reset, which on xterm also leaves the
  // line-drawing set; on some terminals the reset keeps it.
  TerminalStrings resetLeavesTheSet = xterm256(ColourMode::kEight, false);
  TerminalStrings resetKeepsTheSet = resetLeavesTheSet;
  resetKeepsTheSet.normal = "\x1b[m";
  for (const TerminalStrings& strings : {resetLeavesTheSet, resetKeepsTheSet}) {
    FrameWriter writer(strings);
    Screen screen(kScreenRows, kScreenCols, strings);
    VideoPage page{};
    screen.write(writer.frame(page, kParked));
    put(page, 1, 0, "\xCD", 0x0F);  // bright: bold, from the set
    put(page, 1, 1, "x", 0x07);     // not bright: bold off with a reset
    put(page, 1, 2, "\xCD", 0x07);
    screen.write(writer.frame(page, kParked));
    EXPECT_EQ(screen.glyphs(1, 0, 3), "\u2500x\u2500") << strings.normal;
    EXPECT_TRUE(screen.at(1, 0).bold);
    EXPECT_FALSE(screen.at(1, 1).bold);
    EXPECT_EQ(screen.at(1, 1).foreground, 7);
    EXPECT_EQ(screen.at(1, 1).background, 0);
  }
}

// The request for room, as laid out for the window, once for each size.
TEST(FrameWriter, TooSmallAsksForRoomOnceForEachSizeAndTheNextFrameIsWhole) {
  FrameWriter writer(xterm256());
  VideoPage page{};
  put(page, 0, 0, "x", 7);
  writer.frame(page, kParked);
  Screen tiny(2, 10, xterm256());
  tiny.write(writer.tooSmall(2, 10));
  EXPECT_EQ(tiny.glyphs(0, 0, 10), "10x2;     ");
  EXPECT_EQ(tiny.glyphs(1, 0, 10), "needs     ");
  EXPECT_EQ(writer.tooSmall(2, 10), "") << "asked once";
  Screen short_(24, 79, xterm256());
  short_.write(writer.tooSmall(24, 79));
  const std::vector<std::string> lines = roomRequest(24, 79);
  for (int row = 0; row < 24; ++row) {
    std::string expected = row < static_cast<int>(lines.size()) ? lines[row] : "";
    expected.resize(79, ' ');
    EXPECT_EQ(short_.glyphs(row, 0, 79), expected) << "row " << row;
  }
  EXPECT_EQ(short_.glyphs(0, 0, 21), "The window is 79x24; ");
  writer.forget();
  // A clear, then only what is not blank; forgotten, the cursor and the
  // pen are set again too.
  EXPECT_EQ(writer.frame(page, kParked), kCivis + blankPen(ColourMode::kSixteen) + kClear + "x");
}

// On a terminal of more rows, a row below the page: drawn whole at first,
// then only what changes; once it is dropped, a clear takes it away and the
// page is drawn again.
TEST(FrameWriter, TheRowBelowThePage) {
  FrameWriter writer(xterm256());
  Screen screen(30, 80, xterm256());
  VideoPage page{};
  put(page, 24, 0, "page", 7);
  PageRow below;
  below.fill({' ', 0x70});
  for (int col = 0; col < 4; ++col) below[col].ch = "hint"[col];
  screen.write(writer.frame(page, kParked, &below));
  EXPECT_EQ(screen.glyphs(24, 0, 4), "page");
  EXPECT_EQ(screen.glyphs(25, 0, 6), "hint  ");
  EXPECT_EQ(screen.at(25, 79).background, 7);
  EXPECT_EQ(screen.at(25, 0).foreground, 0);
  EXPECT_EQ(writer.frame(page, kParked, &below), "") << "nothing changed";
  below[0].ch = 'H';
  EXPECT_EQ(writer.frame(page, kParked, &below), cup(25, 0) + "H");

  const std::string dropped = writer.frame(page, kParked);
  EXPECT_NE(dropped.find(kClear), std::string::npos);
  screen.write(dropped);
  EXPECT_EQ(screen.glyphs(24, 0, 4), "page");
  EXPECT_EQ(screen.glyphs(25, 0, 4), "    ");
  EXPECT_EQ(writer.frame(page, kParked), "");
}

// Back from the shell, nothing the writer believed of the terminal holds:
// a prompt may have left its colours set, the cursor shown and shaped.
TEST(FrameWriter, AfterForgetItAssumesNothingOfTheTerminal) {
  FrameWriter writer(xterm256());
  Screen screen(kScreenRows, kScreenCols, xterm256());
  VideoPage page{};
  put(page, 0, 0, "y", 0x1E);
  const HardwareCursor block{2, 3, {0, 7}};
  screen.write(writer.frame(page, block));
  screen.write(writer.frame(page, kParked));
  // The shell: bold yellow on magenta left set, the cursor shown as an
  // underline.
  screen.write("\x1b[1;93;45m" + kCnorm + kUnderlineCursor);
  writer.forget();
  screen.write(writer.frame(page, kParked));
  EXPECT_FALSE(screen.cursorVisible());
  const ShownCell& y = screen.at(0, 0);
  EXPECT_EQ(y.foreground, 11);  // DOS yellow on blue is ANSI 11 on 4
  EXPECT_EQ(y.background, 4);
  EXPECT_FALSE(y.bold);
  const ShownCell& blank = screen.at(0, 1);
  EXPECT_EQ(blank.foreground, 7);
  EXPECT_EQ(blank.background, 0);
  EXPECT_FALSE(blank.bold);
  screen.write(kCnorm + kUnderlineCursor);
  writer.forget();
  screen.write(writer.frame(page, block));
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorShape(), Shape::kBlock);
}

TEST(FrameWriter, WithoutBackgroundColourEraseEveryCellIsDrawn) {
  TerminalStrings strings = xterm256();
  strings.clearKeepsColour = false;
  FrameWriter writer(strings);
  Screen screen(kScreenRows, kScreenCols, strings);
  screen.write(writer.frame(VideoPage{}, kParked));
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      EXPECT_EQ(screen.at(row, col).glyph, " ");
      ASSERT_EQ(screen.at(row, col).foreground, 7) << row << "," << col;
      ASSERT_EQ(screen.at(row, col).background, 0) << row << "," << col;
    }
  }
  // In monochrome a clear leaves the blanks as they are.
  strings.colours = ColourMode::kMonochrome;
  FrameWriter mono(strings);
  EXPECT_EQ(mono.frame(VideoPage{}, kParked), kCivis + kSgr0 + kClear);
}

TEST(FrameWriter, TheBottomRightCellIsLeftAloneWhereItWouldScroll) {
  TerminalStrings strings = xterm256();
  strings.lastCellScrolls = true;
  FrameWriter writer(strings);
  Screen screen(kScreenRows, kScreenCols, strings);
  VideoPage page{};
  put(page, 0, 0, "top", 7);
  put(page, 24, 78, "ab", 7);
  screen.write(writer.frame(page, kParked));
  EXPECT_EQ(screen.glyphs(0, 0, 3), "top") << "nothing scrolled";
  EXPECT_EQ(screen.glyphs(24, 78, 2), "a ");
}

}  // namespace
}  // namespace quellmark
