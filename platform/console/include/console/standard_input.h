// The console's standard input: the user's typing one line at a time, with
// echo at the cursor, read as numbers by "%lf".
#pragma once

#include <cstddef>
#include <string_view>

namespace quellmark {

// The most characters a typed line holds; further ones are refused with a
// beep, so typing can never overrun the line.
constexpr std::size_t kLineCapacity = 127;

// The input formats the program uses, "%lf" and " %lf": one number. Leading
// blanks change nothing, since every read skips blanks and line ends first.
// Any other format does not compile.
class NumberFormat {
 public:
  consteval NumberFormat(const char* text) {
    std::string_view format(text);
    while (!format.empty() && format.front() == ' ') format.remove_prefix(1);
    if (format != "%lf") throw "unsupported input format";
  }
};

// Reads the next entry into the quantity. Text that earlier reads left is
// used first; when none is left, a line is typed at the cursor. An entry
// that is not a finite number is refused: a beep, the rest of its line is
// dropped and its echo taken off the screen, and the entry is typed again
// where the read began. So the quantity always receives a number.
void scanf(NumberFormat format, double* quantity);

}  // namespace quellmark
