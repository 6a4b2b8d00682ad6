// Another program run to its end: started from the absolute path or the
// path argv[0] gives (never searched for in PATH here; see
// program_search.h) with an argument vector (never through a shell), its
// standard input given and its outputs kept, in a process group of its own
// so that the keys the terminal turns into signals leave it alone. The
// whole group is killed when it takes too long or when the user asks the
// program to stop.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/stop_watch.h"

namespace quellmark {

struct ChildRun {
  // The exit status; none when it could not be started, was killed, took
  // too long or was stopped, and failure says which.
  std::optional<int> status;
  std::string failure;
  // Given up because the stop watch said so.
  bool stopped = false;
  std::string output;
  std::string errors;
};

// The folder this process's own executable is in, with its final slash,
// from /proc/self/exe: where the programs shipped beside it are.
std::optional<std::string> ownFolder();

// How much of each output is kept when it is read through a pipe as it
// comes: the first lines, each cut to a length; the rest is read and
// dropped, so that the program never blocks on a full pipe.
struct KeptLines {
  int lines;
  std::size_t bytes;
};

struct ChildOptions {
  std::chrono::milliseconds deadline{};
  // A session of its own, so that it outlives the terminal's hang-up,
  // rather than only a process group.
  bool ownSession = false;
  StopWatch stop;
  // Without it, each output is kept whole, through a file in memory.
  std::optional<KeptLines> keep;
  // Called once when the program still runs this long after it started.
  std::optional<std::chrono::milliseconds> slowAfter;
  std::function<void()> onSlow;
};

ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  const ChildOptions& options);
// The same with only a deadline.
ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  std::chrono::milliseconds deadline);

}  // namespace quellmark
