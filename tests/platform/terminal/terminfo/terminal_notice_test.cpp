// The print key as a terminal sends it reaches the PC's printer and never
// the program; the printer's notice shows over the bottom row for about two
// seconds, drawn by the terminal, and once it is gone costs nothing.
#include <gtest/gtest.h>

#include "harness/pty/pty_session.h"

namespace quellmark {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBottomRow = 24;
constexpr std::string_view kPageRow = "the bottom row of the page";

class PrintNotice : public ::testing::Test {
 protected:
  void start(std::string term = "xterm-256color") {
    Options options;
    options.program = TERMINAL_PROBE;
    options.term = std::move(term);
    session.emplace(options);
    ASSERT_TRUE(session->waitForTextAt(kBottomRow, 0, kPageRow)) << session->screenText();
    session->settle(50ms);
  }

  bool noticeShows(int print) {
    return session->waitForTextAt(kBottomRow, 0, "print " + std::to_string(print) + " taken");
  }

  ::testing::AssertionResult noKeyReachedTheProgram() {
    if (session->rowText(2).starts_with("count: 0 ")) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << session->rowText(0) << "\n" << session->rowText(2);
  }

  std::optional<PtySession> session;
};

TEST_F(PrintNotice, ShowsForAboutTwoSecondsAndTheRowComesBackAsItWas) {
  start();
  const auto sent = Clock::now();
  session->send("\x10");  // Ctrl-P
  ASSERT_TRUE(noticeShows(1)) << session->screenText();
  const CellLook look = session->cell(kBottomRow, 79);
  EXPECT_EQ(look.foreground, 0);
  EXPECT_EQ(look.background, 7) << "black on light grey, the whole row";
  ASSERT_TRUE(session->waitForTextAt(kBottomRow, 0, std::string(kPageRow) + "   ", 6s));
  EXPECT_GE(Clock::now() - sent, 2s);
  EXPECT_EQ(session->cell(kBottomRow, 79).background, 1) << "the page's own look again";
  EXPECT_TRUE(noKeyReachedTheProgram());

  // Gone, it leaves the wait without a time limit: nothing written, no
  // processor time.
  session->settle(50ms);
  const std::size_t bytes = session->output().size();
  const auto cpu = session->cpuTime();
  session->waitFor([] { return false; }, 1s);
  EXPECT_EQ(session->output().size(), bytes);
  EXPECT_LE(session->cpuTime() - cpu, 5ms);
}

TEST_F(PrintNotice, TheTerminalsPrintKeysPlainAndShifted) {
  // The IRIS console's terminfo entry names both: kprt and kPRT.
  start("iris-ansi");
  session->send("\x1b[209q");
  EXPECT_TRUE(noticeShows(1)) << session->screenText();
  session->send("\x1b[210q");
  EXPECT_TRUE(noticeShows(2)) << session->screenText();
  EXPECT_TRUE(noKeyReachedTheProgram());
}

TEST_F(PrintNotice, ThePrintKeyWorksWhileTheTerminalIsTooSmall) {
  start();
  session->resize(20, 70);
  // The request for room, which says the size now and the size needed.
  ASSERT_TRUE(session->waitForText("The window is 70x20;"));
  session->send("\x10");
  session->settle(100ms);
  session->resize(25, 80);
  EXPECT_TRUE(noticeShows(1)) << session->screenText();
  EXPECT_TRUE(noKeyReachedTheProgram());
}

}  // namespace
}  // namespace quellmark
