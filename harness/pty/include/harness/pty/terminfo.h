// What the terminfo database says of a terminal type, for tests that type
// the keys a terminal of that type sends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quellmark::harness {

// A string capability, e.g. "khome"; nothing where the type has none.
std::optional<std::string> terminfoString(const std::string& term, const char* capability);

// The terminal types whose keys the program is tried with.
inline const std::vector<std::string> kKeyboardTerminals{"xterm-256color", "xterm", "screen",
                                                         "tmux-256color",  "linux", "vt220"};

// A terminal type as a test name: letters and digits only.
inline std::string testNameOf(std::string term) {
  std::erase(term, '-');
  return term;
}

}  // namespace quellmark::harness
