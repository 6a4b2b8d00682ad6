// The process entry: answers the command line, checks the terminal, runs the
// program on it with the printer's paper, tells where the printout went and
// ends the process as the run ended.
#include <cstdio>
#include <memory>

#include "app/program_run.h"
#include "command_line.h"
#include "printout.h"
#include "terminal/linear/linear_terminal.h"
#include "terminal/paper/pdf_paper.h"
#include "terminal/terminfo/terminfo_terminal.h"

int main(int argc, char** argv) {
  using namespace quellmark;
  ProgramOptions options;
  if (const auto answered = answerCommandLine(argc, argv, options)) return *answered;
  bool linear = options.linear;
  if (!linear) {
    if (const auto unusable = TerminfoTerminal::unusableReason()) {
      // A terminal that only takes lines is served a line at a time.
      if (!unusable->takesLines) {
        std::fprintf(stderr, "quellmark: %s\n", unusable->reason.c_str());
        return kNoTerminalStatus;
      }
      linear = true;
    }
  }
  PdfPaper paper(options.print.target, pdfHelperBesideProgram());
  const TerminalOpener openTerminal = [linear]() -> std::unique_ptr<Terminal> {
    if (linear) return std::make_unique<LinearTerminal>();
    return std::make_unique<TerminfoTerminal>();
  };
  const ProgramOutcome outcome = runProgram(openTerminal, paper);
  if (const auto printout = finishPrintout(paper, options.print)) {
    std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  }
  return finishProcess(outcome);
}
