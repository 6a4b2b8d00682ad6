// The copy of the program another user runs: runnable by nobody wherever the
// checkout sits, and a clear reason when it is not.
#include "harness/pty/other_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/pty/pty_session.h"

namespace quellmark::harness {
namespace {

namespace fs = std::filesystem;

// The inner block ends the copy's life before the last check, so the folder's name is kept outside
// it.
TEST(ProgramForOtherUser, CopiesWhatTheProgramNeedsAndRemovesItAfter) {
  std::string folder;
  {
    const ProgramForOtherUser copy(kQuellmark);
    folder = fs::path(copy.program()).parent_path().string();
    EXPECT_NE(folder, fs::path(kQuellmark).parent_path().string());
    EXPECT_EQ(fs::file_size(copy.program()), fs::file_size(kQuellmark));
    EXPECT_TRUE(fs::exists(folder + "/quellmark-pdf")) << "the program finds its helper beside it";
    EXPECT_TRUE(fs::exists(copy.leakSuppressions()));
    // Other users need to read and enter the folder but must not be able to write to it; the mask
    // leaves just their three bits to compare.
    const auto others = fs::status(folder).permissions() & fs::perms::others_all;
    EXPECT_EQ(others, fs::perms::others_read | fs::perms::others_exec);
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(ProgramForOtherUser, NobodyMayRunTheProgramOrIsToldWhyNot) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can take another user's ids";
  EXPECT_EQ(whyNotRunnableBy(kNobody, kQuellmark), std::nullopt);

  // The process id keeps test runs going on at the same time from sharing the file.
  const fs::path ownersOnly =
      fs::temp_directory_path() / ("quellmark-owners-only-" + std::to_string(getpid()));
  // The temporary stream closes the file at the end of the statement; Linux refuses to run a file
  // still open for writing.
  std::ofstream(ownersOnly) << "#!/bin/sh\n";
  fs::permissions(ownersOnly, fs::perms::owner_all);
  const auto why = whyNotRunnableBy(kNobody, ownersOnly.string());
  // Removed before the checks, since a failing ASSERT would return and leave it behind.
  fs::remove(ownersOnly);
  ASSERT_TRUE(why.has_value());
  EXPECT_NE(why->find("user 65534 cannot run "), std::string::npos) << *why;
  EXPECT_NE(why->find(": Permission denied"), std::string::npos) << *why;
}

}  // namespace
}  // namespace quellmark::harness
