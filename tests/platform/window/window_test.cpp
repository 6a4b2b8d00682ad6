/*
 * Windows are opened, written to and closed on a scripted machine, and the resulting video page is
 * compared cell by cell or in parts. Most tests first fill the page with a pattern, so that a cell
 * wrongly drawn over or not restored shows up. wn_open yields a handle, or null if the window does
 * not fit, and the other window calls need a handle that is still open. wn_init and wn_exit
 * bracket the whole layer, and the last test covers the video calls for cursor and repeated
 * characters.
 */
#include "window/window.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "harness/machine/scripted_machine.h"

namespace quellmark {
namespace {

using harness::ScriptedMachine;

// Fills the page with a pattern that tells every cell apart.
void fillPattern(Pc& machine) {
  // Character and attribute run with different periods, 26 and 128: cell 30 is 'e' with attribute
  // 30, cell 130 is 'a' with attribute 2.
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    machine.video[static_cast<std::size_t>(i)] = {static_cast<unsigned char>('a' + i % 26),
                                                  static_cast<unsigned char>(i % 128)};
  }
}

// Width and height are those of the interior. The frame, and for some modes a shadow, come on top
// and count towards the limit too.
struct SizeCase {
  int mode, row, col, width, height;
  bool opens;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << "mode " << c.mode << " at " << c.row << "," << c.col << " size " << c.width << "x"
       << c.height;
}

class WindowSizeLimits : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeLimits, OpensOnlyInsideTheScreen) {
  const SizeCase c = GetParam();
  ScriptedMachine session;
  fillPattern(session.pc());
  // A copy of the page, taken before the call, to compare with if the window is refused.
  const VideoPage before = session.pc().video;
  WINDOWPTR window = wn_open(c.mode, c.row, c.col, c.width, c.height, 112, 7);
  EXPECT_EQ(window != nullptr, c.opens);
  if (window == nullptr) {
    EXPECT_EQ(session.pc().video, before) << "a refused window leaves the screen alone";
  }
}

// A frame adds two each way: 78 + 2 = 80 columns and 23 + 2 = 25 rows just fit. The position
// counts as well: row 2 with height 21 ends at 2 + 21 + 2 = 25, and row 3 is one too many. A
// borderless window adds nothing, so one cell at row 24, column 79 still opens.
INSTANTIATE_TEST_SUITE_P(
    Limits, WindowSizeLimits,
    ::testing::Values(
        SizeCase{kPlainWindow, 0, 0, 78, 23, true}, SizeCase{kPlainWindow, 0, 0, 79, 23, false},
        SizeCase{kPlainWindow, 0, 0, 78, 24, false}, SizeCase{kPlainWindow, 2, 1, 77, 21, true},
        SizeCase{kPlainWindow, 3, 1, 77, 21, false},
        SizeCase{kBorderlessWindow, 0, 0, 80, 25, true},
        SizeCase{kBorderlessWindow, 0, 0, 81, 25, false},
        SizeCase{kBorderlessWindow, 1, 0, 80, 25, false},
        SizeCase{kBorderlessWindow, 24, 79, 1, 1, true},
        SizeCase{kExplodingWindow, 0, 0, 78, 23, true},
        SizeCase{kExplodingWindow, 0, 1, 78, 23, false},
        // The shadow needs a row and two columns more than the frame.
        SizeCase{kShadowedWindow, 0, 0, 76, 22, true},
        SizeCase{kShadowedWindow, 0, 0, 76, 23, false},
        SizeCase{kShadowedWindow, 0, 0, 77, 22, false}, SizeCase{kPlainWindow, -1, 0, 10, 5, false},
        SizeCase{kPlainWindow, 0, 0, 0, 5, false}));

// An interior of 4 by 2 gives a frame of 6 by 4, from row 2, column 3 to row 5, column 8. The
// fifth size argument colours the interior and the one after it the border.
TEST(Window, DrawsDoubleBorderAndClearsInterior) {
  ScriptedMachine session;
  fillPattern(session.pc());
  WINDOWPTR w = wn_open(kPlainWindow, 2, 3, 4, 2, 0x70, 0x17);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(session.text(2, 3, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(session.text(3, 3, 6), "\xBA    \xBA");
  EXPECT_EQ(session.text(4, 3, 6), "\xBA    \xBA");
  EXPECT_EQ(session.text(5, 3, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_TRUE(session.attrRun(2, 3, 6, 0x17));
  EXPECT_EQ(session.attr(3, 3), 0x17);
  EXPECT_TRUE(session.attrRun(3, 4, 4, 0x70));
  EXPECT_EQ(session.attr(3, 8), 0x17);
}

// Opens window A and then window C over the pattern, as though B had never been.
VideoPage onlyAandC() {
  ScriptedMachine reference;
  fillPattern(reference.pc());
  wn_puts(wn_open(kPlainWindow, 2, 2, 20, 8, 0x70, 7), 0, 0, "window A");
  wn_puts(wn_open(kPlainWindow, 8, 15, 10, 3, 0x4F, 7), 0, 0, "window C");
  return reference.pc().video;
}

TEST(Window, ClosingOutOfOrderRestoresEveryCell) {
  // The reference page comes from a machine of its own and is returned by value, so it outlives
  // that machine.
  const VideoPage expected = onlyAandC();
  ScriptedMachine session;
  fillPattern(session.pc());
  const VideoPage original = session.pc().video;

  WINDOWPTR a = wn_open(kPlainWindow, 2, 2, 20, 8, 0x70, 7);
  wn_puts(a, 0, 0, "window A");
  WINDOWPTR b = wn_open(kShadowedWindow, 5, 10, 20, 8, 0x1E, 0x1E);
  wn_puts(b, 0, 0, "window B");
  WINDOWPTR c = wn_open(kPlainWindow, 8, 15, 10, 3, 0x4F, 7);
  wn_puts(c, 0, 0, "window C");
  ASSERT_TRUE(a && b && c);

  // C lies wholly inside B and partly over A. Closing B must bring back A and the pattern around
  // C, B's shadow included, and leave C on top; putting back the rectangle B once covered would
  // wipe C out.
  wn_close(b);
  EXPECT_EQ(session.pc().video, expected);
  wn_close(a);
  wn_close(c);
  EXPECT_EQ(session.pc().video, original);
}

TEST(Window, CloseRestoresTheCursorOfItsOpening) {
  ScriptedMachine session;
  session.pc().cursor = {5, 7, {}};
  WINDOWPTR w = wn_open(kShadowedWindow, 1, 1, 10, 3, 0x70, 7);
  // Opening the window takes the cursor off the screen, so closing has to bring it back to row 5,
  // column 7.
  EXPECT_FALSE(session.pc().cursor.onScreen());
  wn_close(w);
  EXPECT_EQ(session.pc().cursor.row, 5);
  EXPECT_EQ(session.pc().cursor.col, 7);
}

// The frame covers rows 3 to 10 and columns 17 to 64. Its shadow is columns 65 and 66 on rows 4 to
// 11, and row 11 from column 19 on.
TEST(Window, ShadowIsBlackOneRowDownTwoColumnsRight) {
  ScriptedMachine session;
  fillPattern(session.pc());
  WINDOWPTR w = wn_open(kShadowedWindow, 3, 17, 46, 6, 30, 30);
  ASSERT_NE(w, nullptr);
  for (int row = 4; row <= 11; ++row) {
    EXPECT_EQ(session.text(row, 65, 2), "  ") << row;
    EXPECT_TRUE(session.attrRun(row, 65, 2, 0)) << row;
  }
  EXPECT_EQ(session.text(11, 19, 46), std::string(46, ' '));
  EXPECT_TRUE(session.attrRun(11, 19, 46, 0));
  // The pattern gives these three cells attributes 49, 2 and 1, so a zero could come just from the
  // shadow.
  EXPECT_NE(session.attr(3, 65), 0) << "the row beside the top border keeps its cell";
  EXPECT_NE(session.attr(11, 18), 0);
  EXPECT_NE(session.attr(12, 65), 0);
}

TEST(Window, ExplodingWindowPausesAfterEverySecondFrameAndEndsLikePlain) {
  ScriptedMachine exploding;
  WINDOWPTR w = wn_open(kExplodingWindow, 1, 9, 60, 21, 0x70, 7);
  ASSERT_NE(w, nullptr);
  // Ten growing frames and one more for the odd height: five pauses.
  EXPECT_EQ(exploding.keys().pauses(), 5);
  // Each pause is a fifth of a BIOS tick of 65536 / 1193182 seconds.
  EXPECT_NEAR(exploding.keys().pausedFor().count(), 5 * 10985, 5);
  // The page is kept to compare with a plain window of the same place and size: the growing frames
  // must leave no trace.
  const VideoPage explodedPage = exploding.pc().video;

  ScriptedMachine plain;
  wn_open(kPlainWindow, 1, 9, 60, 21, 0x70, 7);
  EXPECT_EQ(plain.pc().video, explodedPage);
  EXPECT_EQ(plain.keys().pauses(), 0);
}

TEST(Window, PutsClipsAtTheRightEdgeAndIgnoresRowsOutside) {
  ScriptedMachine session;
  WINDOWPTR w = wn_open(kBorderlessWindow, 0, 0, 5, 2, 0x70, 0);
  // Three of the six characters fit behind column 2. The row still counts as written, so the
  // result is 1, and column 5 beside the window keeps attribute 7.
  EXPECT_EQ(wn_puts(w, 1, 2, "abcdef"), 1);
  EXPECT_EQ(session.text(1, 0, 6), "  abc ");
  EXPECT_EQ(session.attr(1, 5), 7);
  EXPECT_EQ(wn_puts(w, 2, 0, "x"), 0);
  EXPECT_EQ(session.text(2, 0, 5), "     ");
}

TEST(Window, PrintfFollowsItsTextCursorAndScrollsTheInterior) {
  ScriptedMachine session;
  WINDOWPTR w = wn_open(kPlainWindow, 0, 0, 6, 2, 0x70, 7);
  // The interior is six wide, so "ij" is dropped at the edge and not carried to a new line. The
  // text cursor stays on the second row for the next call.
  wn_printf(w, "ab\ncdefghij");
  EXPECT_EQ(session.text(1, 1, 6), "ab    ");
  EXPECT_EQ(session.text(2, 1, 6), "cdefgh");
  // The newline scrolls "ab" out and "cdefgh" up. On the blank row "42" is written, the backspace
  // lets 9 replace the 2, and the return lets 1 replace the 4, which leaves "19".
  wn_printf(w, "\n%d\b9\r1", 42);
  EXPECT_EQ(session.text(1, 1, 6), "cdefgh");
  EXPECT_EQ(session.text(2, 1, 6), "19    ");
  EXPECT_TRUE(session.attrRun(2, 1, 6, 0x70));
}

// A null handle and one already closed must end alike. The message has 35 characters, and 45
// blanks clear the rest of its row.
TEST(Window, BadHandleEndsWithStatusOneAndAMessage) {
  for (const bool closedBefore : {false, true}) {
    ScriptedMachine session;
    fillPattern(session.pc());
    WINDOWPTR w = wn_open(kPlainWindow, 1, 1, 10, 3, 0x70, 7);
    if (closedBefore) wn_close(w);
    const auto outcome = session.run([&] { closedBefore ? wn_close(w) : wn_close(nullptr); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(session.text(0), "wn_close called with a bad handle!!" + std::string(45, ' '));
    EXPECT_TRUE(session.attrRun(0, 0, kScreenCols, 7));
    EXPECT_EQ(session.text(1), std::string(80, ' '));
    EXPECT_EQ(session.pc().cursor.row, 1);
    EXPECT_EQ(session.pc().cursor.col, 0);
  }
}

// Clearing the screen between the two starts shows which page is kept: a second save would hold
// the cleared one. The exit also takes away the window still open, and a second exit finds nothing
// to do and gives 0.
TEST(WindowLayer, InitSavesOnceAndExitRestores) {
  ScriptedMachine session;
  fillPattern(session.pc());
  session.pc().cursor = {3, 4, {}};
  const VideoPage original = session.pc().video;
  EXPECT_NE(wn_init(), 0);
  v_cls(0x30);
  EXPECT_EQ(wn_init(), 0) << "a second start does nothing";
  wn_open(kPlainWindow, 1, 1, 10, 3, 0x70, 7);
  EXPECT_NE(wn_exit(), 0);
  EXPECT_EQ(session.pc().video, original);
  EXPECT_EQ(session.pc().cursor.row, 3);
  EXPECT_EQ(session.pc().cursor.col, 4);
  EXPECT_EQ(wn_exit(), 0);
}

TEST(Video, LocateHoldsToTheEdgeAndWcaRepeatsWithoutMovingTheCursor) {
  ScriptedMachine session;
  // Values too large are held at the number of rows and columns, one past the last cell, and not
  // at the last cell itself.
  v_locate(0, 40, 100);
  EXPECT_EQ(session.pc().cursor.row, kScreenRows);
  EXPECT_EQ(session.pc().cursor.col, kScreenCols);
  v_locate(0, 24, 78);
  // From column 78 of the bottom row two cells are left, so 80 repeats end there. The cursor stays
  // at 78, and the row above is still blank.
  v_wca(0, 176, 0x38, 80);
  EXPECT_EQ(session.text(24, 78, 2), "\xB0\xB0");
  EXPECT_EQ(session.attr(24, 79), 0x38);
  EXPECT_EQ(session.pc().cursor.col, 78);
  EXPECT_EQ(session.text(23, 0, 1), " ");
}

}  // namespace
}  // namespace quellmark
