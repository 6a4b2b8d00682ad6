/*
 * Searches the page's characters row by row for one phrase, whatever their colours.
 */
#include "terminal/interface/print_hint.h"

#include <string>
#include <string_view>

namespace quellmark {

bool pageSpeaksOfPrinting(const VideoPage& page) {
  constexpr std::string_view kPrintCommand = "DOS <shift><print";
  for (int row = 0; row < kScreenRows; ++row) {
    // A new string for each row, so a phrase broken across two rows does not match.
    std::string text;
    for (int col = 0; col < kScreenCols; ++col) {
      text += static_cast<char>(page[static_cast<std::size_t>(row * kScreenCols + col)].ch);
    }
    if (text.find(kPrintCommand) != std::string::npos) return true;
  }
  return false;
}

}  // namespace quellmark
