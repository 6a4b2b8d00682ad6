// Code page 437, the PC's character set: what each byte of the video page
// looks like in Unicode, and the nearest look on a terminal without UTF-8.
#pragma once

#include <cstdint>
#include <optional>

namespace quellmark::cp437 {

// The Unicode character drawn for a byte; byte 0 shows as a blank.
char32_t toUnicode(std::uint8_t byte);

// The byte that draws a character, if code page 437 has it.
std::optional<std::uint8_t> fromUnicode(char32_t character);

// How a byte looks where only ASCII is available: either a curses
// alternate-character-set glyph, named by its letter in terminfo's acsc
// string ('l' upper-left corner, 'q' horizontal line, 'a' checker board...),
// or a plain printable ASCII character.
struct AsciiLook {
  bool alternate;
  char ch;
  bool operator==(const AsciiLook&) const = default;
};

AsciiLook asciiLook(std::uint8_t byte);

}  // namespace quellmark::cp437
