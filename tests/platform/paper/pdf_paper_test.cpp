// The printer's paper at each print: a burst of prints made at once, the
// count of prints asked for and made, a stop that gives up, and a notice
// that keeps its reason within the bottom row.
#include "paper/pdf_paper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "harness/folder/folder.h"
#include "harness/printout/printout.h"
#include "paper_support.h"
#include "text/utf8.h"

namespace quellmark {
namespace {

using paper_test::pageSaying;

// GoogleTest builds a new fixture object for each test, so every test here prints into a Folder
// object of its own.
class PaperFolder : public ::testing::Test {
 protected:
  // Must stay declared before folder_: members are initialised in the order of declaration, and
  // folder_ binds to what this one's path() returns.
  harness::Folder scratch_;
  const std::string& folder_ = scratch_.path();
};

// The counts are of copies, not calls: three copies take the screen numbers 1-3, the next call
// goes on at 4, and asked() and printed() both end at 3 + 1 = 4. The home given is the printout's
// own folder, so the notices say "~/".
TEST_F(PaperFolder, ABurstIsOnePrintOfEachCopyInOrder) {
  PdfPaper paper(PrintTarget{folder_, "caption.pdf"}, PDF_HELPER, folder_);
  const PrintReport burst = paper.print(pageSaying("FIRST"), 3, {});
  EXPECT_TRUE(burst.printed) << burst.notice;
  EXPECT_EQ(burst.notice, "Printed screens 1-3 to ~/caption.pdf");
  const PrintReport one = paper.print(pageSaying("SECOND"), 1, {});
  EXPECT_EQ(one.notice, "Printed screen 4 to ~/caption.pdf");
  EXPECT_EQ(paper.asked(), 4);
  EXPECT_EQ(paper.printed(), 4);
  EXPECT_EQ(paper.lastFailure(), std::nullopt);
  const auto lines = harness::printedLines(*paper.file());
  EXPECT_EQ(lines, (std::vector<std::string>{"FIRST", "FIRST", "FIRST", "SECOND"}));
}

// The name now belongs to a symbolic link. The print neither follows nor replaces it but takes the
// numbered name beside it, while the screen number runs on to 2.
TEST_F(PaperFolder, AFilePutAtThePrintoutsNameSendsTheNextPrintToANewOne) {
  PdfPaper paper(PrintTarget{folder_, "caption.pdf"}, PDF_HELPER, folder_);
  ASSERT_TRUE(paper.print(pageSaying("FIRST"), 1, {}).printed);
  // create_symlink fails on a name that exists, so the printout has to go first.
  std::filesystem::remove(folder_ + "/caption.pdf");
  std::filesystem::create_symlink("/etc/passwd", folder_ + "/caption.pdf");
  const PrintReport moved = paper.print(pageSaying("SECOND"), 1, {});
  EXPECT_EQ(moved.notice, "Printed screen 2 to ~/caption-2.pdf, as caption.pdf is no longer it");
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ + "/caption.pdf"));
  // The new file holds the earlier page as well, so losing the name loses no print.
  EXPECT_EQ(harness::printedLines(folder_ + "/caption-2.pdf"),
            (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST_F(PaperFolder, AFailedHelperIsToldInItsOwnWords) {
  PdfPaper paper(PrintTarget{folder_, "caption.pdf"}, PDF_HELPER);
  // A print that works comes first, so that there is a file the failed one could have spoiled.
  ASSERT_TRUE(paper.print(pageSaying("FIRST"), 1, {}).printed);
  // A fontconfig that knows no font at all.
  const std::string config = folder_ + "/fonts.conf";
  std::FILE* file = std::fopen(config.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("<?xml version=\"1.0\"?><fontconfig></fontconfig>\n", file);
  // Closing writes out the buffered text, which must be in the file before fontconfig reads it.
  std::fclose(file);
  // The helper gets the setting through the environment it inherits. It is unset right after the
  // print, before any check, so that later prints in this process find their fonts.
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const PrintReport failed = paper.print(pageSaying("SECOND"), 1, {});
  unsetenv("FONTCONFIG_FILE");
  EXPECT_FALSE(failed.printed);
  EXPECT_EQ(failed.notice, "Print failed: the font DejaVu Sans Mono is not installed");
  EXPECT_EQ(harness::printedLines(*paper.file()), std::vector<std::string>{"FIRST"});
}

TEST_F(PaperFolder, AStopGivesUpThePrintAndTheFileKeepsTheEarlierOnes) {
  PdfPaper paper(PrintTarget{folder_, "caption.pdf"}, PDF_HELPER);
  ASSERT_TRUE(paper.print(pageSaying("FIRST"), 1, {}).printed);
  int wake[2];
  ASSERT_EQ(pipe(wake), 0);
  // The one byte written is the string's closing zero. It is in the pipe before the print begins,
  // so the wait finds its wake-up at once, and the callback then answers that a stop was asked.
  ASSERT_EQ(write(wake[1], "", 1), 1);
  const PrintReport stopped =
      paper.print(pageSaying("SECOND"), 500, {wake[0], [] { return true; }});
  close(wake[0]);
  close(wake[1]);
  EXPECT_FALSE(stopped.printed);
  EXPECT_EQ(stopped.notice, "Print failed: stopped");
  // A print given up still counts as asked for, with all its copies: 1 + 500 = 501. The count of
  // prints made stays at 1.
  EXPECT_EQ(paper.asked(), 501);
  EXPECT_EQ(paper.printed(), 1);
  EXPECT_EQ(paper.lastFailure(), "stopped");
  EXPECT_EQ(harness::printedLines(*paper.file()), std::vector<std::string>{"FIRST"});
}

// The notice names the printout's folder: beneath the home as "~", else in
// full, and a long one loses its middle while the file's name stays whole.
TEST_F(PaperFolder, ThePrintedNoticeNamesTheFolder) {
  // The home is a folder within the scratch folder, so that the scratch folder itself can serve
  // below as a place outside the home.
  const std::string home = folder_ + "/home";
  const std::string documents = home + "/Documents";
  std::filesystem::create_directories(documents);
  {
    PdfPaper paper(PrintTarget{documents, "case.pdf"}, PDF_HELPER, home);
    EXPECT_EQ(paper.print(pageSaying("FIRST"), 1, {}).notice,
              "Printed screen 1 to ~/Documents/case.pdf");
  }
  {
    // No home, or a printout outside it: the path in full.
    PdfPaper paper(PrintTarget{folder_, "outside.pdf"}, PDF_HELPER, home);
    EXPECT_EQ(paper.print(pageSaying("FIRST"), 1, {}).notice,
              "Printed screen 1 to " + folder_ + "/outside.pdf");
  }
  // Five two-byte characters stand where the cut falls. The literal is split before "court"
  // because a hex escape takes every hex digit after it, and 'c' is one.
  const std::string deep = documents + "/" + std::string(40, 'd') +
                           "/\xc2\xa7\xc2\xa7\xc2\xa7\xc2\xa7\xc2\xa7"
                           "court";
  std::filesystem::create_directories(deep);
  PdfPaper paper(PrintTarget{deep, std::nullopt}, PDF_HELPER, home);
  const PrintReport printed = paper.print(pageSaying("FIRST"), 1, {});
  ASSERT_TRUE(printed.printed) << printed.notice;
  // With no name in the target, the file's name comes from the time of the print, so it can only
  // be read back afterwards.
  const std::string name = paper.file()->substr(paper.file()->rfind('/') + 1);
  // The words before the path take 20 columns, which leaves 80 - 20 - 3 = 57 for the path. Of
  // these 19 go before the gap, "~/Documents/" and seven of the d's, and 38 after it: one two-byte
  // character, "court/" and the 31 of the file's name.
  EXPECT_TRUE(printed.notice.starts_with("Printed screen 1 to ~/Documents/")) << printed.notice;
  // Cut between two characters of two bytes each.
  EXPECT_TRUE(
      printed.notice.ends_with("...\xc2\xa7"
                               "court/" +
                               name))
      << printed.notice;
  EXPECT_NE(printed.notice.find("..."), std::string::npos) << printed.notice;
  EXPECT_EQ(utf8::decoded(printed.notice).size(), 80u) << printed.notice;
}

// A failed print names the folder as a print does, "~" for the home; the
// reason kept for the closing line names it in full.
TEST_F(PaperFolder, AFailedNoticeNamesTheFolderBeneathTheHomeAsAPrintDoes) {
  const std::string home = folder_ + "/home";
  const std::string documents = home + "/Documents";
  std::filesystem::create_directories(documents);
  PdfPaper paper(PrintTarget{documents, std::nullopt}, PDF_HELPER, home);
  // Removed once the paper exists and before its first print, so the failure comes from the print.
  // The folder is still empty, as remove() requires.
  std::filesystem::remove(documents);
  const PrintReport failed = paper.print(pageSaying("FIRST"), 1, {});
  EXPECT_FALSE(failed.printed);
  EXPECT_EQ(failed.notice, "Print failed: No such file or directory in ~/Documents");
  EXPECT_EQ(paper.lastFailure(), "No such file or directory in " + documents);
}

// The words take 43 columns, which leaves 80 - 43 - 3 = 34 for the path: 11 before the gap and 23
// after it, just the length of "/the-court's-own-folder".
TEST_F(PaperFolder, ALongPathLosesItsMiddleInTheNoticeAndTheReasonStays) {
  const std::string deep = folder_ + "/" + std::string(60, 'd') + "/the-court's-own-folder";
  std::filesystem::create_directories(deep);
  PdfPaper paper(PrintTarget{deep, std::nullopt}, PDF_HELPER);
  std::filesystem::remove(deep);
  const PrintReport failed = paper.print(pageSaying("FIRST"), 1, {});
  EXPECT_FALSE(failed.printed);
  EXPECT_EQ(paper.lastFailure(), "No such file or directory in " + deep) << "the whole path kept";
  const std::string start = "Print failed: No such file or directory in /tmp/";
  EXPECT_TRUE(failed.notice.starts_with(start)) << failed.notice;
  EXPECT_TRUE(failed.notice.ends_with("/the-court's-own-folder")) << failed.notice;
  EXPECT_NE(failed.notice.find("..."), std::string::npos) << failed.notice;
  // Counted in characters, as the row is, and not in bytes.
  EXPECT_EQ(utf8::decoded(failed.notice).size(), 80u) << failed.notice;
}

}  // namespace
}  // namespace quellmark
