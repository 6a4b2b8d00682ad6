// Expands REP ("ESC [ n b": the last printed character n more times), which
// curses uses where the terminal has it and libvterm 0.1 does not know.
#pragma once

#include <string>
#include <string_view>

namespace quellmark::harness {

class RepeatExpander {
 public:
  // The same bytes with every REP replaced by the repeats; a sequence split
  // across calls is held back until it completes.
  std::string expand(std::string_view bytes);

 private:
  enum class Mode { kText, kEscape, kControl, kString, kStringEscape };
  Mode mode_ = Mode::kText;
  std::string sequence_;   // the escape sequence being read
  std::string lastGlyph_;  // the UTF-8 bytes of the last printed character
};

}  // namespace quellmark::harness
