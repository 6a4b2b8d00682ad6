// The blanks of a typed line or a case's line: a space or a tab, where a
// word, an entry or a figure ends.
#pragma once

#include <string_view>

namespace quellmark {

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text without the blanks it starts and ends with.
constexpr std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace quellmark
