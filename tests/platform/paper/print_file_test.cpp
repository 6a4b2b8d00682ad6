// The printout's file: where it may go, the name it takes without ever
// overwriting a file, mode 0600, and a file always whole, even when a write
// fails.
#include "paper/print_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "harness/folder/folder.h"
#include "paper_support.h"

namespace quellmark {
namespace {

using harness::Folder;
using paper_test::contentsOf;

constexpr std::time_t kWinterEvening = 1798045923;  // 2026-12-23 17:12:03 UTC

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// when this returns. A file already there is emptied first.
void makeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// The default name is made from local time, so tests that expect an exact name need a fixed time
// zone.
class UtcTime : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ, which not every local time function does by itself.
    tzset();
  }
};

TEST_F(UtcTime, DefaultNameIsTheLocalTimeOfTheFirstPrint) {
  EXPECT_EQ(defaultPrintName(kWinterEvening), "quellmark-2026-12-23-171203.pdf");
  EXPECT_EQ(defaultPrintName(0), "quellmark-1970-01-01-000000.pdf");
}

// Number 1 leaves the name as it is. Other numbers go before the last dot, so "case.12.pdf"
// becomes "case.12-3.pdf"; with no dot, or only a leading one, the number goes at the end.
TEST(PrintFileNames, NumberGoesBeforeTheExtension) {
  EXPECT_EQ(numberedName("caption.pdf", 1), "caption.pdf");
  EXPECT_EQ(numberedName("caption.pdf", 2), "caption-2.pdf");
  EXPECT_EQ(numberedName("case.12.pdf", 3), "case.12-3.pdf");
  EXPECT_EQ(numberedName("printout", 2), "printout-2");
  EXPECT_EQ(numberedName(".printout", 2), ".printout-2");
}

// A target without a name means a folder was given and the name is chosen at the first write. A
// file that exists is still a good target, since the write numbers its way past it.
TEST(PrintTargets, AFolderOrAFileInAnExistingFolder) {
  Folder folder;
  makeFile(folder / "there.pdf", "kept");
  mkdir((folder / "sub").c_str(), 0700);
  struct Case {
    std::optional<std::string> path;
    std::string folder;  // the target's, or empty when refused
    std::optional<std::string> name;
    std::string whyNot;
  };
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // No path at all means the current folder, while an empty path is refused. "sub/../there.pdf"
  // comes back with its folder resolved, and a file used as a folder counts as a folder that does
  // not exist.
  const std::vector<Case> cases{
      {std::nullopt, here, std::nullopt, ""},
      {folder.path(), folder.path(), std::nullopt, ""},
      {folder / "sub/", folder / "sub", std::nullopt, ""},
      {folder / "new.pdf", folder.path(), "new.pdf", ""},
      {folder / "sub/../there.pdf", folder.path(), "there.pdf", ""},
      {folder / "there.pdf", folder.path(), "there.pdf", ""},
      {folder / "missing/", "", std::nullopt, "no such folder"},
      {folder / "missing/new.pdf", "", std::nullopt, "its folder does not exist"},
      {folder / "there.pdf/new.pdf", "", std::nullopt, "its folder does not exist"},
      {std::string(), "", std::nullopt, "the path is empty"},
  };
  for (const Case& c : cases) {
    const PrintTargetOrWhyNot got = printTargetFor(c.path);
    const std::string shown = c.path.value_or("(none)");
    if (c.folder.empty()) {
      EXPECT_FALSE(got.target.has_value()) << shown;
      EXPECT_EQ(got.whyNot, c.whyNot) << shown;
    } else {
      // Ends the test when there is no target, as the lines after it read through the optional.
      ASSERT_TRUE(got.target.has_value()) << shown << ": " << got.whyNot;
      EXPECT_EQ(got.target->folder, c.folder) << shown;
      EXPECT_EQ(got.target->name, c.name) << shown;
    }
  }
}

// The plain name and number 2 are taken, so the first free one is number 3. The name is settled by
// the first write that succeeds: the second, a minute later, replaces the content and keeps the
// name.
TEST_F(UtcTime, FirstWriteTakesAFreeNameAndLeavesTheOthersAlone) {
  Folder folder;
  makeFile(folder / "quellmark-2026-12-23-171203.pdf", "someone's");
  makeFile(folder / "quellmark-2026-12-23-171203-2.pdf", "another's");
  PrintFile file(PrintTarget{folder.path(), std::nullopt});
  ASSERT_EQ(file.write("first", kWinterEvening), std::nullopt);
  ASSERT_EQ(file.path(), folder / "quellmark-2026-12-23-171203-3.pdf");
  // A later print keeps the name, whatever the time.
  ASSERT_EQ(file.write("first and second", kWinterEvening + 60), std::nullopt);
  EXPECT_EQ(file.path(), folder / "quellmark-2026-12-23-171203-3.pdf");
  EXPECT_EQ(contentsOf(*file.path()), "first and second");
  EXPECT_EQ(contentsOf(folder / "quellmark-2026-12-23-171203.pdf"), "someone's");
  EXPECT_EQ(contentsOf(folder / "quellmark-2026-12-23-171203-2.pdf"), "another's");
  // The two files made above and the printout.
  EXPECT_EQ(folder.names().size(), 3u) << "no temporary file is left";
}

TEST(PrintFile, NamedFileIsNumberedWhenItExistsAndHoldsMode0600) {
  Folder folder;
  makeFile(folder / "caption.pdf", "kept");
  const mode_t before = umask(0);  // the mode must not rest on the umask
  PrintFile file(PrintTarget{folder.path(), "caption.pdf"});
  const auto whyNot = file.write("printed", 0);
  // Put back before the first check that can leave the test, since the umask belongs to the whole
  // process.
  umask(before);
  ASSERT_EQ(whyNot, std::nullopt);
  EXPECT_EQ(file.path(), folder / "caption-2.pdf");
  struct stat status {};
  ASSERT_EQ(stat(file.path()->c_str(), &status), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits, so a stray one
  // of those would fail the check too.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(contentsOf(folder / "caption.pdf"), "kept");
}

TEST(PrintFile, FailedWriteKeepsWhatTheFileHeld) {
  Folder folder;
  PrintFile file(PrintTarget{folder.path(), "printout.pdf"});
  ASSERT_EQ(file.write("first", 0), std::nullopt);
  // A file size limit fails the write as a full disk would.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered, to 10 bytes against the 100 written. The hard limit stays, so
  // the old soft limit can be set again afterwards.
  const rlimit small{10, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const auto whyNot = file.write(std::string(100, 'x'), 0);
  // The limit and the signal are put back before any check, or later writes in this process would
  // fail as well.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(whyNot.has_value());
  EXPECT_EQ(*whyNot, "File too large writing " + (folder / "printout.pdf"));
  EXPECT_EQ(contentsOf(folder / "printout.pdf"), "first");
  // The printout is the only name left, so the failed write cleared away whatever it had begun.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"printout.pdf"});
}

// Started from a shell that leaves SIGXFSZ at its default, which ends the
// process: the write past the limit fails, and the process lives on with
// its signal as it was. In a child of the test, which the signal would end.
[[noreturn]] void writePastALimitAtTheSignalsDefault(const std::string& folder) {
  // Set outright, because a signal ignored by the parent stays ignored in a child and would hide
  // the case under test.
  std::signal(SIGXFSZ, SIG_DFL);
  const rlimit small{10, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &small);
  PrintFile file(PrintTarget{folder, "printout.pdf"});
  const auto whyNot = file.write(std::string(100, 'x'), 0);
  struct sigaction after {};
  // With no new action given, this only reads the one in force.
  sigaction(SIGXFSZ, nullptr, &after);
  const bool failed = whyNot == "File too large writing " + folder + "/printout.pdf";
  // The parent sees nothing but the exit status, so 0 stands for both: the write failed with the
  // right words, and the signal is back at its default.
  std::exit(failed && after.sa_handler == SIG_DFL ? 0 : 1);
}

// EXPECT_EXIT runs the call in a child process, so the limit and the signal change nothing here.
// std::exit destroys no local objects, so the empty folder shows that the write itself left
// nothing behind.
TEST(PrintFile, AFileSizeLimitWithItsSignalAtTheDefaultFailsTheWriteAndEndsNothing) {
  Folder folder;
  EXPECT_EXIT(writePastALimitAtTheSignalsDefault(folder.path()), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(folder.names().empty());
}

// The folder exists when the PrintFile is made and is gone by the write. path() stays empty
// because no write has succeeded, and the reason names the folder, as no file was ever made.
TEST(PrintFile, FailedFirstWriteMakesNoFile) {
  Folder folder;
  const std::string gone = folder / "gone";
  mkdir(gone.c_str(), 0700);
  PrintFile file(PrintTarget{gone, std::nullopt});
  rmdir(gone.c_str());
  const auto whyNot = file.write("printed", 0);
  ASSERT_TRUE(whyNot.has_value());
  EXPECT_EQ(*whyNot, "No such file or directory in " + gone);
  EXPECT_EQ(file.path(), std::nullopt);
  EXPECT_TRUE(folder.names().empty());
}

// Linux's file systems take names of up to 255 bytes.
TEST(PrintTargets, ANameLongerThanTheFileSystemTakesIsRefused) {
  Folder folder;
  const PrintTargetOrWhyNot longest = printTargetFor(folder / std::string(255, 'x'));
  EXPECT_TRUE(longest.target.has_value()) << longest.whyNot;
  // One byte past the longest name is refused when the target is chosen, before anything is
  // printed.
  const PrintTargetOrWhyNot tooLong = printTargetFor(folder / std::string(256, 'x'));
  EXPECT_FALSE(tooLong.target.has_value());
  EXPECT_EQ(tooLong.whyNot, "the name is longer than its file system takes (255 bytes)");
}

// The rename puts a different file at the same path, so the name alone cannot tell whose it is.
// lostName() speaks of the latest write only: it is set by the one that had to move and empty
// again after the next.
TEST(PrintFile, AFilePutAtItsNameIsLeftAloneAndANewNameTaken) {
  Folder folder;
  PrintFile file(PrintTarget{folder.path(), "caption.pdf"});
  ASSERT_EQ(file.write("first", 0), std::nullopt);
  EXPECT_EQ(file.lostName(), std::nullopt);
  // Another file moved over the printout's name, as another program might.
  makeFile(folder / "other", "someone else's");
  ASSERT_EQ(rename((folder / "other").c_str(), (folder / "caption.pdf").c_str()), 0);
  ASSERT_EQ(file.write("first and second", 0), std::nullopt);
  EXPECT_EQ(file.lostName(), folder / "caption.pdf");
  EXPECT_EQ(file.path(), folder / "caption-2.pdf");
  EXPECT_EQ(contentsOf(folder / "caption.pdf"), "someone else's");
  EXPECT_EQ(contentsOf(folder / "caption-2.pdf"), "first and second");
  // The new file is its own from then on.
  ASSERT_EQ(file.write("three prints", 0), std::nullopt);
  EXPECT_EQ(file.lostName(), std::nullopt);
  EXPECT_EQ(file.path(), folder / "caption-2.pdf");
  EXPECT_EQ(contentsOf(folder / "caption-2.pdf"), "three prints");
}

// A free name is simply taken again, without a number, unlike one that another file holds. Nothing
// of the first print is needed from disk, as each write is given the whole content.
TEST(PrintFile, ARemovedPrintoutIsMadeAgainAtItsName) {
  Folder folder;
  PrintFile file(PrintTarget{folder.path(), "caption.pdf"});
  ASSERT_EQ(file.write("first", 0), std::nullopt);
  ASSERT_EQ(unlink((folder / "caption.pdf").c_str()), 0);
  ASSERT_EQ(file.write("first and second", 0), std::nullopt);
  EXPECT_EQ(file.path(), folder / "caption.pdf");
  EXPECT_EQ(contentsOf(folder / "caption.pdf"), "first and second");
}

// With the plain name and the numbers 2 to 1000 all taken, the name gets random characters in
// place of a number.
TEST(PrintFile, WhenEveryNumberedNameIsTakenOneNoOneForesawIsUsed) {
  Folder folder;
  makeFile(folder / "caption.pdf", "taken");
  for (int n = 2; n <= 1000; ++n) makeFile(folder / numberedName("caption.pdf", n), "taken");
  PrintFile file(PrintTarget{folder.path(), "caption.pdf"});
  ASSERT_EQ(file.write("printed", 0), std::nullopt);
  // The 1 skips the slash between folder and name. The length checked below is 8 for "caption-", 6
  // random characters and 4 for ".pdf", 18 in all.
  const std::string name = file.path()->substr(folder.path().size() + 1);
  // caption-XXXXXX.pdf, six characters of mkstemp's.
  EXPECT_TRUE(name.starts_with("caption-") && name.ends_with(".pdf") && name.size() == 18) << name;
  EXPECT_EQ(contentsOf(*file.path()), "printed");
  // The 1000 files made above and the printout.
  EXPECT_EQ(folder.names().size(), 1001u);
  struct stat status {};
  ASSERT_EQ(stat(file.path()->c_str(), &status), 0);
  // A name found this way gives the file the same mode as a numbered one.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace quellmark
