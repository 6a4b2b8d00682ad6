// Ctrl-Z and fg as a user meets them: the program started from an
// interactive shell with job control, stopped at each kind of wait, and
// brought back. The shell gets its terminal; after fg the screen comes back
// whole, the cursor shown, hidden and shaped as before, in the program's
// colours although the prompt leaves others set. The same when the stop
// comes from outside (SIGSTOP), which the program cannot see coming: the
// shell's modes and words are then undone when it goes on.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <string_view>

#include "harness/pty/pty_session.h"
#include "screen_snapshot.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

constexpr std::string_view kPrompt = "jobs-prompt$ ";
// What xterm-256color's rmcup ends with, and the window's title set.
constexpr std::string_view kPopTitles = "\x1b[23;0;0t";
constexpr std::string_view kTitle = "\x1b]2;QUELLMARK 3.20 (Ctrl-P prints the screen)\a";

// bash without its start-up files, its prompt in bold yellow on magenta,
// the colours left set after it.
Options interactiveShell() {
  Options options;
  options.program = "/bin/bash";
  options.arguments = {"--norc", "--noprofile", "-i"};
  options.stderrIsTerminal = true;
  options.environment = {{"PS1", "\\[\\e[1;33;45m\\]" + std::string(kPrompt)}};
  return options;
}

// The prompt on the normal screen, the program stopped or ended.
::testing::AssertionResult atThePrompt(PtySession& session) {
  if (session.waitFor([&] { return !session.alternateScreen() && session.contains(kPrompt); })) {
    session.settle();
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no prompt\n" << session.screenText();
}

class Suspended : public ::testing::TestWithParam<Waiting> {};

TEST_P(Suspended, CtrlZThenFgBringsTheScreenBackAsItWas) {
  PtySession session(interactiveShell());
  ASSERT_TRUE(atThePrompt(session));
  session.send(std::string(kQuellmark) + "\r");
  ASSERT_TRUE(reach(session, GetParam()));
  const Snapshot before = snapshot(session);
  const std::size_t writtenBefore = session.output().size();

  session.send("\x1a");
  ASSERT_TRUE(session.waitForText("Stopped")) << session.screenText();
  ASSERT_TRUE(atThePrompt(session));
  session.send("fg\r");
  session.waitFor([&] { return differences(before, snapshot(session)).empty(); });
  session.settle();
  EXPECT_EQ(differences(before, snapshot(session)), "");
  // Stopped, the terminal had its own title back (xterm's rmcup pops it);
  // going on, the window has the program's again.
  const std::string since = session.output().substr(writtenBefore);
  const std::size_t pop = since.find(kPopTitles);
  ASSERT_NE(pop, std::string::npos) << "the terminal's title not given back";
  EXPECT_NE(since.find(kTitle, pop), std::string::npos) << "the title not set again";

  // Still the program, taking keys where it was.
  ASSERT_TRUE(backToMainMenu(session, GetParam()));
  session.send("\x1b");
  ASSERT_TRUE(atThePrompt(session));
  session.send("echo \"status $?\"; exit\r");
  EXPECT_TRUE(session.waitForText("status 0")) << session.screenText();
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0);
}

// The program the shell runs in the foreground: its only child.
pid_t childOf(pid_t shell) {
  std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) +
                         "/children");
  pid_t child = 0;
  children >> child;
  return child;
}

TEST_P(Suspended, AStopFromOutsideThenFgTakesTheTerminalAgain) {
  PtySession session(interactiveShell());
  ASSERT_TRUE(atThePrompt(session));
  session.send(std::string(kQuellmark) + "\r");
  ASSERT_TRUE(reach(session, GetParam()));
  const Snapshot before = snapshot(session);
  const pid_t program = childOf(session.pid());
  ASSERT_GT(program, 0);

  ASSERT_EQ(kill(program, SIGSTOP), 0);
  ASSERT_TRUE(session.waitForText("Stopped")) << session.screenText();
  ASSERT_TRUE(session.waitForText(kPrompt));
  session.settle();
  session.send("fg\r");
  session.waitFor([&] { return differences(before, snapshot(session)).empty(); });
  session.settle();
  EXPECT_EQ(differences(before, snapshot(session)), "");
  const termios modes = session.modesNow();
  EXPECT_FALSE(modes.c_lflag & ICANON) << "keys one by one again";
  EXPECT_FALSE(modes.c_lflag & ECHO) << "keys unechoed again";

  ASSERT_TRUE(backToMainMenu(session, GetParam()));
  session.send("\x1b");
  ASSERT_TRUE(atThePrompt(session));
  session.send("echo \"status $?\"; exit\r");
  EXPECT_TRUE(session.waitForText("status 0")) << session.screenText();
}

INSTANTIATE_TEST_SUITE_P(E2e, Suspended,
                         ::testing::Values(Waiting::kMainMenu, Waiting::kNumberEntry,
                                           Waiting::kWorksheetForm),
                         [](const auto& testCase) { return nameOf(testCase.param); });

}  // namespace
}  // namespace quellmark::e2e
