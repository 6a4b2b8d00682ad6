// Whether a helper program may run with the user's rights: only when no
// one but the user and root can have put it there. That holds when the
// program file and every folder on the way to it belong to the user or
// root and no one else can write them: neither others nor a group with
// anyone in it but the owner. A folder with the sticky bit, such as /tmp,
// is safe for others to write, as no one can move or replace another's
// entry there (the rules OpenSSH applies to its keys, with Debian's for a
// user's private group, which umask 002 leaves able to write).
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quellmark {

struct TrustedProgram {
  // The program's absolute path with every link resolved, which is what
  // must be run; none when it is refused.
  std::optional<std::string> path;
  // When refused: the entry on the way that is not safe, and what of it
  // (" can be written by others"), apart so that a notice can shorten the
  // path alone.
  std::string refusedEntry;
  std::string whyNot;

  std::string reason() const { return refusedEntry + whyNot; }
};

// A relative path is refused, whatever the current folder holds.
TrustedProgram trustedProgram(const std::string& path);

// A group as the system has it: its name (its number where it has none),
// the users whose primary group it is and the users it lists, by name.
struct GroupMembers {
  std::string name;
  std::vector<std::string> primaryOf;
  std::vector<std::string> listed;
};

// Who besides the owner can write an entry of this mode: "others", "the
// group staff", or none. A group counts as no one else where the owner is
// its one member; one with no member at all is some system account's, not
// the owner's. The group is looked up only for a mode it can write with.
std::optional<std::string> whoElseCanWrite(mode_t mode, const std::string& owner,
                                           const std::function<GroupMembers()>& group);

}  // namespace quellmark
