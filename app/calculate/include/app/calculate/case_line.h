// One line of the cases that `quellmark --calculate` reads, split into its
// fields, and the eight figures of a line read without a header.
//
// A line that holds a comma is a CSV row: each comma outside quotes ends a
// field, blanks around a field are ignored, a quoted field is unquoted (two
// quotes inside stand for one). Any other line is split at runs of blanks
// and tabs. Under a header that is split at semicolons, every line is split
// at semicolons in the same way. A blank line, or one whose first non-blank
// character is '#', is skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculate/case_inputs.h"
#include "app/calculate/figure_reader.h"
#include "calc/guideline.h"

namespace quellmark::calculate {

enum class Separator { kBlanks, kComma, kSemicolon };

struct Field {
  std::string_view text;  // without its quotes and the blanks around it
  bool quoted = false;    // then two quotes in the text stand for one
  // The value, with two quotes inside a quoted field made one.
  std::string value() const;
};

struct SplitLine {
  std::vector<Field> fields;
  std::string problem;  // a quote that is not closed, text after one
};

// The line's content (without blanks around it) split at the separator.
SplitLine splitFields(std::string_view content, Separator separator);

// The line without blanks around it, or empty for a line to skip.
std::string_view caseContent(std::string_view line);

// How a line without a header is split: a comma makes it a CSV row.
Separator separatorOf(std::string_view content);

struct CaseLine {
  enum class Kind { kSkipped, kCase, kBad };
  Kind kind = Kind::kSkipped;
  calc::Inputs inputs{};  // kCase
  // kBad: what is wrong, for a message after the line number.
  std::string problem;
  // kCase: a field of exactly three digits after one of one to three, as in
  // 1,250 split at its comma: a possible thousands separator.
  bool splitThousands = false;
};

// The eight figures of a line read without a header, in the order the
// screen asks for them.
CaseLine splitCaseLine(std::string_view line);

// kBad for a count other than kCaseFigures: "7 figures; a case has 8".
std::string countProblem(std::size_t count);

}  // namespace quellmark::calculate
