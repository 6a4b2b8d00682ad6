// The keys of a golden's script, kept beside its page as NAME.keys: from
// power-on, each key typed at a wait of its own. A line is text typed a
// character at a time, with the keys that type no character named between
// angle brackets (<Enter>, <Escape>, <Up>); the line's end is no key. A
// line that starts with '#' is for the reader, and so is an empty line.
#pragma once

#include <string_view>
#include <vector>

#include "terminal/interface/screen.h"

namespace quellmark::harness {

// The keys of such a text; a name no key has, an unclosed bracket or a
// character no key types throws std::invalid_argument naming the line.
std::vector<KeyCode> parseGoldenKeys(std::string_view text);

}  // namespace quellmark::harness
