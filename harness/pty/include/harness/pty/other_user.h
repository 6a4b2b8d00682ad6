// The program run as another user, for a test run by root that needs that
// user's rights. The user may not enter the folders above the checkout, so
// the program and the leak suppressions of a sanitizer build are copied
// into a folder of their own that any user may enter, with the PDF helper
// the program finds beside itself.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace quellmark::harness {

struct User {
  uid_t uid;
  gid_t gid;
};

// What a sanitizer build of the program must not count as its leaks.
extern const char* const kLeakSuppressions;

// The unprivileged user nobody.
constexpr User kNobody{65534, 65534};

class ProgramForOtherUser {
 public:
  // Copies the program, its helper and the suppressions into a new folder
  // in the temporary folder.
  explicit ProgramForOtherUser(const std::string& program);
  // Removes the folder and the copies.
  ~ProgramForOtherUser();
  ProgramForOtherUser(const ProgramForOtherUser&) = delete;
  ProgramForOtherUser& operator=(const ProgramForOtherUser&) = delete;

  const std::string& program() const { return program_; }
  const std::string& leakSuppressions() const { return suppressions_; }

 private:
  std::string folder_;
  std::string program_;
  std::string suppressions_;
};

// Why the user could not run the program from such a copy (a temporary
// folder it may not enter, or one mounted without execution), or nothing
// when it can: tried in a child process with the user's ids.
std::optional<std::string> whyNotRunnableBy(User user, const std::string& program);

// An account made for a test by root and removed with it, under a name of
// its own (the process's number in it, so that test runs side by side do
// not meet): a user with a private group of the same name, as useradd makes
// one where USERGROUPS_ENAB is on, or a group with no member. Throws where
// the system will not make it.
class MadeAccount {
 public:
  enum class Kind { kUserWithPrivateGroup, kGroupWithNoMember };
  explicit MadeAccount(Kind kind);
  ~MadeAccount();
  MadeAccount(const MadeAccount&) = delete;
  MadeAccount& operator=(const MadeAccount&) = delete;

  const std::string& name() const { return name_; }
  // The user's ids and its private group's; for a group, its own as gid.
  User ids() const { return ids_; }

 private:
  Kind kind_;
  std::string name_;
  User ids_{};
};

}  // namespace quellmark::harness
