// Whether a helper program may run with the user's rights: only when no
// one but the user and root can have put it there. That holds when the
// program file and every folder on the way to it belong to the user or
// root and none of them can be written by group or others, except a
// folder with the sticky bit, such as /tmp, where no one can move or
// replace another's entry (the rule OpenSSH applies to its keys).
#pragma once

#include <optional>
#include <string>

namespace quellmark {

struct TrustedProgram {
  // The program's absolute path with every link resolved, which is what
  // must be run; none when it is refused, and whyNot says why.
  std::optional<std::string> path;
  std::string whyNot;
};

// A relative path is refused, whatever the current folder holds.
TrustedProgram trustedProgram(const std::string& path);

}  // namespace quellmark
