/*
 * Converts between code points and UTF-8 bytes, one character at a time when writing and a whole
 * text at once when reading. Neither direction reports an error: malformed input decodes to U+FFFD
 * and decoding goes on after it. Nothing is kept between calls, so a character split across two
 * texts is not joined.
 */
#include "utf8.h"

#include <algorithm>

namespace quellmark::utf8 {

void append(std::string& out, char32_t character) {
  const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | character >> 6);
    out += continuation(character);
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | character >> 12);
    out += continuation(character >> 6);
    out += continuation(character);
  } else {
    out += static_cast<char>(0xF0 | character >> 18);
    out += continuation(character >> 12);
    out += continuation(character >> 6);
    out += continuation(character);
  }
}

std::u32string decoded(std::string_view text) {
  constexpr char32_t kReplacement = U'\uFFFD';
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t character = lead;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, character = lead & 0x07, smallest = 0x10000;
    } else if (lead >= 0x80) {
      // A stray continuation byte, or a lead no valid character has (C0, C1, F5 and up); zero
      // keeps whole false below.
      length = 0;
    }
    std::size_t taken = 1;
    for (; taken < length; ++taken) {
      if (at + taken == text.size()) break;
      const auto next = static_cast<unsigned char>(text[at + taken]);
      // The byte that breaks the sequence is not consumed: E2 82 41 gives one U+FFFD, then 'A'.
      if ((next & 0xC0) != 0x80) break;
      character = character << 6 | (next & 0x3F);
    }
    const bool whole = length != 0 && taken == length;
    // smallest rejects overlong forms: E0 80 80 yields 0, below 0x800, so its three bytes become
    // one U+FFFD.
    const bool valid = whole && character >= smallest && character <= 0x10FFFF &&
                       (character < 0xD800 || character > 0xDFFF);
    characters += valid ? character : kReplacement;
    at += whole ? length : std::max<std::size_t>(taken, 1);
  }
  return characters;
}

}  // namespace quellmark::utf8
