// Outside text made fit for a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace quellmark {

// The text as the user's locale (LC_ALL, LC_CTYPE, LANG) shows it, with
// each byte of what it cannot show (a control character, C0 or C1, a line
// end, an escape, a byte of no character) written as a backslash and three
// octal digits, so that a message stays one line that leaves the terminal
// as it was, and a name in it can still be found; characters that would
// hide or disguise themselves (a no-break space, a byte-order mark, the
// marks that turn the direction of text) are shown by name, as <U+00A0>.
std::string printable(std::string_view text);

}  // namespace quellmark
