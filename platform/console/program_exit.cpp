/*
 * Ends the program by throwing, so destructors run during unwinding.
 */
#include "console/program_exit.h"

namespace quellmark {

void exitProgram(int status, std::string message) {
  throw ProgramExit{status, std::move(message)};
}

}  // namespace quellmark
