#include "utf8.h"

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

}  // namespace quellmark::utf8
