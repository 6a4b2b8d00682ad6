// The figures of each case as `quellmark --calculate` writes them: as plain
// text with the screens' labels, as JSON Lines, or as CSV; each with the
// order for the case, and the columns of the input passed through.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/output_sink/output_sink.h"
#include "calc/guideline.h"
#include "calc/shown_figures.h"

namespace quellmark::calculate {

enum class OutputFormat { kText, kJson, kCsv };

class CaseWriter {
 public:
  CaseWriter(OutputFormat format, OutputSink& sink);

  // Before the first case: the CSV header, with the names of the columns
  // passed through at its start; nothing in the other formats.
  void begin(std::span<const std::string> columnNames);
  // One case: the input line it came from, its entries, its figures and
  // the values of the columns passed through.
  void write(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures,
             std::span<const std::string> columns);

 private:
  void writeText(long long line, const calc::CaseFigures& figures, const calc::CaseOrder& order,
                 std::span<const std::string> columns);
  void writeJson(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures,
                 const calc::CaseOrder& order, std::span<const std::string> columns);
  void writeCsv(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures,
                const calc::CaseOrder& order, std::span<const std::string> columns);

  OutputFormat format_;
  OutputSink& sink_;
  std::vector<std::string> columnNames_;
  bool first_ = true;
};

}  // namespace quellmark::calculate
