// The program as a user meets it: the opening screen, the main menu and the
// way out, on an xterm with 256 colours in a UTF-8 locale.
#include <gtest/gtest.h>

#include <cstdio>

#include "harness/pty/process_status.h"
#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

constexpr int kBlack = 0, kBlue = 1, kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kYellow = 14;

void expectColours(const PtySession& session, int row, int col, int foreground, int background) {
  const CellLook look = session.cell(row, col);
  EXPECT_EQ(look.foreground, foreground) << "foreground at " << row << "," << col;
  EXPECT_EQ(look.background, background) << "background at " << row << "," << col;
  EXPECT_FALSE(look.bold || look.reverse || look.blink) << "at " << row << "," << col;
}

class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
    session.settle();
  }

  void pressAnyKeyForTheMenu() {
    session.send("x");
    ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"))
        << session.screenText();
    session.settle();
  }

  // The item whose first cell shows the highlight, dark grey on brown.
  void expectHighlightOnRow(int highlighted) {
    for (int row : {10, 12, 14}) {
      if (row == highlighted) {
        expectColours(session, row, 27, kDarkGrey, kBrown);
      } else {
        expectColours(session, row, 27, kYellow, kBlack);
      }
    }
  }

  PtySession session;
};

TEST_F(MainMenu, OpeningScreenGlyphsAndColours) {
  EXPECT_TRUE(session.alternateScreen());
  EXPECT_TRUE(session.waitForTextAt(5, 20, "QUELLMARK"));
  EXPECT_TRUE(session.waitForTextAt(6, 36, "v. 3.20"));
  // The light shade backdrop, light grey on black.
  EXPECT_EQ(session.cell(0, 0).glyph, U'\u2591');
  EXPECT_EQ(session.cell(24, 79).glyph, U'\u2591');
  expectColours(session, 0, 0, kLightGrey, kBlack);
  expectColours(session, 24, 79, kLightGrey, kBlack);
  // The notice window: double frame in light grey on black, interior black
  // on light grey.
  EXPECT_EQ(session.cell(1, 9).glyph, U'\u2554');
  EXPECT_EQ(session.cell(1, 70).glyph, U'\u2557');
  EXPECT_EQ(session.cell(23, 9).glyph, U'\u255A');
  EXPECT_EQ(session.cell(23, 70).glyph, U'\u255D');
  EXPECT_EQ(session.cell(1, 10).glyph, U'\u2550');
  EXPECT_EQ(session.cell(2, 9).glyph, U'\u2551');
  expectColours(session, 1, 9, kLightGrey, kBlack);
  expectColours(session, 2, 10, kBlack, kLightGrey);
  expectColours(session, 22, 34, kBlack, kLightGrey);
  // The title window, yellow on blue, and its black shadow.
  EXPECT_EQ(session.cell(3, 17).glyph, U'\u2554');
  expectColours(session, 3, 17, kYellow, kBlue);
  expectColours(session, 5, 20, kYellow, kBlue);
  expectColours(session, 4, 65, kBlack, kBlack);
  expectColours(session, 11, 19, kBlack, kBlack);
  // The window layer parks the cursor off the page: none shows.
  EXPECT_FALSE(session.cursor().visible);
}

TEST_F(MainMenu, KeysMoveTheHighlightAndEscapeLeaves) {
  pressAnyKeyForTheMenu();
  EXPECT_TRUE(session.contains("M E N U"));
  EXPECT_TRUE(session.contains("Press: <ESC> to EXIT PROGRAM"));
  expectHighlightOnRow(10);

  session.send("\x1b[B");  // Down, as xterm sends it in normal mode
  ASSERT_TRUE(session.waitFor([&] { return session.cell(12, 27).background == kBrown; }));
  expectHighlightOnRow(12);
  session.send("\x1bOA");  // Up, in application mode
  ASSERT_TRUE(session.waitFor([&] { return session.cell(10, 27).background == kBrown; }));
  expectHighlightOnRow(10);
  session.send("3");
  ASSERT_TRUE(session.waitFor([&] { return session.cell(14, 27).background == kBrown; }));
  expectHighlightOnRow(14);
  session.send("\x1b[A\x1b[1;5A");  // Up twice, once with Ctrl
  ASSERT_TRUE(session.waitFor([&] { return session.cell(10, 27).background == kBrown; }));
  expectHighlightOnRow(10);

  session.send("\x1b");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value()) << session.screenText();
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(session.errorOutput(), "");
  // The terminal as it was: cooked, echoing, normal screen, cursor shown.
  const termios modes = session.modesNow();
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(sameModes(modes, session.modesAtStart()));
  EXPECT_FALSE(session.alternateScreen());
  EXPECT_TRUE(session.cursor().visible);
  expectColours(session, 0, 0, kDefaultColour, kDefaultColour);
}

// Leaving the alternate screen gives the terminal its own screen back: the
// cleared page the program ends on is not drawn where no one would see it,
// which over a serial line of 9600 baud would hold the shell back for
// seconds.
TEST_F(MainMenu, EscapeLeavesWithAFewBytes) {
  pressAnyKeyForTheMenu();
  const std::size_t written = session.output().size();
  session.send("\x1b");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value()) << session.screenText();
  EXPECT_EQ(exit->code, 0);
  const std::size_t bytes = session.output().size() - written;
  std::printf("measured: Escape at the main menu writes %zu bytes\n", bytes);
  EXPECT_LT(bytes, 300u);
  EXPECT_FALSE(session.alternateScreen());
  EXPECT_FALSE(session.contains("QUELLMARK")) << session.screenText();
  EXPECT_TRUE(session.cursor().visible);
}

// Waiting is blocking: no timer wakes the program, nothing is redrawn. A
// poll of even a few times a second would leave a processor for each.
TEST_F(MainMenu, ASecondIdleWakesItNeverAndWritesNothing) {
  pressAnyKeyForTheMenu();
  const std::size_t written = session.output().size();
  const auto cpuBefore = session.cpuTime();
  const double switchesBefore = contextSwitches(session.pid());
  EXPECT_FALSE(session.waitFor([] { return false; }, 1s));
  const double switches = contextSwitches(session.pid()) - switchesBefore;
  const auto cpu = session.cpuTime() - cpuBefore;
  const std::size_t bytes = session.output().size() - written;
  std::printf(
      "measured: 1 s idle at the main menu: %.0f context switches, %.2f ms of processor "
      "time, %zu bytes\n",
      switches, cpu.count() / 1000.0, bytes);
  EXPECT_LE(switches, 1);
  EXPECT_LE(cpu, 20ms);
  EXPECT_EQ(bytes, 0u);
  EXPECT_FALSE(session.waitForExit(0ms).has_value());
}

}  // namespace
}  // namespace quellmark::e2e
