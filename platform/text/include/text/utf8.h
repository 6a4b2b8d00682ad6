// UTF-8, the encoding of the terminals the glyphs are written to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmark::utf8 {

void append(std::string& out, char32_t character);

// The character at the start of some bytes. `length` bytes are used up: the
// character's, or those that cannot belong to one. A character cut off by the
// end of the bytes is incomplete: more bytes may finish it.
struct Decoded {
  std::size_t length;
  std::optional<char32_t> character;
  bool incomplete = false;
};
Decoded decodeFirst(std::string_view bytes);

// The characters of a text; a byte that does not belong to a well-formed
// character becomes U+FFFD.
std::u32string decoded(std::string_view text);

// The bytes of each character of a text, as decodeFirst takes them: a byte
// that does not belong to a well-formed character stands alone, and a
// character cut off by the end is the last piece.
std::vector<std::string_view> characters(std::string_view text);

// Whether the character type of the locale set now is UTF-8.
bool localeIsUtf8();

}  // namespace quellmark::utf8
