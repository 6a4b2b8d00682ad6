// Outside text made fit for a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace quellmark {

// The text with each control character (a line end, an escape, ...) shown
// as '?', so that a message stays one printable line whatever it quotes.
std::string printable(std::string_view text);

}  // namespace quellmark
