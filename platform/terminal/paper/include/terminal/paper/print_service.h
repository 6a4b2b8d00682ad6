// The system's print service, through its lp command: started with an
// argument vector, never through a shell.
#pragma once

#include <optional>
#include <string>

namespace quellmark {

struct Spooled {
  bool accepted = false;
  // lp's own answer (its request id), or why it did not take the file.
  std::string answer;
};

// A destination that could be taken for an option or hold control
// characters is refused: why, or nothing.
std::optional<std::string> refusedDestination(const std::string& destination);

// Hands the file (an absolute path) to lp, for the destination or the
// default one.
Spooled sendToPrintService(const std::string& file, const std::optional<std::string>& destination);

}  // namespace quellmark
