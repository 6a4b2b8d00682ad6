// The process entry: answers the command line, checks the terminal, runs the
// program on it with the printer's paper, tells where the printout went,
// held until a key where asked, and ends the process as the run ended.
#include <cstdio>
#include <memory>

#include "app/end_hold.h"
#include "app/program_run.h"
#include "command_line.h"
#include "printout.h"
#include "terminal/paper/pdf_paper.h"
#include "terminal/terminfo/terminfo_terminal.h"

int main(int argc, char** argv) {
  using namespace quellmark;
  PrintOptions print;
  if (const auto answered = answerCommandLine(argc, argv, print)) return *answered;
  if (const auto reason = TerminfoTerminal::unusableReason()) {
    std::fprintf(stderr, "quellmark: %s\n", reason->c_str());
    if (print.holdEndLine) holdUntilKey();
    return kNoTerminalStatus;
  }
  PdfPaper paper(print.target, pdfHelperBesideProgram());
  const ProgramOutcome outcome =
      runProgram([] { return std::make_unique<TerminfoTerminal>(); }, paper);
  const auto printout = finishPrintout(paper, print);
  if (printout) std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  const bool saidSomething = printout || !outcome.message.empty();
  const int status = finishProcess(outcome);
  if (saidSomething && print.holdEndLine && canHoldEndLine(outcome)) holdUntilKey();
  return status;
}
