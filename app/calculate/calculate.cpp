#include "app/calculate/calculate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/calculate/case_inputs.h"
#include "app/calculate/case_output.h"
#include "app/calculate/case_reader.h"
#include "app/calculate/figure_reader.h"
#include "app/calculate/record_reader.h"
#include "app/exit_status/exit_status.h"
#include "app/output_sink/output_sink.h"
#include "calc/shown_figures.h"

namespace quellmark::calculate {

namespace {

void complain(const std::string& text) {
  std::fprintf(stderr, "quellmark: %s\n", text.c_str());
}

class Calculation {
 public:
  explicit Calculation(OutputFormat format) : writer_(format, sink_) {}

  // One case from the eight figures of the command line, as line 1.
  int fromArguments(std::span<const std::string_view> figures) {
    calc::Inputs in{};
    bool bad = false;
    for (std::size_t i = 0; i < kCaseFigures; ++i) {
      const FigureValue figure = readFigure(i + 1, kInputs[i].name, figures[i], FigureForm::kPlain);
      if (!figure.ok) {
        complain(figure.problem);
        bad = true;
      }
      in.*kInputs[i].value = figure.value;
    }
    if (bad) return kDataErrorStatus;
    writer_.begin({});
    writer_.write(1, in, calc::ShownFigures(in), {});
    sink_.flush();
    return 0;
  }

  // The cases of standard input, one a record, each written as it is formed.
  int fromInput() {
    RecordReader records(descriptorSource(STDIN_FILENO, [this] { sink_.flush(); }));
    CaseReader cases;
    bool begun = false;
    bool anyBad = false;
    while (const auto record = records.next(cases.separators())) {
      const CaseRow row = cases.read(*record);
      if (!begun && cases.started() && row.kind != CaseRow::Kind::kRefusedHeader) {
        writer_.begin(cases.columnNames());
        begun = true;
      }
      switch (row.kind) {
        case CaseRow::Kind::kSkipped:
          break;
        case CaseRow::Kind::kCase:
          writer_.write(record->line, row.inputs, calc::ShownFigures(row.inputs), row.columns);
          break;
        case CaseRow::Kind::kBad:
          anyBad = true;
          badRecord(*record, row.problem);
          break;
        case CaseRow::Kind::kRefusedHeader:
          badRecord(*record, row.problem);
          complain("no line after a refused header is read");
          return kDataErrorStatus;
      }
    }
    if (!begun) writer_.begin({});
    sink_.flush();
    return anyBad ? kDataErrorStatus : 0;
  }

  OutputSink& sink() { return sink_; }

 private:
  // The rows so far go out first, so that on a shared terminal the message
  // follows the rows of the records before it. A record that a quoted field
  // carries over line ends is named by its first line and its last.
  void badRecord(const RecordReader::Record& record, const std::string& problem) {
    sink_.flush();
    std::string lines = "line " + std::to_string(record.line);
    if (record.lastLine > record.line) {
      lines += " (to line " + std::to_string(record.lastLine) + ")";
    }
    complain(lines + ": " + problem);
  }

  // Declared before writer_, which is handed a reference to it, so it is built first and destroyed
  // last.
  OutputSink sink_{STDOUT_FILENO};
  CaseWriter writer_;
};

}  // namespace

int run(OutputFormat format, std::span<const std::string_view> figures) {
  Calculation calculation(format);
  try {
    if (!figures.empty()) return calculation.fromArguments(figures);
    try {
      return calculation.fromInput();
    } catch (const InputError& error) {
      // Rows formed before the failure still go out. This flush may itself throw OutputError,
      // which the outer handler takes because the inner try lies inside it.
      calculation.sink().flush();
      complain(std::string("cannot read the input: ") + std::strerror(error.error));
      return kInputOutputStatus;
    }
  } catch (const OutputError& error) {
    complain(std::string("cannot write the output: ") + std::strerror(error.error));
    return kInputOutputStatus;
  }
}

}  // namespace quellmark::calculate
