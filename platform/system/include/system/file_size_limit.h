// The file-size limit (ulimit -f) met by a print: a failed print with its
// reason, never the signal that would end the program.
#pragma once

#include <csignal>

namespace quellmark {

// What a program killed by SIGXFSZ met.
constexpr const char* kFileSizeLimitReached = "the file-size limit (ulimit -f) was reached";

// While it lives, a write past the limit fails with EFBIG instead of raising
// SIGXFSZ, whose default ends the process and whose watch would take it for
// a stop the user asked for.
class FileSizeLimitAsError {
 public:
  FileSizeLimitAsError();
  ~FileSizeLimitAsError();
  FileSizeLimitAsError(const FileSizeLimitAsError&) = delete;
  FileSizeLimitAsError& operator=(const FileSizeLimitAsError&) = delete;

 private:
  struct sigaction before_ {};
};

}  // namespace quellmark
