/*
 * Words what became of the printout, from the paper's file, its counts of prints and its last
 * failure. During the run each print renews the note a fault would leave; at the end the file
 * stays where it is or is offered to lp, and is removed only after lp has accepted it.
 */
#include "app/printout/printout_ending.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "paper/print_service.h"
#include "text/printable.h"

namespace quellmark {

namespace {

// What the file holds, when it is not every print asked for.
std::string shortfall(const PdfPaper& paper) {
  // Empty when nothing is missing, so callers append it without a test. With 3 asked and 2 printed
  // it begins "; it holds 2 of the 3 prints asked for".
  if (paper.printed() == paper.asked()) return {};
  std::string text = "; it holds " + std::to_string(paper.printed()) + " of the " +
                     std::to_string(paper.asked()) + " prints asked for";
  if (paper.lastFailure()) text += ", the last failed: " + printable(*paper.lastFailure());
  return text;
}

std::string printoutIsIn(const PdfPaper& paper) {
  // Needs a file: both callers test for one first.
  return "the printout is in " + printable(*paper.file()) + shortfall(paper);
}

}  // namespace

PrintReport NotedPaper::print(const VideoPage& page, int copies, const StopWatch& stop) {
  PrintReport report = paper_.print(page, copies, stop);
  // Set after the print, so that the counts include it; while there is no file the note is empty.
  holdFaultNote(paper_.file() ? "quellmark: " + printoutIsIn(paper_) + "\n" : std::string());
  return report;
}

void warnOfMissingPrintService(const HandOver& handOver) {
  if (handOver.toPrintService && !printServiceFound()) {
    std::fputs("quellmark: lp is not on the PATH: the printout will stay in its file\n", stderr);
  }
}

std::optional<std::string> finishPrintout(const PdfPaper& paper, const HandOver& handOver,
                                          SignalWatch& watch) {
  if (!paper.file()) {
    // The screen's notice may have been shortened to its row, or never seen
    // when a stop came during the print: the reason whole, once the screen
    // is gone.
    if (paper.lastFailure()) return "nothing was printed: " + printable(*paper.lastFailure());
    return std::nullopt;
  }
  const std::string file = printable(*paper.file());
  if (!handOver.toPrintService) return printoutIsIn(paper);
  const std::string printer =
      handOver.destination ? "printer " + printable(*handOver.destination) : "the default printer";
  // Only an interrupt that comes during the hand-over stops it.
  const int interruptsBefore = watch.interrupts();
  // Compared with the count at the start: after one earlier interrupt, only a second stops lp. The
  // wake-ups are drained before the count is read, so an interrupt arriving in between is still
  // counted.
  const StopWatch interrupted{watch.fd(), [&watch, interruptsBefore] {
                                watch.drainWakeUps();
                                return watch.interrupts() > interruptsBefore;
                              }};
  const Spooled spooled = sendToPrintService(*paper.file(), handOver.destination, interrupted, [] {
    std::fputs(
        "quellmark: waiting for lp to take the printout (Ctrl-C stops it and keeps the file)\n",
        stderr);
  });
  // This return and the refusal below both leave before the unlink, which is what keeps the file.
  if (spooled.stopped) {
    return "lp was stopped before it took the printout for " + printer + "; it is kept in " + file +
           shortfall(paper);
  }
  const std::string answer = spooled.answer.empty() ? "" : " (" + printable(spooled.answer) + ")";
  if (!spooled.accepted) {
    return "lp did not take the printout for " + printer + answer + "; it is kept in " + file +
           shortfall(paper);
  }
  std::string line = "the printout went to " + printer + " through lp" + answer + shortfall(paper);
  // Removes by the real path, not by the printable form, where a control character has become a
  // question mark. A failed removal only adds to the line, since lp already has the printout.
  if (unlink(paper.file()->c_str()) != 0) {
    line += "; " + file + " could not be removed: " + std::strerror(errno);
  }
  return line;
}

}  // namespace quellmark
