#include "printout.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "terminal/paper/print_service.h"
#include "text/printable.h"

namespace quellmark {

std::optional<std::string> finishPrintout(const PdfPaper& paper, const PrintOptions& options) {
  if (!paper.file()) {
    // From a shell the failure was seen on the screen; a held line says it
    // again where the window would otherwise close on it.
    if (options.holdEndLine && paper.lastFailure()) {
      return "nothing was printed: " + printable(*paper.lastFailure());
    }
    return std::nullopt;
  }
  const std::string file = printable(*paper.file());
  if (!options.toPrintService) return "the printout is in " + file;
  const std::string printer =
      options.destination ? "printer " + printable(*options.destination) : "the default printer";
  const Spooled spooled = sendToPrintService(*paper.file(), options.destination);
  const std::string answer = spooled.answer.empty() ? "" : " (" + printable(spooled.answer) + ")";
  if (!spooled.accepted) {
    return "lp did not take the printout for " + printer + answer + "; it is kept in " + file;
  }
  std::string line = "the printout went to " + printer + " through lp" + answer;
  if (unlink(paper.file()->c_str()) != 0) {
    line += "; " + file + " could not be removed: " + std::strerror(errno);
  }
  return line;
}

}  // namespace quellmark
