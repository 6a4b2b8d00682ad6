// One row of cases read into its eight inputs and the columns passed
// through, with a header or without: a fault is told in the same words
// either way, each figure named by its place in the record and its input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculate/case_fields.h"
#include "app/calculate/figure_reader.h"
#include "calc/guideline.h"

namespace quellmark::calculate {

struct CaseRow {
  enum class Kind {
    kSkipped,        // a blank record, a comment, or a header
    kCase,           // inputs and columns
    kBad,            // problem says why
    kRefusedHeader,  // problem says why; no record after it can be read
  };
  Kind kind = Kind::kSkipped;
  calc::Inputs inputs{};
  // The values of the header's other columns, in its order.
  std::vector<std::string> columns;
  std::string problem;
};

// Where the inputs stand in a row, and how its figures are read.
struct RowLayout {
  static constexpr std::size_t kPassedThrough = static_cast<std::size_t>(-1);
  FigureForm form;
  // Per field: the input it holds, or kPassedThrough.
  std::vector<std::size_t> inputOf;
  // A header of its own columns: a row of another length is told against it.
  bool countsHeader = false;
};

// The eight inputs in the order the screen asks for them.
RowLayout inputsInOrder(FigureForm form);

CaseRow readRow(const SplitRecord& split, const RowLayout& layout);

// A count as a message gives it: "1 field", "9 fields".
std::string counted(std::size_t count, std::string_view noun);

}  // namespace quellmark::calculate
