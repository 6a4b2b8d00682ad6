// The process entry: answers the command line, checks the terminal, runs the
// program on it with the printer's paper, tells where the printout went,
// held until a key where asked, and ends the process as the run ended.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/end_hold.h"
#include "app/printout/printout_ending.h"
#include "app/program_run.h"
#include "command_line.h"
#include "identity/program_identity.h"
#include "paper/pdf_helper_location.h"
#include "paper/pdf_paper.h"
#include "terminal/io/terminal_signals.h"
#include "terminal/linear/linear_terminal.h"
#include "terminal/terminfo/terminfo_terminal.h"
#include "text/printable.h"

int main(int argc, char** argv) {
  using namespace quellmark;
  ProgramOptions options;
  if (const auto answered = answerCommandLine(argc, argv, options)) return *answered;
  // With standard input closed, the next file the program opens would take
  // its place and be read as the user's typing.
  if (fcntl(STDIN_FILENO, F_GETFD) < 0) {
    std::fputs("quellmark: standard input is closed\n", stderr);
    return kNoTerminalStatus;
  }
  const PrintOptions& print = options.print;
  bool linear = options.linear;
  if (!linear) {
    if (const auto unusable = TerminfoTerminal::unusableReason()) {
      // A terminal that only takes lines is served a line at a time.
      if (!unusable->takesLines) {
        // It may quote TERM, which is anyone's text.
        std::fprintf(stderr, "quellmark: %s\n", printable(unusable->reason).c_str());
        if (print.holdEndLine) holdUntilKey();
        return kNoTerminalStatus;
      }
      linear = true;
    }
  }
  const HandOver handOver{print.toPrintService, print.destination};
  warnOfMissingPrintService(handOver);
  // From before the terminal is taken until the printout is handed on, so
  // that no signal (a hang-up's second one) ends the process meanwhile.
  std::optional<SignalWatch> stopSignals(std::in_place);
  const char* home = std::getenv("HOME");
  PdfPaper paper(print.target, pdfHelperLocation(), home ? home : "");
  NotedPaper notedPaper(paper);
  const TerminalOpener openTerminal = [linear]() -> std::unique_ptr<Terminal> {
    if (linear) return std::make_unique<LinearTerminal>();
    return std::make_unique<TerminfoTerminal>(kWindowTitle);
  };
  const ProgramOutcome outcome = runProgram(openTerminal, notedPaper);
  const auto printout = finishPrintout(paper, handOver, *stopSignals);
  // The held line waits for a key, which a signal must still be able to end.
  stopSignals.reset();
  if (printout) std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  const bool saidSomething = printout || !outcome.message.empty();
  const int status = finishProcess(outcome);
  if (saidSomething && print.holdEndLine && canHoldEndLine(outcome)) holdUntilKey();
  return status;
}
