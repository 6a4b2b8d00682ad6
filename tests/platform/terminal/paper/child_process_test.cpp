// Other programs run to their end: argument vector, input given, outputs
// kept, a process group of their own, killed past their deadline.
#include "terminal/paper/child_process.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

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

TEST(ChildProcess, ArgumentsReachTheProgramAsGiven) {
  const ChildRun run = runChild({"printf", "[%s]", "a b", "'c'", "$(d)"}, {}, 10s, true);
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
  const ChildRun run = runChild({"sleep", "30"}, {}, 100ms, true);
  EXPECT_EQ(run.status, std::nullopt);
  EXPECT_EQ(run.failure, "sleep took too long");
}

}  // namespace
}  // namespace quellmark
