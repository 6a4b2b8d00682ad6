// The number syntax of the console's standard input, on text alone: the
// entries of a typed line are separated by blanks, tabs and line ends, and
// an entry is taken only when all of it is one finite number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quellmark {

// Blank, tab, carriage return or line feed.
bool isEntrySeparator(char c);

// The value of an entry, when the whole of it is an optional sign, digits
// with at most one decimal point among them (at least one digit) and an
// optional exponent (e or E, an optional sign, digits), and the value is
// finite. A value too small for a double is read as zero.
std::optional<double> parseNumber(std::string_view entry);

struct EntryScan {
  enum class Kind {
    kNone,     // only separators: the entry is still to come
    kNumber,   // value holds it
    kRefused,  // the entry from begin to end is not a finite number
  };
  Kind kind = Kind::kNone;
  double value = 0;
  // The entry's first character and the one after its last; both are the
  // text's size for kNone.
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Why an entry that is no number was refused, in words for the user, with
// the number meant where the entry is one written another way: with
// thousands commas, a decimal comma or a dollar sign.
std::string refusalReason(std::string_view entry);

// Skips separators and looks at the entry that follows.
EntryScan scanEntry(std::string_view text);

}  // namespace quellmark
