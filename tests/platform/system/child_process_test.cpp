// Other programs run to their end: argument vector, input given, outputs
// kept, a process group of their own, killed past their deadline.
#include "system/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "system/file_size_limit.h"

namespace quellmark {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, GivesInputAndKeepsOutputsAndStatus) {
  const ChildRun run =
      runChild({"/bin/sh", "-c", "cat; echo '$HOME is not expanded' >&2; exit 3"}, "typed\n", 10s);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, "typed\n");
  EXPECT_EQ(run.errors, "$HOME is not expanded\n");
}

TEST(ChildProcess, AnIgnoredSigchldFromWhoeverStartedUsHidesNoStatus) {
  // Ignored, the kernel reaps children itself and no exit status is left.
  signal(SIGCHLD, SIG_IGN);
  const ChildRun failing = runChild({"/bin/false"}, {}, 5s);
  signal(SIGCHLD, SIG_DFL);
  EXPECT_EQ(failing.status, 1) << failing.failure;
}

TEST(ChildProcess, ArgumentsReachTheProgramAsGiven) {
  const ChildRun run = runChild({"/usr/bin/printf", "[%s]", "a b", "'c'", "$(d)"}, {}, 10s);
  EXPECT_EQ(run.status, 0) << run.failure;
  EXPECT_EQ(run.output, "[a b]['c'][$(d)]");
}

TEST(ChildProcess, RunsInAProcessGroupOfItsOwn) {
  // The fifth field of /proc/PID/stat is the process group.
  const ChildRun run = runChild({"/bin/sh", "-c", "cat /proc/$$/stat; echo $$"}, {}, 10s);
  ASSERT_EQ(run.status, 0) << run.failure;
  std::istringstream fields(run.output);
  std::string pid, name, state, parent, group, shell;
  fields >> pid >> name >> state >> parent >> group;
  fields.ignore(1 << 20, '\n');
  fields >> shell;
  EXPECT_EQ(group, shell);
  EXPECT_NE(group, std::to_string(getpgrp()));
}

TEST(ChildProcess, AProgramThatCannotRunSaysWhy) {
  const ChildRun run = runChild({"/nonexistent/quellmark-pdf"}, {}, 10s);
  EXPECT_EQ(run.status, std::nullopt);
  EXPECT_EQ(run.failure, "cannot run /nonexistent/quellmark-pdf: No such file or directory");
}

TEST(ChildProcess, KilledPastItsDeadline) {
  const ChildRun run = runChild({"/usr/bin/sleep", "30"}, {}, 100ms);
  EXPECT_EQ(run.status, std::nullopt);
  EXPECT_EQ(run.failure, "/usr/bin/sleep took too long");
}

bool isRunning(pid_t pid) {
  // A process that has ended but not been waited for is a zombie, 'Z'.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int at = 0; at < 3 && stat >> field; ++at) {
  }
  return stat && field != "Z";
}

// A pipe to wake the wait with, as the signal watch's is, and whether a
// stop has been asked; asking empties the pipe of its wake-ups.
class StopAsker {
 public:
  StopAsker() { EXPECT_EQ(pipe2(ends_, O_NONBLOCK), 0); }
  ~StopAsker() {
    close(ends_[0]);
    close(ends_[1]);
  }
  StopWatch watch() {
    return {ends_[0], [this] {
              char wakes[16];
              while (read(ends_[0], wakes, sizeof wakes) > 0) {
              }
              return stop_.load();
            }};
  }
  // Wakes the wait after the delay, with a stop or, as a resize would,
  // without one.
  void wakeAfter(std::chrono::milliseconds delay, bool stop) {
    std::this_thread::sleep_for(delay);
    stop_ = stop;
    EXPECT_EQ(write(ends_[1], "", 1), 1);
  }

 private:
  int ends_[2];
  std::atomic<bool> stop_{false};
};

std::chrono::microseconds processorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

TEST(ChildProcess, AWakeWithoutAStopLeavesItRunningAndTheWaitIdle) {
  StopAsker asker;
  ChildOptions options;
  options.deadline = 30s;
  options.stop = asker.watch();
  options.keep = KeptLines{5, 200};
  std::thread wake([&] { asker.wakeAfter(10ms, false); });
  const auto before = processorTime();
  const ChildRun run = runChild({"/bin/sh", "-c", "sleep 0.3; echo done"}, {}, options);
  const auto used = processorTime() - before;
  wake.join();
  EXPECT_EQ(run.status, 0) << run.failure;
  EXPECT_EQ(run.output, "done\n");
  EXPECT_LT(used, 100ms) << "the wait spins";
}

TEST(ChildProcess, AStopEndsItsWholeProcessGroupAtOnce) {
  StopAsker asker;
  ChildOptions options;
  options.deadline = 30s;
  options.stop = asker.watch();
  std::thread ask([&] { asker.wakeAfter(300ms, true); });
  char name[] = "/tmp/quellmark-child-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  // The shell notes its background child's number, then waits as a slow
  // helper would.
  const auto started = std::chrono::steady_clock::now();
  const ChildRun run = runChild(
      {"/bin/sh", "-c", std::string("sleep 30 & echo $! > ") + name + "; wait"}, {}, options);
  const auto took = std::chrono::steady_clock::now() - started;
  ask.join();
  EXPECT_LT(took, 1s);
  EXPECT_EQ(run.status, std::nullopt);
  EXPECT_EQ(run.failure, "/bin/sh was stopped");
  std::ifstream said(name);
  pid_t sleeper = 0;
  said >> sleeper;
  unlink(name);
  ASSERT_TRUE(run.stopped);
  ASSERT_GT(sleeper, 0);
  // Killed with its group: gone, or a zombie for init to take, within moments.
  for (int look = 0; look < 100 && isRunning(sleeper); ++look) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(isRunning(sleeper));
}

TEST(ChildProcess, KeepsAFewShortLinesOfAFloodAndIsNeverBlockedByIt) {
  ChildOptions options;
  options.deadline = 30s;
  options.keep = KeptLines{5, 10};
  // 20 MB on each output, far more than a pipe holds.
  const ChildRun run = runChild({"/bin/sh", "-c",
                                 "yes 'request id is court-laser-7' | head -c 20000000; "
                                 "yes 'a line of lp on its standard error' | head -c 20000000 >&2"},
                                {}, options);
  EXPECT_EQ(run.status, 0) << run.failure;
  const std::string line = "request id\n";
  EXPECT_EQ(run.output, line + line + line + line + line);
  EXPECT_EQ(run.errors, "a line of \na line of \na line of \na line of \na line of \n");
}

TEST(ChildProcess, AFileSizeLimitIsSaidAsSuchAndLimitsOnlyWhatIsWritten) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{4096, limit.rlim_max};
  // The child meets the limit with SIGXFSZ at its default, as a shell leaves
  // it. The input it is given is no file: a limit of the files written does
  // not cut it short.
  setrlimit(RLIMIT_FSIZE, &small);
  const ChildRun killed = runChild({"/bin/sh", "-c", "exec head -c 100000 /dev/zero"}, {}, 10s);
  const ChildRun counted = runChild({"/usr/bin/wc", "-c"}, std::string(100000, 'x'), 10s);
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(killed.status, std::nullopt);
  EXPECT_EQ(killed.failure, kFileSizeLimitReached);
  EXPECT_EQ(counted.status, 0) << counted.failure;
  EXPECT_EQ(counted.output, "100000\n");
}

TEST(ChildProcess, AProgramThatReadsNoneOfItsInputEndsAsItChose) {
  // 1 MB is more than a socket holds: the rest cannot be given.
  const ChildRun run = runChild({"/bin/sh", "-c", "exit 4"}, std::string(1 << 20, 'x'), 10s);
  EXPECT_EQ(run.status, 4) << run.failure;
}

}  // namespace
}  // namespace quellmark
