// "~" for the home folder in a printout's path, and only where the path is
// truly beneath a home that can stand for something.
#include "paper/home_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "harness/folder/folder.h"

namespace quellmark {
namespace {

TEST(HomeShortened, OnlyBeneathAnAbsoluteHomeOtherThanTheRoot) {
  struct Case {
    const char* path;
    const char* home;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/clerk/Documents/a.pdf", "/home/clerk", "~/Documents/a.pdf"},
      {"/home/clerk/a.pdf", "/home/clerk/", "~/a.pdf"},
      {"/home/clerk/a.pdf", "/home/clerk//", "~/a.pdf"},
      // HOME unset, the root, or no absolute path: the path as it is.
      {"/home/clerk/a.pdf", "", "/home/clerk/a.pdf"},
      {"/home/clerk/a.pdf", "/", "/home/clerk/a.pdf"},
      {"/home/clerk/a.pdf", "//", "/home/clerk/a.pdf"},
      {"/home/clerk/a.pdf", "home/clerk", "/home/clerk/a.pdf"},
      // Outside the home, though it begins with the same letters.
      {"/home/clerk2/a.pdf", "/home/clerk", "/home/clerk2/a.pdf"},
      {"/tmp/a.pdf", "/home/clerk", "/tmp/a.pdf"},
      {"/home/clerk", "/home/clerk", "/home/clerk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(homeShortened(c.path, c.home), c.shown) << c.path << " in " << c.home;
  }
}

// The printout's folder is a real path; a home reached through a link is
// still its home.
TEST(HomeShortened, AHomeThroughALink) {
  const harness::Folder folder;
  const std::string& scratch = folder.path();
  std::filesystem::create_directory(scratch + "/real");
  std::filesystem::create_directory_symlink(scratch + "/real", scratch + "/home");
  EXPECT_EQ(homeShortened(scratch + "/real/a.pdf", scratch + "/home"), "~/a.pdf");
  EXPECT_EQ(homeShortened(scratch + "/real/a.pdf", scratch + "/gone"), scratch + "/real/a.pdf");
}

}  // namespace
}  // namespace quellmark
