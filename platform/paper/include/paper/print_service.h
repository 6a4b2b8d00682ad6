// The system's print service, through its lp command: started with an
// argument vector, never through a shell, in a session of its own so that
// it outlives the terminal's hang-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "terminal/interface/printer.h"

namespace quellmark {

struct Spooled {
  bool accepted = false;
  // Given up because the stop watch said so; lp's whole process group is
  // ended then.
  bool stopped = false;
  // lp's own answer (its request id), or why it did not take the file.
  std::string answer;
};

// A destination that could be taken for an option or hold control
// characters is refused: why, or nothing.
std::optional<std::string> refusedDestination(const std::string& destination);

// Whether an lp is found on the PATH, as the hand-over looks for it: in
// its absolute folders only.
bool printServiceFound();

// Hands the file (an absolute path) to lp, for the destination or the
// default one; lp may say a few short lines, the rest is dropped. onSlow is
// called once when lp has not ended within a moment.
Spooled sendToPrintService(const std::string& file, const std::optional<std::string>& destination,
                           const StopWatch& stop, const std::function<void()>& onSlow);

}  // namespace quellmark
