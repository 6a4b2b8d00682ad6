/*
 * Sets the process-wide SIGXFSZ action to ignore on construction and restores the saved one on
 * destruction.
 */
#include "system/file_size_limit.h"

namespace quellmark {

FileSizeLimitAsError::FileSizeLimitAsError() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &before_);
}

FileSizeLimitAsError::~FileSizeLimitAsError() {
  sigaction(SIGXFSZ, &before_, nullptr);
}

}  // namespace quellmark
