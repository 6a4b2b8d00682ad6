// One line of the cases that `quellmark --calculate` reads: the eight
// figures of a case, a line to skip, or a bad line and what is wrong with it.
//
// A line that holds a comma is a CSV row: each comma outside quotes ends a
// field, blanks around a field are ignored, a quoted field is unquoted, and
// each field must then be one figure. Any other line is split at runs of
// blanks and tabs. A blank line, or one whose first non-blank character is
// '#', is skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/guideline.h"

namespace quellmark::calculate {

// The figures of a case, in the order the screen asks for them.
inline constexpr std::size_t kCaseFigures = 8;

struct CaseLine {
  enum class Kind { kSkipped, kCase, kBad };
  Kind kind = Kind::kSkipped;
  calc::Inputs inputs{};  // kCase
  // kBad: what is wrong, for a message after the line number.
  std::string problem;
  // kBad: whether any field of the line is a figure. A first line with none
  // at all is a header.
  bool holdsFigure = false;
};

// The line without its line end.
CaseLine splitCaseLine(std::string_view line);

// The value of one figure, or a problem such as
// `figure 3, "1,250", is not one finite number`.
struct FigureValue {
  bool ok = false;
  double value = 0;
  std::string problem;
};
FigureValue readFigure(std::size_t position, std::string_view text);

// kBad for a count other than kCaseFigures: "7 figures; a case has 8".
std::string countProblem(std::size_t count);

}  // namespace quellmark::calculate
