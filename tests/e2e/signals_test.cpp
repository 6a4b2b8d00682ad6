// A signal that asks the program to stop ends it at once wherever it waits,
// with the terminal given back as it was; the signal still ends the process,
// so the shell sees why.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

#include "given_back.h"
#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string signalName(int signal) {
  if (signal == SIGRTMIN) return "RTMIN";
  if (signal == SIGRTMAX) return "RTMAX";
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

// Every other signal whose default ends the process gives the terminal
// back first and ends it the same way; one place to wait at for each.
class EndedBySignal : public ::testing::TestWithParam<std::tuple<int, Waiting>> {};

TEST_P(EndedBySignal, TheTerminalIsGivenBackFirst) {
  const auto [signal, place] = GetParam();
  PtySession session;
  ASSERT_TRUE(reach(session, place));
  session.sendSignal(signal);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, signal) << "status " << exit->code;
  expectTerminalGivenBack(session);
}

std::vector<std::tuple<int, Waiting>> otherEndingSignals() {
  const int signals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,  SIGXCPU,
                         SIGXFSZ, SIGPWR,  SIGIO,   SIGSYS,  SIGTRAP,   SIGRTMIN, SIGRTMAX};
  std::vector<std::tuple<int, Waiting>> cases;
  for (std::size_t i = 0; i < std::size(signals); ++i) {
    cases.emplace_back(signals[i], everyWaitingPlace()[i % everyWaitingPlace().size()]);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(E2e, EndedBySignal, ::testing::ValuesIn(otherEndingSignals()),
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

// A fault of the program's own (an exception nothing expects): status 70,
// what went wrong on standard error, and the terminal given back.
TEST(InternalError, EndsWithStatus70AndSaysWhatWentWrong) {
  Options options;
  options.program = CRASH_PROBE;
  options.environment = {{"CRASH_SIGNAL", "0"}};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send("\x1b[21~");  // F10
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 70) << "signal " << exit->signal;  // EX_SOFTWARE
  EXPECT_EQ(session.errorOutput(), "quellmark: internal error: the crash key\n");
  expectTerminalGivenBack(session);
}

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
