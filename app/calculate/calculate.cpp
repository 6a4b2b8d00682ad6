/*
 * Runs the calculation on the figures of the command line or on each line of standard input, and
 * returns the exit status. Rows go from the reader through calc::ShownFigures to the writer, which
 * fills one shared sink; messages go to standard error, and those about an input line flush the
 * sink first. The writer's begin must come once before its first write, and both paths see to
 * that. Failures to read or write arrive as exceptions, which run turns into a status.
 */
#include "app/calculate/calculate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/calculate/case_inputs.h"
#include "app/calculate/case_line.h"
#include "app/calculate/case_output.h"
#include "app/calculate/case_reader.h"
#include "app/calculate/line_reader.h"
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
    // `figures` must hold kCaseFigures entries, as the loop indexes by that count. A bad figure
    // does not end the loop, so two bad figures give two messages before the status is returned.
    calc::Inputs in{};
    bool bad = false;
    for (std::size_t i = 0; i < kCaseFigures; ++i) {
      const FigureValue figure = readFigure(i + 1, figures[i], FigureForm::kPlain);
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

  // The cases of standard input, one a line, each written as it is formed.
  int fromInput() {
    LineReader reader(STDIN_FILENO, [this] { sink_.flush(); });
    CaseReader cases;
    bool begun = false;
    bool anyBad = false;
    while (const auto line = reader.next()) {
      if (line->tooLong) {
        anyBad = true;
        badLine(line->number, "longer than " + std::to_string(LineReader::kMaxLine) + " bytes");
        continue;
      }
      const CaseRow row = cases.read(line->text);
      // The first line with content settles the column names, so begin waits for it; blank lines
      // and comments before it do not count. A refused header leaves the output empty, without
      // even a CSV header.
      if (!begun && cases.started() && row.kind != CaseRow::Kind::kRefusedHeader) {
        writer_.begin(cases.columnNames());
        begun = true;
      }
      switch (row.kind) {
        case CaseRow::Kind::kSkipped:
          break;
        case CaseRow::Kind::kCase:
          if (!row.warning.empty()) warn(line->number, row.warning);
          writer_.write(line->number, row.inputs, calc::ShownFigures(row.inputs), row.columns);
          break;
        case CaseRow::Kind::kBad:
          anyBad = true;
          badLine(line->number, row.problem);
          break;
        case CaseRow::Kind::kRefusedHeader:
          badLine(line->number, row.problem);
          complain("no line after a refused header is read");
          return kDataErrorStatus;
      }
    }
    // Input that held no case still gets its CSV header.
    if (!begun) writer_.begin({});
    sink_.flush();
    return anyBad ? kDataErrorStatus : 0;
  }

  OutputSink& sink() { return sink_; }

 private:
  // The rows so far go out first, so that on a shared terminal the message
  // follows the rows of the lines before it.
  void badLine(long long number, const std::string& problem) {
    sink_.flush();
    complain("line " + std::to_string(number) + ": " + problem);
  }

  // A warning a line, up to a few: a long file of one kind would otherwise
  // bury every other message.
  void warn(long long number, const std::string& warning) {
    if (warnings_ > kWarningsShown) return;
    sink_.flush();
    // Warnings 1 to 5 are shown, the sixth puts the notice in its place, and from the seventh on
    // the test above returns at once.
    if (++warnings_ > kWarningsShown) {
      complain("further warnings are left out");
      return;
    }
    complain("warning: line " + std::to_string(number) + ": " + warning);
  }

  static constexpr int kWarningsShown = 5;
  int warnings_ = 0;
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
