// The linear mode's ends, each within a second: a signal that asks it to
// stop while nobody reads its output pipe, and standard input closed. These
// time the program, so they run alone.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {
namespace {

using namespace std::chrono_literals;
using harness::Options;
using harness::PtySession;

constexpr auto kWithinASecond = 1000ms;

class StopWithTheOutputPipeFull : public ::testing::TestWithParam<int> {};

// The signal has to find the program held in a write, so the test gives it far more output than
// the pipe takes and reads none of it.
TEST_P(StopWithTheOutputPipeFull, EndsByTheSignal) {
  Options options;
  options.arguments = {"--linear"};
  // Each /again tells the whole page: many times what a pipe holds.
  std::string typed;
  for (int again = 0; again < 2000; ++again) typed += "/again\n";
  options.stdinText = typed;
  options.stdoutIsTerminal = false;
  PtySession session(options);
  // Time for the output to back up; a signal sent at once could arrive before the pipe is full and
  // the test would pass without trying the blocked case.
  std::this_thread::sleep_for(300ms);
  session.sendSignal(GetParam());
  const auto exit = session.waitForExitUnread(kWithinASecond);
  ASSERT_TRUE(exit.has_value()) << "still running, its output pipe full";
  // Death by the signal itself is wanted: an ordinary exit, whatever its status, fails here.
  EXPECT_EQ(exit->signal, GetParam()) << "status " << exit->code;
}

INSTANTIATE_TEST_SUITE_P(Linear, StopWithTheOutputPipeFull,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& testCase) {
                           return std::string(sigabbrev_np(testCase.param));
                         });

TEST(LinearEnds, StandardInputClosedEndsWithOneLine) {
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these out in the order added. Descriptor 0 is closed and nothing is put in
  // its place, so the program starts without any standard input, not with an empty one.
  posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, errors[0]);
  std::string program = harness::kQuellmark;
  std::string linear = "--linear";
  char* argv[] = {program.data(), linear.data(), nullptr};
  char* envp[] = {nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or the read loop below would never see the end of
  // the pipe.
  close(errors[1]);
  const auto deadline = std::chrono::steady_clock::now() + kWithinASecond;
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the child runs, so the loop can watch the deadline instead
  // of blocking.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, so that no zombie outlives the test.
      waitpid(pid, &status, 0);
      FAIL() << "still running with standard input closed";
    }
    std::this_thread::sleep_for(10ms);
  }
  std::string said;
  char buffer[256];
  for (ssize_t count; (count = read(errors[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, count);
  close(errors[0]);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(said, "quellmark: standard input is closed\n");
}

}  // namespace
}  // namespace quellmark::e2e
