// `quellmark --calculate [--json | --csv] [F1 ... F8]`: the quick calculation
// without the screen, for scripts and spreadsheets. It never touches the
// terminal: it works with no terminal at all, or with its input a pipe.
#pragma once

#include <span>
#include <string_view>

#include "case_output.h"

namespace quellmark::calculate {

// The cases come from the figures of the command line (none, or the eight of
// one case) or else from standard input, one a record (a line, or more
// where a quoted field holds line ends); their figures go to standard
// output as they are formed, and each bad record is named on standard
// error by its lines. Returns the exit status: 0, 65 (EX_DATAERR) after a
// bad record or figure, 1 when the input could not be read or the output
// not written.
int run(OutputFormat format, std::span<const std::string_view> figures);

}  // namespace quellmark::calculate
