// Whether the user has asked the program to stop, for work that waits on
// another program and must give up at once then.
#pragma once

#include <functional>

namespace quellmark {

// fd becomes readable when a stop may have come, and asked() says whether
// one has, emptying fd of what woke the wait.
struct StopWatch {
  int fd = -1;
  std::function<bool()> asked = [] { return false; };
};

}  // namespace quellmark
