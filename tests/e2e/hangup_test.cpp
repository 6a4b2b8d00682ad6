// When the terminal goes away, or standard input ends, while the program
// waits for a key, it ends at once; it never spins on a dead terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kGoneMessage = "quellmark: the terminal has gone away\n";

struct Loss {
  const char* name;
  Options options;
  Waiting place;
  // How the program ends: by the SIGHUP the kernel sends with the hang-up,
  // even where the read sees the terminal gone before the signal arrives,
  // else with status 3.
  bool endsByHangUp;
};

void PrintTo(const Loss& loss, std::ostream* out) {
  *out << loss.name;
}

Options ignoringHangUps() {
  Options options;
  options.ignoredSignals = {SIGHUP};
  return options;
}

Options inputOnItsOwnTerminal() {
  Options options;
  options.stdinOnOtherTerminal = true;
  return options;
}

class TerminalLost : public ::testing::TestWithParam<Loss> {
 protected:
  // Takes the terminal away, or only the input's.
  void loseTerminal(PtySession& session) {
    if (GetParam().options.stdinOnOtherTerminal) {
      session.closeInput();
    } else {
      session.hangUp();
    }
  }

  void expectEndedByTheLoss(const ExitStatus& exit, const PtySession& session) {
    if (GetParam().endsByHangUp) {
      EXPECT_EQ(exit.signal, SIGHUP) << "status " << exit.code << ", " << session.errorOutput();
      return;
    }
    EXPECT_EQ(exit.code, 3) << "signal " << exit.signal;
    EXPECT_EQ(session.errorOutput(), kGoneMessage);
  }
};

TEST_P(TerminalLost, EndsWithinASecondWithoutSpinning) {
  Options options = GetParam().options;
  // The sanitizers' leak check at exit would be counted as the program's
  // time; the other test of the table has it.
  options.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  PtySession session(options);
  ASSERT_TRUE(reach(session, GetParam().place));
  const auto cpuBefore = session.cpuTime();
  const auto lost = Clock::now();
  loseTerminal(session);
  const auto exit = session.waitForExit(1s);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - lost);
  ASSERT_TRUE(exit.has_value()) << "still running a second later";
  const auto cpu = session.cpuTime() - cpuBefore;
  std::printf("measured: %s: ended %.1f ms after, %.1f ms of processor time\n", GetParam().name,
              took.count() / 1000.0, cpu.count() / 1000.0);
  EXPECT_LE(cpu, 50ms);
  expectEndedByTheLoss(*exit, session);
}

TEST_P(TerminalLost, SaysSoAndLeavesNothingBehind) {
  PtySession session(GetParam().options);
  ASSERT_TRUE(reach(session, GetParam().place));
  loseTerminal(session);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  expectEndedByTheLoss(*exit, session);
  // Where only the input ended, the screen is still there: given back.
  if (GetParam().options.stdinOnOtherTerminal) {
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursor().visible);
  }
}

INSTANTIATE_TEST_SUITE_P(
    E2e, TerminalLost,
    ::testing::Values(
        Loss{"HangUpAtTheMainMenu", {}, Waiting::kMainMenu, true},
        Loss{"HangUpInANumberEntry", {}, Waiting::kNumberEntry, true},
        Loss{"HangUpIgnoredAtTheMainMenu", ignoringHangUps(), Waiting::kMainMenu, false},
        Loss{"HangUpIgnoredInTheForm", ignoringHangUps(), Waiting::kWorksheetForm, false},
        Loss{"InputEndsAtTheOpeningScreen", inputOnItsOwnTerminal(), Waiting::kOpeningScreen,
             false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Started with hang-ups ignored, as by nohup, it keeps them ignored.
TEST(HangUpIgnored, TheSignalAloneDoesNotStopIt) {
  PtySession session(ignoringHangUps());
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.sendSignal(SIGHUP);
  EXPECT_FALSE(session.waitForExit(200ms).has_value());
  session.send("\x1b");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0) << "signal " << exit->signal;
}

}  // namespace
}  // namespace quellmark::e2e
