// The desktop launcher starts only the program no one but the user and root
// can have put beside it: a copy of it in a folder that others can write
// never runs what was planted there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "launcher_copy.h"

namespace quellmark::desktop {
namespace {

namespace fs = std::filesystem;

TEST(LauncherCopy, InAFolderOthersCanWriteStartsNothing) {
  LauncherCopy copy(fs::perms::all);
  EXPECT_EQ(copy.startInWindow(), 1);
  EXPECT_FALSE(copy.plantedRan());
  EXPECT_NE(copy.said().find("can be written by others"), std::string::npos) << copy.said();
}

TEST(LauncherCopy, InAFolderOfTheUsersOwnStartsTheProgramBesideIt) {
  LauncherCopy copy(fs::perms::owner_all);
  EXPECT_EQ(copy.startInWindow(), 0) << copy.said();
  EXPECT_TRUE(copy.plantedRan());
}

}  // namespace
}  // namespace quellmark::desktop
