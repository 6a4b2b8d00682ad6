// The page stays in the top-left 80x25 cells whatever the terminal's size;
// a smaller terminal asks to be made larger, and every resize redraws at once.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <tuple>

#include "given_back.h"
#include "harness/pty/pty_session.h"
#include "screen_snapshot.h"
#include "terminal/codec/room_request.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

// Two opposite corners are checked along with the prompt, so a page cut off at the right or the
// bottom does not pass.
bool showsOpeningScreen(const PtySession& session) {
  return session.contains(" HIT ANY KEY") && session.cell(0, 0).glyph == U'\u2591' &&
         session.cell(24, 79).glyph == U'\u2591';
}

// The request for room as laid out for the window, and nothing else, the
// cursor hidden.
bool showsTooSmall(const PtySession& session, int rows, int cols) {
  const std::vector<std::string> lines = roomRequest(rows, cols);
  for (int row = 0; row < rows; ++row) {
    // Rows past the end of the request must be blank, which catches remains of the page left on
    // the screen.
    std::string expected = row < static_cast<int>(lines.size()) ? lines[row] : "";
    expected.resize(static_cast<std::size_t>(cols), ' ');
    if (session.rowText(row) != expected) return false;
  }
  return !session.cursor().visible;
}

struct Resizing {
  const char* name;
  std::vector<std::pair<int, int>> sizes;  // rows, columns; each smaller than 80x25
  bool waitAtEach;                         // else all at once, as a window is dragged
};

void PrintTo(const Resizing& resizing, std::ostream* out) {
  *out << resizing.name;
}

// The fixed seed repeats the same sizes from run to run. Many of them, such as any with 25 rows
// and 80 columns or more, have room for the page, so the request for room cannot be expected at
// each one.
std::vector<std::pair<int, int>> quickSizes() {
  std::mt19937 random(25);
  std::vector<std::pair<int, int>> sizes;
  for (int i = 0; i < 200; ++i) {
    sizes.emplace_back(std::uniform_int_distribution(1, 60)(random),
                       std::uniform_int_distribution(1, 200)(random));
  }
  // Ending on one cell makes sure the last size is too small, so the test has a known screen to
  // wait for before it enlarges the window.
  sizes.emplace_back(1, 1);
  return sizes;
}

class Resized : public ::testing::TestWithParam<std::tuple<Resizing, Waiting>> {};

TEST_P(Resized, TooSmallSaysSoAndEveryCellComesBack) {
  const auto& [resizing, place] = GetParam();
  PtySession session;
  ASSERT_TRUE(reach(session, place));
  const Snapshot before = snapshot(session);
  for (auto [rows, cols] : resizing.sizes) {
    session.resize(rows, cols);
    // In a quick series the sizes in between may be passed over before they are drawn; just the
    // last one is checked, after the loop.
    if (!resizing.waitAtEach) continue;
    EXPECT_TRUE(session.waitFor([&] { return showsTooSmall(session, rows, cols); }))
        << rows << "x" << cols << "\n"
        << session.screenText();
  }
  const auto [rows, cols] = resizing.sizes.back();
  const bool small = rows < 25 || cols < 80;
  if (small) {
    EXPECT_TRUE(session.waitFor([&] { return showsTooSmall(session, rows, cols); }))
        << rows << "x" << cols << "\n"
        << session.screenText();
  }
  session.resize(25, 80);
  // The result is not checked here: this wait gives the redraw time, settling lets late output
  // arrive, and the comparison after it reports the cells that still differ.
  session.waitFor([&] { return differences(before, snapshot(session)).empty(); });
  session.settle();
  EXPECT_EQ(differences(before, snapshot(session)), "");
  // Leaving in the usual way shows that the program still takes keys after the resizes.
  EXPECT_TRUE(leaveFrom(session, place));
}

// Four series at two waiting places make eight tests. The sizes 24x80 and 25x79 fall short by one
// row or one column alone, the edge of what counts as too small.
INSTANTIATE_TEST_SUITE_P(
    E2e, Resized,
    ::testing::Combine(
        ::testing::Values(
            Resizing{"HalfAndBack", {{10, 40}}, true},
            Resizing{"ARowOrAColumnShort", {{24, 80}, {25, 79}, {10, 30}}, true},
            Resizing{"StepsDownToOneByOne", {{20, 60}, {10, 40}, {5, 20}, {2, 5}, {1, 1}}, true},
            Resizing{"ManyQuickOnes", quickSizes(), false}),
        ::testing::Values(Waiting::kMainMenu, Waiting::kWorksheetForm)),
    [](const auto& testCase) {
      return std::string(std::get<0>(testCase.param).name) + nameOf(std::get<1>(testCase.param));
    });

TEST(Resize, LargerShowsThePageInTheTopLeft) {
  PtySession session;
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  session.resize(30, 100);
  ASSERT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); }));
  // The opening screen was already showing before the resize, so the wait above can succeed on the
  // old picture; settling lets the redraw arrive before the cells are read.
  session.settle();
  EXPECT_TRUE(session.waitForTextAt(1, 9, "\u2554"));
  // Column 80 and row 25, counted from 0, are the first ones outside the page, so anything
  // spilling over its edge shows there.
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
  ASSERT_TRUE(session.waitFor([&] { return showsTooSmall(session, 20, 60); }))
      << session.screenText();
  // The message gives columns before rows, the reverse of the order used by resize and the options
  // here.
  EXPECT_TRUE(session.contains("The window is 60x20; QUELLMARK needs at least 80x25"));
  session.resize(25, 80);
  EXPECT_TRUE(session.waitFor([&] { return showsOpeningScreen(session); })) << session.screenText();
}

// While the message shows, keys would act on a screen nobody sees: they are
// refused, with one beep for each burst of them, and the screen that comes
// back is the one they found.
TEST(TooSmall, KeysAreRefusedWithOneBeepEachBurst) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  const Snapshot before = snapshot(session);
  session.resize(24, 79);
  ASSERT_TRUE(session.waitFor([&] { return showsTooSmall(session, 24, 79); }))
      << session.screenText();
  // Beeps are counted from here, so any rung on the way to the menu do not matter.
  const int bells = session.bells();
  session.send(" ");
  // The pause separates one burst from the next; without it the keys could run together and give
  // fewer beeps.
  session.settle(200ms);
  session.send("\x1b");
  session.settle(200ms);
  // Two Downs, a digit and Enter go out in one write and count as one burst, so the three sends
  // add three beeps. Had they been obeyed, the menu would have moved or opened an item.
  session.send("\x1b[B\x1b[B3\r");
  session.settle(200ms);
  EXPECT_EQ(session.bells(), bells + 3);
  EXPECT_FALSE(session.waitForExit(200ms).has_value()) << "a refused Escape ended it";
  session.resize(25, 80);
  session.waitFor([&] { return differences(before, snapshot(session)).empty(); });
  EXPECT_EQ(differences(before, snapshot(session)), "");
  EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
}

TEST(TooSmall, CtrlCStillEndsIt) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.resize(10, 40);
  ASSERT_TRUE(session.waitFor([&] { return showsTooSmall(session, 10, 40); }));
  session.send("\x03");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  // The process must die of the signal itself, not exit with a status; Ctrl-C is exempt from the
  // refusal of keys.
  EXPECT_EQ(exit->signal, SIGINT);
  expectTerminalGivenBack(session);
}

}  // namespace
}  // namespace quellmark::e2e
