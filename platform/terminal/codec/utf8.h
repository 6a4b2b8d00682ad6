// UTF-8, the encoding of the terminals the glyphs are written to.
#pragma once

#include <string>
#include <string_view>

namespace quellmark::utf8 {

void append(std::string& out, char32_t character);

// The characters of a text; a byte that does not belong to a well-formed
// character becomes U+FFFD.
std::u32string decoded(std::string_view text);

}  // namespace quellmark::utf8
