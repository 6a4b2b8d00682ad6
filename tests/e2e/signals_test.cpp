// A signal or a hang-up ends the program with the terminal given back as it
// was; the signal still ends the process, so the shell sees why.
#include <gtest/gtest.h>

#include <csignal>

#include "pty_session.h"

namespace quellmark::e2e {
namespace {

void expectTerminalGivenBack(const PtySession& session) {
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
  EXPECT_FALSE(session.alternateScreen());
  EXPECT_TRUE(session.cursor().visible);
}

class Stopped : public ::testing::TestWithParam<int> {};

TEST_P(Stopped, BySignalAtTheMainMenu) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(" HIT ANY KEY"));
  session.send("x");
  ASSERT_TRUE(session.waitForText("1 Quick Calculation Screen"));
  session.sendSignal(GetParam());
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, GetParam());
  expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(E2e, Stopped, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

// The crash handler gives the terminal back before the signal kills; a
// signal sent from outside runs the same handler as a real fault.
class Crashed : public ::testing::TestWithParam<int> {};

TEST_P(Crashed, TheTerminalIsGivenBackFirst) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(" HIT ANY KEY"));
  session.sendSignal(GetParam());
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, GetParam());
  expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(E2e, Crashed, ::testing::Values(SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST(Stopped, ByCtrlC) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(" HIT ANY KEY"));
  session.send("\x03");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGINT);
  expectTerminalGivenBack(session);
}

TEST(Stopped, ByAHangUp) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(" HIT ANY KEY"));
  session.hangUp();
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  // The kernel wakes the reader and sends SIGHUP at once; the program ends
  // by whichever it sees first.
  EXPECT_TRUE(exit->signal == SIGHUP || exit->code == 3)
      << "code " << exit->code << " signal " << exit->signal << "\n"
      << session.errorOutput();
}

TEST(Stopped, ResizeSignalsDoNotStopIt) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(" HIT ANY KEY"));
  for (int i = 0; i < 3; ++i) session.sendSignal(SIGWINCH);
  session.settle();
  EXPECT_FALSE(session.waitForExit(200ms).has_value());
  session.send("x");
  EXPECT_TRUE(session.waitForText("1 Quick Calculation Screen"));
}

}  // namespace
}  // namespace quellmark::e2e
