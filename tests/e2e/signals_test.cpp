// A signal that asks the program to stop ends it at once wherever it waits,
// with the terminal given back as it was; the signal still ends the process,
// so the shell sees why.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

#include "pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlockCursor = 1;

// Modes, screen, cursor and colours as before the program.
void expectTerminalGivenBack(const PtySession& session) {
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
  EXPECT_FALSE(session.alternateScreen());
  EXPECT_TRUE(session.cursor().visible);
  EXPECT_EQ(session.cursor().shape, kBlockCursor);
  const CellLook pen = session.pen();
  EXPECT_EQ(pen.foreground, kDefaultColour);
  EXPECT_EQ(pen.background, kDefaultColour);
  EXPECT_FALSE(pen.bold || pen.reverse || pen.blink);
}

std::string signalName(int signal) {
  return sigabbrev_np(signal);
}

class Stopped : public ::testing::TestWithParam<std::tuple<int, Waiting>> {};

TEST_P(Stopped, WithinATenthOfASecondAndTheTerminalAsBefore) {
  const auto [signal, place] = GetParam();
  PtySession session;
  ASSERT_TRUE(reach(session, place));
  const auto sent = Clock::now();
  session.sendSignal(signal);
  const auto exit = session.waitForExit();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent);
  ASSERT_TRUE(exit.has_value());
  std::printf("measured: SIG%s at %s: ended %.1f ms after the signal\n", signalName(signal).c_str(),
              nameOf(place).c_str(), took.count() / 1000.0);
  EXPECT_LT(took, 100ms);
  EXPECT_EQ(exit->signal, signal);
  expectTerminalGivenBack(session);
  EXPECT_EQ(session.errorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(E2e, Stopped,
                         ::testing::Combine(::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                                            ::testing::ValuesIn(everyWaitingPlace())),
                         [](const auto& testCase) {
                           return signalName(std::get<0>(testCase.param)) +
                                  nameOf(std::get<1>(testCase.param));
                         });

// The crash handler gives the terminal back before the signal kills. From
// inside: the program with a key that makes the fault, wherever it waits.
class Crashed : public ::testing::TestWithParam<std::tuple<int, Waiting>> {};

TEST_P(Crashed, TheTerminalIsGivenBackBeforeTheSignalKills) {
  const auto [signal, place] = GetParam();
  Options options;
  options.program = CRASH_PROBE;
  options.environment = {{"CRASH_SIGNAL", std::to_string(signal)}};
  PtySession session(options);
  ASSERT_TRUE(reach(session, place));
  session.send("\x1b[21~");  // F10
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, signal) << "status " << exit->code << "\n" << session.errorOutput();
  expectTerminalGivenBack(session);
}

std::vector<std::tuple<int, Waiting>> crashes() {
  std::vector<std::tuple<int, Waiting>> cases;
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    cases.emplace_back(signal, Waiting::kMainMenu);
  }
  for (Waiting place : everyWaitingPlace()) {
    if (place != Waiting::kMainMenu) cases.emplace_back(SIGSEGV, place);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(E2e, Crashed, ::testing::ValuesIn(crashes()), [](const auto& testCase) {
  return signalName(std::get<0>(testCase.param)) + nameOf(std::get<1>(testCase.param));
});

// The shipped program: the same handler, for a fault signal sent from outside.
class CrashSignalled : public ::testing::TestWithParam<int> {};

TEST_P(CrashSignalled, TheTerminalIsGivenBackFirst) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  session.sendSignal(GetParam());
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, GetParam());
  expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(E2e, CrashSignalled,
                         ::testing::Values(SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
                         [](const auto& testCase) { return signalName(testCase.param); });

TEST(CrashKey, IsNotInTheShippedProgram) {
  std::ifstream file(kQuellmark, std::ios::binary);
  ASSERT_TRUE(file);
  const std::string image{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(image.find("CRASH_SIGNAL"), std::string::npos);
}

TEST(Stopped, ByCtrlC) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  session.send("\x03");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGINT);
  expectTerminalGivenBack(session);
}

TEST(Stopped, ResizeSignalsDoNotStopIt) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  for (int i = 0; i < 3; ++i) session.sendSignal(SIGWINCH);
  session.settle();
  EXPECT_FALSE(session.waitForExit(200ms).has_value());
  session.send("x");
  EXPECT_TRUE(session.waitForText("1 Quick Calculation Screen"));
}

}  // namespace
}  // namespace quellmark::e2e
