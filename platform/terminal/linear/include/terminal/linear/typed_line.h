// What a line typed in the linear mode asks for: keys for the program, or
// one of the mode's own words. A word begins with a slash and is the whole
// line; any other line is text.
#pragma once

#include <string_view>
#include <vector>

#include "terminal/interface/screen.h"

namespace quellmark::linear {

struct TypedLine {
  enum class Kind {
    kKeys,           // keys to hand to the program
    kLeave,          // /esc where Escape would leave: ask first
    kAgain,          // tell the whole page again
    kHelp,           // list the words
    kNotUnderstood,  // a word that is none, or a line with nothing to type
  };
  Kind kind = Kind::kKeys;
  std::vector<KeyCode> keys;
  // Where one key was waited for and the line held more than one.
  bool restDropped = false;
};

// The line, its line end taken off, as the wait takes it. Text is its
// characters as keys, then Enter; where one key is waited for, its first
// character alone. An empty line is Enter; a Ctrl-P in a line prints, and a
// line of Ctrl-Ps only prints. Escape sequences and other control characters
// in text are dropped: only the words name keys without a character.
TypedLine readTypedLine(std::string_view line, Wait::Kind wait, bool utf8);

}  // namespace quellmark::linear
