// Another program run to its end: started with an argument vector (never
// through a shell), its standard input given and its outputs kept, in a
// process group of its own so that the keys the terminal turns into signals
// leave it alone, and killed when it takes too long.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmark {

struct ChildRun {
  // The exit status; none when it could not be started, was killed or took
  // too long, and failure says which.
  std::optional<int> status;
  std::string failure;
  std::string output;
  std::string errors;
};

// The folder this process's own executable is in, with its final slash,
// from /proc/self/exe: where the programs shipped beside it are.
std::optional<std::string> ownFolder();

// argv[0] is the program's path, or with searchPath its name, looked up in
// PATH.
ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  std::chrono::milliseconds deadline, bool searchPath = false);

}  // namespace quellmark
