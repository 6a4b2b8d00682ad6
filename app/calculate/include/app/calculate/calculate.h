// `quellmark --calculate [--json | --csv] [F1 ... F8]`: the quick calculation
// without the screen, for scripts and spreadsheets. It never touches the
// terminal: it works with no terminal at all, or with its input a pipe.
#pragma once

#include <span>
#include <string_view>

namespace quellmark::calculate {

inline constexpr std::string_view kOption = "--calculate";

// Runs with the arguments that follow kOption. The cases come from the
// arguments (eight figures) or else from standard input, one a line; their
// figures go to standard output as they are formed, and each bad line is
// named on standard error. Returns the exit status: 0, 65 (EX_DATAERR) after
// a bad line or figure, 2 for a refused command line, 1 when the input could
// not be read or the output not written.
int run(std::span<char* const> arguments);

}  // namespace quellmark::calculate
