// The process entry: answers the command line, checks the terminal, runs the
// program on it with the printer's paper, tells where the printout went and
// ends the process as the run ended.
#include <cstdio>
#include <memory>

#include "app/printout/printout_ending.h"
#include "app/program_run.h"
#include "command_line.h"
#include "terminal/paper/pdf_paper.h"
#include "terminal/terminfo/terminal_signals.h"
#include "terminal/terminfo/terminfo_terminal.h"
#include "text/printable.h"

int main(int argc, char** argv) {
  using namespace quellmark;
  PrintOptions print;
  if (const auto answered = answerCommandLine(argc, argv, print)) return *answered;
  if (const auto reason = TerminfoTerminal::unusableReason()) {
    // It may quote TERM, which is anyone's text.
    std::fprintf(stderr, "quellmark: %s\n", printable(*reason).c_str());
    return kNoTerminalStatus;
  }
  const HandOver handOver{print.toPrintService, print.destination};
  warnOfMissingPrintService(handOver);
  // From before the terminal is taken until the process ends, so that no
  // signal (a hang-up's second one) ends it while it hands the printout on.
  SignalWatch stopSignals;
  PdfPaper paper(print.target, pdfHelperBesideProgram());
  NotedPaper notedPaper(paper);
  const ProgramOutcome outcome =
      runProgram([] { return std::make_unique<TerminfoTerminal>(); }, notedPaper);
  if (const auto printout = finishPrintout(paper, handOver, stopSignals)) {
    std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  }
  return finishProcess(outcome);
}
