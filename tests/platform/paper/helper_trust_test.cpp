// The paper runs only the helper no one but the user and root can have put
// where it is, never a relative name, and takes only a whole PDF from it:
// a planted helper never runs, and a failed print leaves the printout as
// it was.
#include "paper/pdf_paper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "harness/folder/folder.h"
#include "harness/pty/other_user.h"
#include "paper/whole_pdf.h"
#include "paper_support.h"
#include "system/child_process.h"
#include "system/trusted_program.h"

namespace quellmark {
namespace {

using harness::Folder;
using paper_test::contentsOf;
using paper_test::pageSaying;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

// A stand-in helper that leaves a mark when it runs, then makes the PDF
// with the real helper, or what its mode file asks for instead.
void plantHelper(const std::string& path, const std::string& mark) {
  std::ofstream(path) << "#!/bin/sh\n"
                      << "touch '" << mark << "'\n"
                      << "case $(cat '" << path << ".mode' 2>/dev/null) in\n"
                      << "  text) echo 'Printed.' ;;\n"
                      << "  cut) '" << PDF_HELPER << "' | head -c 1000 ;;\n"
                      << "  after) '" << PDF_HELPER << "'; echo more ;;\n"
                      << "  *) exec '" << PDF_HELPER << "' ;;\n"
                      << "esac\n";
  fs::permissions(path, fs::perms(0755));
}

struct Planting {
  const char* name;
  // Makes the folders under the test's own and plants the helper; says
  // where it is.
  std::function<std::string(const Folder&)> plant;
  // Empty: the helper runs and prints; else the reason the print gives,
  // ROOT for the test's folder.
  std::string refusal;
};

void PrintTo(const Planting& planting, std::ostream* out) {
  *out << planting.name;
}

std::string folderWithMode(const Folder& root, const std::string& name, int mode) {
  fs::create_directories(root / name);
  fs::permissions(root / name, fs::perms(mode));
  return root / name;
}

// The stand-in helper planted in the folder, leaving its mark in the root.
std::string plantedIn(const Folder& root, const std::string& folder) {
  plantHelper(folder + "/pdf", root / "ran");
  return folder + "/pdf";
}

class HelperTrust : public ::testing::TestWithParam<Planting> {};

TEST_P(HelperTrust, RunsOnlyAHelperNoOneElseCanHavePut) {
  Folder root;
  Folder prints;
  PdfPaper paper({prints.path(), std::nullopt}, GetParam().plant(root));
  const PrintReport report = paper.print(pageSaying("MAIN MENU"), 1, {});
  std::string refusal = GetParam().refusal;
  if (refusal.empty()) {
    EXPECT_TRUE(report.printed) << report.notice;
    EXPECT_TRUE(fs::exists(root / "ran"));
    return;
  }
  refusal.replace(0, 4, root.path());
  EXPECT_FALSE(report.printed);
  EXPECT_EQ(paper.lastFailure(), "PDF helper refused: " + refusal);
  EXPECT_TRUE(report.notice.starts_with("Print failed: PDF helper refused: ")) << report.notice;
  EXPECT_LE(report.notice.size(), 80u) << report.notice;
  EXPECT_FALSE(fs::exists(root / "ran")) << "the planted helper ran";
  EXPECT_TRUE(fs::is_empty(prints.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Plantings, HelperTrust,
    ::testing::Values(Planting{"InTheUsersOwnFolder",
                               [](const Folder& root) {
                                 return plantedIn(root, folderWithMode(root, "build", 0755));
                               },
                               ""},
                      // As /tmp/qm/build: the sticky /tmp keeps others from replacing qm.
                      Planting{"UnderAStickyFolderOthersCanWrite",
                               [](const Folder& root) {
                                 folderWithMode(root, "shared", 01777);
                                 return plantedIn(root, folderWithMode(root, "shared/qm", 0755));
                               },
                               ""},
                      Planting{"UnderAFolderOthersCanWrite",
                               [](const Folder& root) {
                                 folderWithMode(root, "open", 0777);
                                 return plantedIn(root, folderWithMode(root, "open/build", 0755));
                               },
                               "ROOT/open can be written by others"},
                      Planting{"WritableByOthers",
                               [](const Folder& root) {
                                 const std::string helper = plantedIn(root, root.path());
                                 fs::permissions(helper, fs::perms(0757));
                                 return helper;
                               },
                               "ROOT/pdf can be written by others"},
                      // The link is the user's, but what it leads to is not safe.
                      Planting{"ALinkIntoAFolderOthersCanWrite",
                               [](const Folder& root) {
                                 const std::string helper =
                                     plantedIn(root, folderWithMode(root, "open", 0777));
                                 fs::create_symlink(helper, root / "pdf");
                                 return root / "pdf";
                               },
                               "ROOT/open can be written by others"},
                      Planting{"AFolder",
                               [](const Folder& root) { return folderWithMode(root, "pdf", 0755); },
                               "ROOT/pdf is not a program file"},
                      Planting{"Missing", [](const Folder& root) { return root / "none/pdf"; },
                               "ROOT/none/pdf: No such file or directory"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A helper another user planted, in a folder that is the user's now: as
// root, nobody plants it, and no user is made for the test.
TEST(HelperTrust, RefusesAHelperAnotherUserOwns) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can plant a file as another user";
  Folder root;
  Folder prints;
  fs::permissions(root.path(), fs::perms(0755));
  const std::string folder = folderWithMode(root, "build", 0777);
  const std::string script = root / "script";
  plantHelper(script, root / "ran");
  const std::string plant =
      "cp '" + script + "' '" + folder + "/pdf' && chmod 755 '" + folder + "/pdf'";
  const ChildRun planted = runChild(
      {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c", plant},
      {}, 10s);
  ASSERT_EQ(planted.status, 0) << planted.failure << planted.errors;
  fs::permissions(folder, fs::perms(0755));
  struct stat owner {};
  ASSERT_EQ(stat((folder + "/pdf").c_str(), &owner), 0);
  ASSERT_EQ(owner.st_uid, kNobody);

  PdfPaper paper({prints.path(), std::nullopt}, folder + "/pdf");
  const PrintReport report = paper.print(pageSaying("MAIN MENU"), 1, {});
  EXPECT_FALSE(report.printed);
  EXPECT_EQ(paper.lastFailure(), "PDF helper refused: " + folder + "/pdf belongs to another user");
  EXPECT_FALSE(fs::exists(root / "ran")) << "the planted helper ran";
}

// The system's own groups, made for the test: a folder on the way that a
// group can write is refused where the group has no member, or one who is
// not the owner, and the notice names the group.
TEST(HelperTrust, RefusesAFolderWhoseGroupIsNotTheOwnersAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make groups for the test";
  const harness::MadeAccount noMember(harness::MadeAccount::Kind::kGroupWithNoMember);
  const harness::MadeAccount otherUser(harness::MadeAccount::Kind::kUserWithPrivateGroup);
  for (const harness::MadeAccount* account : {&noMember, &otherUser}) {
    Folder root;
    Folder prints;
    const std::string folder = folderWithMode(root, "build", 0775);
    ASSERT_EQ(chown(folder.c_str(), 0, account->ids().gid), 0);
    const std::string helper = plantedIn(root, folder);
    PdfPaper paper({prints.path(), std::nullopt}, helper);
    const PrintReport report = paper.print(pageSaying("MAIN MENU"), 1, {});
    EXPECT_FALSE(report.printed);
    EXPECT_EQ(*paper.lastFailure(),
              "PDF helper refused: " + folder + " can be written by the group " + account->name());
    EXPECT_FALSE(fs::exists(root / "ran")) << "the planted helper ran";
  }
}

// Whatever the current folder holds, a relative name is never run: the
// rule does not rest on finding the program's own path.
TEST(HelperTrust, NeverRunsARelativeName) {
  Folder root;
  Folder prints;
  plantHelper(root / "quellmark-pdf", root / "ran");
  const fs::path before = fs::current_path();
  fs::current_path(root.path());
  for (const std::string name : {"quellmark-pdf", "./quellmark-pdf"}) {
    PdfPaper paper({prints.path(), std::nullopt}, name);
    const PrintReport report = paper.print(pageSaying("MAIN MENU"), 1, {});
    EXPECT_FALSE(report.printed);
    EXPECT_EQ(report.notice,
              "Print failed: PDF helper refused: " + name + " is not an absolute path");
  }
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(root / "ran")) << "the planted helper ran";
}

TEST(WholePdf, FromItsHeaderToItsEndOfFileMarker) {
  struct Case {
    std::string bytes;
    bool whole;
  };
  const std::vector<Case> cases{
      {"%PDF-1.5\n1 0 obj\n%%EOF", true},
      {"%PDF-1.5\n1 0 obj\n%%EOF\n", true},
      {"%PDF-1.5\n1 0 obj\n%%EOF\r\n", true},
      {"%PDF-1.5\n1 0 obj\n%%EOF\r", true},
      {"", false},
      {"Printed.\n", false},
      {"%PDF-1.5\n1 0 obj\n", false},
      {"%PDF-1.5\n%%EOF\n\n", false},
      {"%PDF-1.5\n%%EOF\nmore\n", false},
      {" %PDF-1.5\n%%EOF\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWholePdf(c.bytes), c.whole) << c.bytes;
}

// A helper that makes anything but a whole PDF fails the print, and the
// printout keeps the prints made before.
TEST(PdfPaper, OutputThatIsNoWholePdfIsAFailedPrintAndThePrintoutStays) {
  Folder root;
  Folder prints;
  const std::string helper = plantedIn(root, root.path());
  PdfPaper paper({prints.path(), std::nullopt}, helper, prints.path());
  const PrintReport first = paper.print(pageSaying("MAIN MENU"), 1, {});
  ASSERT_TRUE(first.printed) << first.notice;
  ASSERT_TRUE(paper.file().has_value());
  const std::string printout = contentsOf(*paper.file());
  ASSERT_TRUE(isWholePdf(printout));
  for (const char* mode : {"text", "cut", "after"}) {
    std::ofstream(helper + ".mode") << mode;
    const PrintReport report = paper.print(pageSaying("SECOND"), 1, {});
    EXPECT_FALSE(report.printed) << mode;
    EXPECT_EQ(report.notice, "Print failed: quellmark-pdf made no whole PDF") << mode;
    EXPECT_EQ(contentsOf(*paper.file()), printout) << mode;
  }
  fs::remove(helper + ".mode");
  const PrintReport next = paper.print(pageSaying("SECOND"), 1, {});
  EXPECT_EQ(next.notice, "Printed screen 2 to ~" + paper.file()->substr(prints.path().size()));
}

}  // namespace
}  // namespace quellmark
