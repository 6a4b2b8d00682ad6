// What becomes of the printout when the program ends: with --printer it is
// handed to lp and its file removed once lp has taken it; a failed lp, like
// a crash, leaves the file where it is.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "terminal/paper/pdf_paper.h"

namespace quellmark {

// The line for standard error that tells where the printout went; none
// when nothing was printed, or, held, why the latest print failed.
std::optional<std::string> finishPrintout(const PdfPaper& paper, const PrintOptions& options);

}  // namespace quellmark
