// What the file system says of a path: a folder through its links, and the
// path resolved, or why it cannot be.
#include "system/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "harness/folder/folder.h"

namespace quellmark {
namespace {

namespace fs = std::filesystem;

class FileSystem : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(root_ + "/folder");
    std::ofstream(root_ + "/file") << "x";
    fs::create_directory_symlink(root_ + "/folder", root_ + "/to-folder");
    fs::create_symlink(root_ + "/file", root_ + "/to-file");
  }
  // By its resolved path, so that a temporary folder behind a link compares.
  harness::Folder folder_;
  const std::string& root_ = folder_.path();
};

TEST_F(FileSystem, AFolderIsOneThroughItsLinksAndNothingElseIs) {
  EXPECT_TRUE(isFolder(root_ + "/folder"));
  EXPECT_TRUE(isFolder(root_ + "/to-folder"));
  EXPECT_FALSE(isFolder(root_ + "/file"));
  EXPECT_FALSE(isFolder(root_ + "/to-file"));
  EXPECT_FALSE(isFolder(root_ + "/missing"));
  EXPECT_FALSE(isFolder(""));
}

TEST(TrailingSlashes, GoButTheRootsOwnStays) {
  EXPECT_EQ(withoutTrailingSlashes("/home/clerk//"), "/home/clerk");
  EXPECT_EQ(withoutTrailingSlashes("/home/clerk"), "/home/clerk");
  EXPECT_EQ(withoutTrailingSlashes("///"), "/");
  EXPECT_EQ(withoutTrailingSlashes(""), "");
}

TEST_F(FileSystem, ARealPathHasNoLinksDotsOrDoubleSlashes) {
  EXPECT_EQ(realPath(root_ + "/to-folder/.././/to-file"), root_ + "/file");
  EXPECT_EQ(realPath(root_ + "/to-folder/"), root_ + "/folder");
}

TEST_F(FileSystem, ARealPathOfWhatIsNotThereIsNoneAndSaysWhy) {
  errno = 0;
  EXPECT_EQ(realPath(root_ + "/missing"), std::nullopt);
  EXPECT_EQ(errno, ENOENT);
  errno = 0;
  EXPECT_EQ(realPath(root_ + "/file/below"), std::nullopt);
  EXPECT_EQ(errno, ENOTDIR);
}

}  // namespace
}  // namespace quellmark
