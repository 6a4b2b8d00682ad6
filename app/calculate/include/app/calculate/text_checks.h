// What --calculate asks of the texts it reads: that a column passed through
// is valid UTF-8, and that a header's name holds a letter.
#pragma once

#include <string_view>

namespace quellmark::calculate {

bool isValidUtf8(std::string_view text);

// A letter of the Latin, Greek, Cyrillic and other alphabets, or of the
// scripts of East Asia; not a digit, sign, space or currency sign. False
// when the bytes before the first letter are not valid UTF-8.
bool holdsLetter(std::string_view text);

}  // namespace quellmark::calculate
