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
    kNoSuchItem,     // at a menu, text whose characters choose no item
  };
  Kind kind = Kind::kKeys;
  std::vector<KeyCode> keys;
  // Where one key was waited for and the line held more than one.
  bool restDropped = false;
  // The prints the line asks for, whatever else it holds: each Ctrl-P in
  // it, and the word /print.
  int prints = 0;
  // Where the keys replace a field's text with the line's: the form may
  // refuse the line, and the field then gets its text back.
  bool replacesField = false;
};

// The line, its line end taken off, as the wait takes it. Text is its
// characters as keys, then Enter; in a field, the field emptied first with
// the keys the form takes (Home, then Del for each cell), so that the line
// is the field's new text; where one key is waited for, its first character
// alone. An empty line is Enter; at a menu, text that chooses no item is
// refused, where its Enter would choose the highlighted one unasked. Escape sequences and other
// control characters in text are dropped: only the words name keys without a character.
TypedLine readTypedLine(std::string_view line, const Wait& wait, bool utf8);

// The keys that empty a field of the given width and leave it there.
std::vector<KeyCode> keysEmptyingField(int width);

}  // namespace quellmark::linear
