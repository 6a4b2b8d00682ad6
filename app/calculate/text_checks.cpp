/*
 * Walks UTF-8 text one character at a time with utf8::decodeFirst, stopping at the first bytes
 * that do not decode. Empty text is valid but holds no letter.
 */
#include "app/calculate/text_checks.h"

#include "text/utf8.h"

namespace quellmark::calculate {

namespace {

bool isLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // U+00D7 and U+00F7 are the multiplication and division signs amid the accented letters.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return (c >= 0x370 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0xD7FF);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const utf8::Decoded next = utf8::decodeFirst(text);
    if (!next.character) return false;
    text.remove_prefix(next.length);
  }
  return true;
}

bool holdsLetter(std::string_view text) {
  while (!text.empty()) {
    const utf8::Decoded next = utf8::decodeFirst(text);
    if (!next.character) return false;
    // Returns at once, so bytes after the first letter are not checked.
    if (isLetter(*next.character)) return true;
    text.remove_prefix(next.length);
  }
  return false;
}

}  // namespace quellmark::calculate
