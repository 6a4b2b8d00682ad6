/*
 * Converts between characters and their UTF-8 bytes. decodeFirst holds the rules for what is well
 * formed; decoded and characters call it repeatedly, dropping the length it returns, which is at
 * least 1, so both reach the end of any text. append goes the other way, and localeIsUtf8 asks the
 * C library about the current locale.
 */
#include "text/utf8.h"

#include <langinfo.h>

#include <cstring>

namespace quellmark::utf8 {

void append(std::string& out, char32_t character) {
  // Six bits go into each byte after the first: U+20AC is written as E2 82 AC.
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

// The bytes must not be empty, as the first is read unchecked.
Decoded decodeFirst(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length;
  char32_t character;
  char32_t smallest;
  if (lead < 0x80) {
    return {1, lead};
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte cannot lead, C0 and C1 could only start overlong forms, and F5 upward
    // would pass 0x10FFFF.
    return {1, std::nullopt};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {i, std::nullopt, true};
    const auto next = static_cast<unsigned char>(bytes[i]);
    // The byte that breaks the sequence is not used up, so in E2 41 the A is still decoded next.
    if ((next & 0xC0) != 0x80) return {i, std::nullopt};
    character = character << 6 | (next & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the last code point; all the bytes read are
  // used up, so E0 80 80 gives one U+FFFD in decoded, not three.
  const bool valid =
      character >= smallest && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  return {length, valid ? std::optional(character) : std::nullopt};
}

std::u32string decoded(std::string_view text) {
  constexpr char32_t kReplacement = U'\uFFFD';
  std::u32string characters;
  while (!text.empty()) {
    const Decoded next = decodeFirst(text);
    characters += next.character.value_or(kReplacement);
    text.remove_prefix(next.length);
  }
  return characters;
}

// The pieces are views into the caller's text, which must outlive them; joined in order they give
// it back unchanged.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t length = decodeFirst(text).length;
    pieces.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return pieces;
}

bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace quellmark::utf8
