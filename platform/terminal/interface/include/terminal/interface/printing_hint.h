// The key that prints, told beside the help screens that speak of printing
// as the DOS program's Shift-PrtSc: those screens say so in their page's
// notes, so every presenter tells them the same way.
#pragma once

#include <string_view>

namespace quellmark {

// What a presenter shows, or says, while such a screen is on the page.
inline constexpr std::string_view kPrintingHint = "Ctrl-P prints this screen";

}  // namespace quellmark
