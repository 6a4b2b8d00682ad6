// The key that prints, told beside the help screens that speak of printing
// as the DOS program's Shift-PrtSc: those screens are known by their own
// text, so every presenter can tell them the same way.
#pragma once

#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark {

// What a presenter shows, or says, while such a screen is on the page.
inline constexpr std::string_view kPrintingHint = "Ctrl-P prints this screen";

// True while the page is one of the help screens that tell to print with
// Shift-PrtSc: the quick calculation's and the court worksheet's, found by
// that sentence where each has it, and by the line that ends every help
// screen.
bool pageSpeaksOfPrinting(const VideoPage& page);

}  // namespace quellmark
