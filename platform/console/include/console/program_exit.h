// Ending the program from anywhere with an exit status: the process entry
// catches ProgramExit, restores the terminal and returns the status.
#pragma once

#include <string>

namespace quellmark {

struct ProgramExit {
  int status;
  // Shown on standard error once the terminal is restored; the screen the
  // message was written to is gone by then.
  std::string message;
};

[[noreturn]] void exitProgram(int status, std::string message = {});

}  // namespace quellmark
