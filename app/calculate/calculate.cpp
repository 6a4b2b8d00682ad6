#include "calculate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "case_inputs.h"
#include "case_line.h"
#include "case_output.h"
#include "exit_status.h"
#include "line_reader.h"
#include "output_sink.h"
#include "shown_figures.h"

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
      const FigureValue figure = readFigure(i + 1, figures[i]);
      if (!figure.ok) {
        complain(figure.problem);
        bad = true;
      }
      in.*kInputs[i].value = figure.value;
    }
    if (bad) return kDataErrorStatus;
    writer_.begin();
    writer_.write(1, in, calc::ShownFigures(in));
    sink_.flush();
    return 0;
  }

  // The cases of standard input, one a line, each written as it is formed.
  int fromInput() {
    writer_.begin();
    LineReader reader(STDIN_FILENO, [this] { sink_.flush(); });
    bool anyBad = false;
    bool content = false;  // a line other than a blank or a comment came
    while (const auto line = reader.next()) {
      const bool first = !content;
      if (line->tooLong) {
        content = true;
        anyBad = true;
        badLine(line->number, "longer than " + std::to_string(LineReader::kMaxLine) + " bytes");
        continue;
      }
      const CaseLine caseLine = splitCaseLine(line->text);
      if (caseLine.kind == CaseLine::Kind::kSkipped) continue;
      content = true;
      if (caseLine.kind == CaseLine::Kind::kCase) {
        writer_.write(line->number, caseLine.inputs, calc::ShownFigures(caseLine.inputs));
      } else if (!first || caseLine.holdsFigure) {
        anyBad = true;
        badLine(line->number, caseLine.problem);
      }
      // A first line that holds no figure at all is a header.
    }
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
