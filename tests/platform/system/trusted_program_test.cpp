// The trust rule's question of who else can write an entry, over a table of
// modes and groups: a group is the owner alone only where the owner is its
// one member, counted from the users whose primary group it is and those it
// lists.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "system/trusted_program.h"

namespace quellmark {
namespace {

// Who else can write an entry through its mode and its group: a group
// whose one member is the owner is the owner alone, whether it holds the
// owner as its primary group or by listing it.
TEST(WhoElseCanWrite, AGroupIsNoOneElseOnlyWhereItsOneMemberIsTheOwner) {
  struct Case {
    const char* name;
    mode_t mode;
    GroupMembers group;
    std::optional<std::string> who;
  };
  const std::vector<Case> cases{
      {"private group", 0775, {"alice", {"alice"}, {}}, std::nullopt},
      {"private group that lists its user too",
       0775,
       {"alice", {"alice"}, {"alice"}},
       std::nullopt},
      {"a group that lists the owner alone", 0770, {"court", {}, {"alice"}}, std::nullopt},
      {"shared by primary groups", 0775, {"staff", {"alice", "bob"}, {}}, "the group staff"},
      {"private group that lists another", 0775, {"alice", {"alice"}, {"bob"}}, "the group alice"},
      {"shared by its list", 0775, {"staff", {}, {"alice", "bob"}}, "the group staff"},
      {"no member", 0775, {"users", {}, {}}, "the group users"},
      {"one member, not the owner", 0775, {"bob", {"bob"}, {}}, "the group bob"},
      {"others, private group", 0757, {"alice", {"alice"}, {}}, "others"},
      {"others and group", 0777, {"staff", {"alice", "bob"}, {}}, "others"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(whoElseCanWrite(c.mode, "alice", [&c] { return c.group; }), c.who) << c.name;
  }
}

TEST(WhoElseCanWrite, LooksNoGroupUpWhereTheGroupCannotWrite) {
  for (const mode_t mode : {0755, 0700, 0555, 01755}) {
    EXPECT_EQ(whoElseCanWrite(mode, "alice",
                              [] {
                                ADD_FAILURE() << "the group was looked up";
                                return GroupMembers{};
                              }),
              std::nullopt)
        << std::oct << mode;
  }
}

}  // namespace
}  // namespace quellmark
