// The page stays in the top-left 80x25 cells whatever the terminal's size;
// a smaller terminal asks to be made larger, and every resize redraws at once.
#include <gtest/gtest.h>

#include "pty_session.h"

namespace quellmark::e2e {
namespace {

constexpr std::string_view kTooSmall = "at least 80 columns wide";

bool showsOpeningScreen(const PtySession& session) {
  return session.contains(" HIT ANY KEY") && session.cell(0, 0).glyph == U'\u2591' &&
         session.cell(24, 79).glyph == U'\u2591';
}

TEST(Resize, SmallerAsksForRoomAndTheScreenComesBack) {
  PtySession session;
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  for (auto [rows, cols] : {std::pair{24, 80}, std::pair{25, 79}, std::pair{10, 30}}) {
    session.resize(rows, cols);
    ASSERT_TRUE(session.waitForText(kTooSmall)) << rows << "x" << cols << "\n"
                                                << session.screenText();
    EXPECT_TRUE(session.contains("Please make the terminal"));
    EXPECT_TRUE(session.contains("and 25 rows high."));
    EXPECT_FALSE(session.contains("HIT ANY KEY"));
    EXPECT_FALSE(session.cursor().visible);
  }
  session.resize(25, 80);
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); })) << session.screenText();
  EXPECT_FALSE(session.contains(kTooSmall));
  // The program still answers: a key brings the main menu.
  session.send(" ");
  EXPECT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
}

TEST(Resize, LargerShowsThePageInTheTopLeft) {
  PtySession session;
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  session.resize(30, 100);
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  session.settle();
  EXPECT_TRUE(session.waitForTextAt(1, 9, "\u2554"));
  for (int row = 0; row < 30; ++row) {
    const CellLook right = session.cell(row, 80);
    EXPECT_EQ(right.glyph, U' ') << "row " << row;
  }
  for (int col = 0; col < 100; ++col) EXPECT_EQ(session.cell(25, col).glyph, U' ') << col;
}

TEST(Resize, StartedTooSmallTheScreenAppearsWhenThereIsRoom) {
  Options options;
  options.rows = 20;
  options.cols = 60;
  PtySession session(options);
  ASSERT_TRUE(session.waitForText(kTooSmall)) << session.screenText();
  session.resize(25, 80);
  EXPECT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); })) << session.screenText();
}

}  // namespace
}  // namespace quellmark::e2e
