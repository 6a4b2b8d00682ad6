// The command line beside the program: without arguments it runs.
#pragma once

#include <optional>
#include <string>

#include "paper/print_file.h"

namespace quellmark {

// Where the printer's paper goes, and whether it goes on to the system's
// print service when the program ends.
struct PrintOptions {
  PrintTarget target;
  bool toPrintService = false;
  std::optional<std::string> destination;  // lp's default one when none
  // The lines that end a run which printed, or whose print failed, or
  // which could not start or failed, stay until a key is pressed: the
  // desktop launcher's window closes with the program.
  bool holdEndLine = false;
};

struct ProgramOptions {
  PrintOptions print;
  // Told a line at a time, whatever the terminal can do (--linear).
  bool linear = false;
};

// The exit status when the command line has been answered instead of the
// program being run; otherwise the options the program runs with.
std::optional<int> answerCommandLine(int argc, char** argv, ProgramOptions& options);

}  // namespace quellmark
