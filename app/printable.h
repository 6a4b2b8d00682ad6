// Text from outside (an argument, a path, another program's message) made
// safe to show on one line of a terminal.
#pragma once

#include <string>
#include <string_view>

namespace quellmark {

// Each control character, a line end among them, as a question mark.
std::string printable(std::string_view text);

}  // namespace quellmark
