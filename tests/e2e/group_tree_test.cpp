// A build made under umask 002 by a user whose primary group is private:
// every folder and file of it can be written by that group, which holds no
// one but the user, so the helper is trusted and Ctrl-P prints. Given to a
// group with no member, the same tree is refused, and the notice says who
// can write within the row, the closing line giving the reason whole.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "harness/pty/other_user.h"
#include "harness/pty/pty_session.h"
#include "print_support.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kUmask002Folder = fs::perms(0775);
constexpr fs::perms kUmask002Program = fs::perms(0775);

// Why the user cannot reach the tree's place: a folder above it that others
// may not enter.
std::optional<std::string> unreachable(const fs::path& tree) {
  for (fs::path folder = tree.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) {
      return folder.string() + " cannot be entered by other users";
    }
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

// The tree as the user's own clone under umask 002 holds it: the program
// and its helper, group-writable, the user's and its group's.
void makeTree(const harness::User& owner) {
  fs::remove_all(GROUP_TREE);
  fs::create_directory(GROUP_TREE);
  fs::permissions(GROUP_TREE, kUmask002Folder);
  ASSERT_EQ(chown(GROUP_TREE, owner.uid, owner.gid), 0);
  for (const auto& [from, name] :
       {std::pair{GROUP_TREE_PROGRAM, "quellmark"}, std::pair{PDF_HELPER, "quellmark-pdf"}}) {
    const fs::path to = fs::path(GROUP_TREE) / name;
    fs::copy_file(from, to);
    fs::permissions(to, kUmask002Program);
    ASSERT_EQ(chown(to.c_str(), owner.uid, owner.gid), 0);
  }
}

void giveToGroup(gid_t group) {
  for (const char* name : {"", "quellmark", "quellmark-pdf"}) {
    const fs::path entry = fs::path(GROUP_TREE) / name;
    ASSERT_EQ(chown(entry.c_str(), static_cast<uid_t>(-1), group), 0);
  }
}

// The tree's program run by the user, printing into the folder.
Options asTheUser(const harness::User& user, const Folder& prints) {
  Options options;
  options.program = "/usr/bin/setpriv";
  options.arguments = {"--reuid=" + std::to_string(user.uid),
                       "--regid=" + std::to_string(user.gid),
                       "--clear-groups",
                       "--",
                       std::string(GROUP_TREE) + "/quellmark",
                       "--print-to",
                       prints.path()};
  return options;
}

TEST(GroupWritableBuild, PrintsWhereTheGroupIsTheUsersPrivateOneAndSaysWhoElseCanWriteWhereNot) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a user with a private group for the test";
  if (const auto why = unreachable(GROUP_TREE)) GTEST_SKIP() << *why;
  const harness::MadeAccount user(harness::MadeAccount::Kind::kUserWithPrivateGroup);
  makeTree(user.ids());
  {
    SCOPED_TRACE("the user's private group");
    Folder prints;
    ASSERT_EQ(chown(prints.path().c_str(), user.ids().uid, user.ids().gid), 0);
    PtySession session(asTheUser(user.ids(), prints));
    ASSERT_TRUE(reach(session, Waiting::kMainMenu));
    EXPECT_TRUE(printsOnceAndLeaves(session));
    const std::string file = printoutIn(prints);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(session.errorOutput(), "quellmark: the printout is in " + file + "\n");
  }
  {
    SCOPED_TRACE("a group with no member");
    const harness::MadeAccount group(harness::MadeAccount::Kind::kGroupWithNoMember);
    giveToGroup(group.ids().gid);
    Folder prints;
    ASSERT_EQ(chown(prints.path().c_str(), user.ids().uid, user.ids().gid), 0);
    PtySession session(asTheUser(user.ids(), prints));
    ASSERT_TRUE(reach(session, Waiting::kMainMenu));
    session.send(kCtrlP);
    const std::string before = "Print failed: PDF helper refused: ";
    const std::string after = " can be written by the group " + group.name();
    ASSERT_TRUE(session.waitForTextAt(kBottomRow, 0, before)) << session.screenText();
    std::string notice = session.rowText(kBottomRow);
    notice.erase(notice.find_last_not_of(' ') + 1);
    const std::string tree = GROUP_TREE;
    ASSERT_GT(before.size() + tree.size() + after.size(), 80u) << "the path must give way";
    EXPECT_LE(notice.size(), 80u);
    ASSERT_TRUE(notice.ends_with(after)) << notice;
    // The path, shortened in its middle: both its ends are there.
    const std::string shown =
        notice.substr(before.size(), notice.size() - before.size() - after.size());
    const std::size_t gap = shown.find("...");
    ASSERT_NE(gap, std::string::npos) << notice;
    EXPECT_TRUE(tree.starts_with(shown.substr(0, gap))) << shown;
    EXPECT_TRUE(tree.ends_with(shown.substr(gap + 3))) << shown;
    session.send("\x1b");
    ASSERT_TRUE(endsWithStatus(session, 0));
    EXPECT_EQ(session.errorOutput(),
              "quellmark: nothing was printed: PDF helper refused: " + tree + after + "\n");
    EXPECT_TRUE(prints.names().empty());
  }
  fs::remove_all(GROUP_TREE);
}

}  // namespace
}  // namespace quellmark::e2e
