// Output that does not go out stops nothing: a signal that asks the program
// to stop ends it while the terminal takes no output (its reader paused, or
// Ctrl-S), and a terminal left non-blocking loses no byte.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "given_back.h"
#include "harness/pty/pty_session.h"
#include "screen_snapshot.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

constexpr int kBrown = 6;

// While nobody reads, full redraws, many times what the pty holds: the
// program's output backs up.
void redrawManyTimesUnread(PtySession& session) {
  for (int redraw = 0; redraw < 40; ++redraw) {
    session.sendSignal(SIGWINCH);
    std::this_thread::sleep_for(5ms);
  }
  std::this_thread::sleep_for(200ms);
}

class StopWhileOutputBlocked : public ::testing::TestWithParam<int> {};

TEST_P(StopWhileOutputBlocked, EndsItAndGivesBackTheModes) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  redrawManyTimesUnread(session);
  session.sendSignal(GetParam());
  const auto exit = session.waitForExitUnread();
  ASSERT_TRUE(exit.has_value()) << "still running, its output blocked";
  EXPECT_EQ(exit->signal, GetParam()) << "status " << exit->code;
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
}

INSTANTIATE_TEST_SUITE_P(E2e, StopWhileOutputBlocked, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& testCase) { return sigabbrev_np(testCase.param); });

// Tens of thousands of resizes while blocked lose no later signal.
TEST(StopWhileOutputBlocked, AfterAFloodOfResizes) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  redrawManyTimesUnread(session);
  for (int resize = 0; resize < 70'000; ++resize) session.sendSignal(SIGWINCH);
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExitUnread();
  ASSERT_TRUE(exit.has_value()) << "the stop signal was lost";
  EXPECT_EQ(exit->signal, SIGTERM);
}

// Ctrl-S holds the output back; the stop signal ends the program and the
// terminal's output is let go again for the last words, so everything is
// given back.
TEST(StopWhileOutputBlocked, ByCtrlSTheTerminalIsGivenBackWhole) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send("\x13");
  session.settle(100ms);
  session.sendSignal(SIGWINCH);  // a redraw that cannot go out
  session.settle(200ms);
  session.sendSignal(SIGTERM);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value()) << "still running, its output held back";
  EXPECT_EQ(exit->signal, SIGTERM);
  expectTerminalGivenBack(session);
}

TEST(NonBlockingTerminal, EveryByteOfEveryFrameArrives) {
  Options options;
  options.nonBlockingTerminal = true;
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  const Snapshot before = snapshot(session);
  redrawManyTimesUnread(session);
  session.settle();
  EXPECT_EQ(differences(before, snapshot(session)), "");

  session.send("\x1b[B");
  ASSERT_TRUE(session.waitFor([&] { return session.cell(12, 27).background == kBrown; }));
  session.settle();
  EXPECT_NE(session.cell(10, 27).background, kBrown) << "two items highlighted";
  session.send("\x1b");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0);
  expectTerminalGivenBack(session);
}

}  // namespace
}  // namespace quellmark::e2e
