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

}  // namespace quellmark::harness
