// The command line beside the program: without arguments it runs.
#pragma once

#include <optional>

namespace quellmark {

// The exit status when the command line has been answered instead of the
// program being run.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace quellmark
