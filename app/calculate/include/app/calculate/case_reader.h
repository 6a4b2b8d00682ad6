// The records of cases one after the other, as `quellmark --calculate`
// reads them. The first record that is not skipped is a header when every
// field that is not empty holds a letter and none reads as a figure in any
// form the reader accepts: then it names the columns. A header that names
// all eight inputs (by name, label or the screen's label, in any order)
// maps them, and its other columns are passed through; one of eight
// columns that names none is skipped and the columns are read in order.
// Any other first record is a case like the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculate/case_fields.h"
#include "app/calculate/case_row.h"
#include "app/calculate/record_reader.h"

namespace quellmark::calculate {

class CaseReader {
 public:
  CaseRow read(const RecordReader::Record& record);

  // After which characters a quote opens a quoted field in the next record.
  std::string_view separators() const;
  // Whether the first record that is not skipped has been read.
  bool started() const { return started_; }
  // The names of the header's other columns, once it is read.
  const std::vector<std::string>& columnNames() const { return columnNames_; }

 private:
  struct Header {
    Separator separator;
    RowLayout layout;
  };

  CaseRow readHeader(const SplitRecord& split);

  bool started_ = false;
  RowLayout plain_ = inputsInOrder(FigureForm::kPlain);
  std::optional<Header> header_;
  std::vector<std::string> columnNames_;
};

// Header names compare without case, blanks, '$', ':' and trailing dots.
std::string headerKey(std::string_view name);

}  // namespace quellmark::calculate
