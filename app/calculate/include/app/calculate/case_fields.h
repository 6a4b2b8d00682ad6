// One record of the cases that `quellmark --calculate` reads, split into
// its fields.
//
// A record that holds a comma is a CSV row: each comma outside quotes ends a
// field, blanks around a field are ignored, a quoted field is unquoted (two
// quotes inside stand for one) and keeps the blanks and line ends inside
// its quotes. Any other record is split at runs of blanks and tabs. Under a
// header that is split at semicolons, every record is split at semicolons in
// the same way. A blank record, or one whose first non-blank character is
// '#', is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quellmark::calculate {

enum class Separator { kBlanks, kComma, kSemicolon };

struct Field {
  // Without the blanks around it and its quotes; a quoted field keeps the
  // blanks inside them.
  std::string_view text;
  bool quoted = false;  // then two quotes in the text stand for one
  // The value, with two quotes inside a quoted field made one.
  std::string value() const;
  // The text without the blanks at either end, as a figure or a header's
  // name is read.
  std::string_view trimmed() const;
};

struct SplitRecord {
  Separator separator;
  std::vector<Field> fields;
  std::string problem;  // a quote that is not closed, text after one
};

// The record's content (without blanks around it) split at the separator.
SplitRecord splitFields(std::string_view content, Separator separator);

// The record without blanks around it, or empty for a record to skip.
std::string_view caseContent(std::string_view record);

// How a record without a header is split: a comma makes it a CSV row.
Separator separatorOf(std::string_view content);

}  // namespace quellmark::calculate
