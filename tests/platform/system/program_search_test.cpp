// The one PATH search: absolute folders only, in their order, an
// executable file and nothing else; the current folder never, whether the
// PATH names it by an empty entry, by "." or by a relative name.
#include "system/program_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/folder/folder.h"

namespace quellmark {
namespace {

namespace fs = std::filesystem;

// Runs programIn against real files in a temporary folder. SetUp moves the process into "here", so
// a tool placed there would turn up in any lookup that fell back to the current folder. The
// fixture's tests build PATH strings from the absolute names at() gives and compare the whole
// resulting path, or nullopt.
class ProgramSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"first", "second", "here"})
      fs::create_directory(root_ + "/" + folder);
    before_ = fs::current_path();
    fs::current_path(root_ + "/here");
  }
  // The working directory belongs to the whole process, so it is put back for later tests, and
  // before folder_ is destroyed.
  void TearDown() override { fs::current_path(before_); }

  std::string at(const std::string& path) const { return root_ + "/" + path; }
  void makeFile(const std::string& path, fs::perms mode) const {
    std::ofstream(at(path)) << "#!/bin/sh\n";
    // A newly created file gets no execute bit from ofstream, so the mode is set here.
    fs::permissions(at(path), mode);
  }

 private:
  harness::Folder folder_;
  // Bound to folder_, which must stay declared above it.
  const std::string& root_ = folder_.path();
  fs::path before_;
};

TEST_F(ProgramSearch, TheCurrentFolderIsNeverSearched) {
  makeFile("here/tool", fs::perms(0755));
  // "first" and "second" hold no tool here, so a hit could only come from the current folder.
  // Empty entries stand at the start, middle and end.
  const std::vector<std::string> paths{"",
                                       ":",
                                       ".",
                                       "./",
                                       "here",
                                       ":" + at("first"),
                                       at("first") + ":",
                                       at("first") + "::" + at("second"),
                                       ".:" + at("first")};
  for (const std::string& path : paths) {
    EXPECT_EQ(programIn("tool", path.c_str()), std::nullopt) << "PATH=" << path;
  }
}

TEST_F(ProgramSearch, TheFirstAbsoluteFolderWithAnExecutableFileOfTheName) {
  makeFile("here/tool", fs::perms(0755));
  makeFile("second/tool", fs::perms(0755));
  struct Case {
    std::string path;
    std::optional<std::string> found;
  };
  const std::vector<Case> cases{
      {":" + at("second"), at("second/tool")},
      {".:" + at("first") + ":" + at("second") + ":", at("second/tool")},
      {"/nonexistent:" + at("second") + "/", at("second/tool")},
  };
  for (const Case& c : cases) EXPECT_EQ(programIn("tool", c.path.c_str()), c.found) << c.path;
  // Passed over: a file that is not executable, and a folder of the name.
  makeFile("first/tool", fs::perms(0644));
  EXPECT_EQ(programIn("tool", (at("first") + ":" + at("second")).c_str()), at("second/tool"));
  fs::remove(at("first/tool"));
  // A folder normally carries execute bits too, so a check of the mode alone would accept this
  // one.
  fs::create_directory(at("first/tool"));
  EXPECT_EQ(programIn("tool", (at("first") + ":" + at("second")).c_str()), at("second/tool"));
}

TEST_F(ProgramSearch, ANameWithASlashIsNoName) {
  makeFile("here/tool", fs::perms(0755));
  const std::string path = at("here");
  // Joined to the PATH folder, "./tool" would reach the executable just made.
  for (const char* name : {"./tool", "here/tool", "", "/bin/sh"}) {
    EXPECT_EQ(programIn(name, path.c_str()), std::nullopt) << name;
  }
}

TEST(ProgramSearchWithoutPath, TakesTheSystemsDefaultPath) {
  const auto shell = programIn("sh", nullptr);
  // Stops the test before an empty optional is dereferenced.
  ASSERT_TRUE(shell.has_value());
  EXPECT_TRUE(*shell == "/bin/sh" || *shell == "/usr/bin/sh") << *shell;
}

}  // namespace
}  // namespace quellmark
