// The figures of each case as `quellmark --calculate` writes them: as plain
// text with the screens' labels, as JSON Lines, or as CSV.
#pragma once

#include "app/calculate/output_sink.h"
#include "calc/guideline.h"
#include "calc/shown_figures.h"

namespace quellmark::calculate {

enum class OutputFormat { kText, kJson, kCsv };

class CaseWriter {
 public:
  CaseWriter(OutputFormat format, OutputSink& sink);

  // Before the first case: the CSV header, nothing in the other formats.
  void begin();
  // One case: the input line it came from, its entries and its figures.
  void write(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures);

 private:
  void writeText(long long line, const calc::CaseFigures& figures);
  void writeJson(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures);
  void writeCsv(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures);

  OutputFormat format_;
  OutputSink& sink_;
  bool first_ = true;
};

}  // namespace quellmark::calculate
