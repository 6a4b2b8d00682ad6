// The lines of cases one after the other, as `quellmark --calculate` reads
// them. The first line that is not skipped is a header when every field
// holds a letter and none reads as a figure in any form the reader accepts:
// then it names the columns. A header that names all eight inputs (by name
// or label, in any order) maps them, and its other columns are passed
// through; one that names none is skipped and the columns are read in
// order. Any other first line is a case like the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculate/case_line.h"
#include "calc/guideline.h"

namespace quellmark::calculate {

struct CaseRow {
  enum class Kind {
    kSkipped,        // a blank line, a comment, or a header
    kCase,           // inputs and columns
    kBad,            // problem says why
    kRefusedHeader,  // problem says why; no line after it can be read
  };
  Kind kind = Kind::kSkipped;
  calc::Inputs inputs{};
  // The values of the header's other columns, in its order.
  std::vector<std::string> columns;
  std::string problem;
  // A case that is still worked out, but may not be what was meant.
  std::string warning;
};

class CaseReader {
 public:
  // The line without its line end.
  CaseRow read(std::string_view line);

  // Whether the first line that is not skipped has been read.
  bool started() const { return started_; }
  // The names of the header's other columns, once it is read.
  const std::vector<std::string>& columnNames() const { return columnNames_; }

 private:
  struct Header {
    Separator separator;
    FigureForm form;
    std::size_t fields;
    // Per field: the input it maps, or npos for a column passed through;
    // empty when the header maps none.
    std::vector<std::size_t> inputOf;
  };

  CaseRow readHeader(const SplitLine& split, Separator separator);
  CaseRow readUnderHeader(std::string_view content) const;

  bool started_ = false;
  std::optional<Header> header_;
  std::vector<std::string> columnNames_;
};

// Header names compare without case, blanks, '$', ':' and trailing dots.
std::string headerKey(std::string_view name);

}  // namespace quellmark::calculate
