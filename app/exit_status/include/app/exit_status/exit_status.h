// The exit statuses beside the ones the program itself ends with (0 when
// the user leaves, 1, 2 and 5 when a window cannot be opened), shared by
// the screen program and the calculation for scripts.
#pragma once

namespace quellmark {

constexpr int kInputOutputStatus = 1;  // standard input or output failed
constexpr int kUsageStatus = 2;        // a refused command line
constexpr int kNoTerminalStatus = 3;
constexpr int kDataErrorStatus = 65;      // EX_DATAERR: a line of cases was refused
constexpr int kInternalErrorStatus = 70;  // EX_SOFTWARE

}  // namespace quellmark
