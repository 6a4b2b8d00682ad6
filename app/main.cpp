// The process entry: answers the command line, checks the terminal, runs the
// program on it and ends the process as the run ended.
#include <cstdio>
#include <memory>

#include "command_line.h"
#include "program_run.h"
#include "terminfo_terminal.h"

int main(int argc, char** argv) {
  using namespace quellmark;
  if (const auto answered = answerCommandLine(argc, argv)) return *answered;
  if (const auto reason = TerminfoTerminal::unusableReason()) {
    std::fprintf(stderr, "quellmark: %s\n", reason->c_str());
    return kNoTerminalStatus;
  }
  return finishProcess(runProgram([] { return std::make_unique<TerminfoTerminal>(); }));
}
