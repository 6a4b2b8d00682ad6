// The process entry: answers the command line, checks the terminal, runs the
// program on it with the printer's paper, tells where the printout went,
// held until a key where asked, and ends the process as the run ended.
#include <cstdio>
#include <memory>

#include "app/end_hold.h"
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
  const PrintOptions& print = options.print;
  bool linear = options.linear;
  if (!linear) {
    if (const auto unusable = TerminfoTerminal::unusableReason()) {
      // A terminal that only takes lines is served a line at a time.
      if (!unusable->takesLines) {
        std::fprintf(stderr, "quellmark: %s\n", unusable->reason.c_str());
        if (print.holdEndLine) holdUntilKey();
        return kNoTerminalStatus;
      }
      linear = true;
    }
  }
  PdfPaper paper(print.target, pdfHelperBesideProgram());
  const TerminalOpener openTerminal = [linear]() -> std::unique_ptr<Terminal> {
    if (linear) return std::make_unique<LinearTerminal>();
    return std::make_unique<TerminfoTerminal>();
  };
  const ProgramOutcome outcome = runProgram(openTerminal, paper);
  const auto printout = finishPrintout(paper, print);
  if (printout) std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  const bool saidSomething = printout || !outcome.message.empty();
  const int status = finishProcess(outcome);
  if (saidSomething && print.holdEndLine && canHoldEndLine(outcome)) holdUntilKey();
  return status;
}
