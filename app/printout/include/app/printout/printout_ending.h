// What becomes of the printout when the program ends: with --printer it is
// handed to lp and its file removed once lp has taken it; a failed or
// stopped lp, like a crash, leaves the file where it is. From the first
// print on, a fault's last words name the file.
#pragma once

#include <optional>
#include <string>

#include "paper/pdf_paper.h"
#include "terminal/interface/printer.h"
#include "terminal/io/terminal_signals.h"

namespace quellmark {

// The paper, with the line a fault leaves on standard error kept up to date
// after each print.
class NotedPaper : public Printer {
 public:
  explicit NotedPaper(PdfPaper& paper) : paper_(paper) {}
  PrintReport print(const VideoPage& page, int copies, const StopWatch& stop) override;

 private:
  PdfPaper& paper_;
};

// Where the printout goes at the end besides its file: with --printer, to
// lp, for its default printer or the destination.
struct HandOver {
  bool toPrintService = false;
  std::optional<std::string> destination;
};

// With --printer, a missing lp is said at the start, on standard error,
// and not only when the printout would go to it.
void warnOfMissingPrintService(const HandOver& handOver);

// The line for standard error that tells where the printout went, or, when
// nothing was printed, why the latest print failed; none when no print was
// asked for. The watch, alive since before the terminal was taken, keeps a
// hang-up from stopping the hand-over to lp; Ctrl-C or SIGTERM stops lp and
// keeps the file.
std::optional<std::string> finishPrintout(const PdfPaper& paper, const HandOver& handOver,
                                          SignalWatch& watch);

}  // namespace quellmark
