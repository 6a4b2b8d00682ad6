#include "app/calculate/calculate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/calculate/case_line.h"
#include "app/calculate/line_reader.h"
#include "app/calculate/output_sink.h"
#include "app/exit_status/exit_status.h"
#include "calc/shown_figures.h"
#include "case_output.h"
#include "text/printable.h"

namespace quellmark::calculate {

namespace {

void complain(const std::string& text) {
  std::fprintf(stderr, "quellmark: %s\n", text.c_str());
}

int refuseCommandLine(const std::string& text) {
  complain(text);
  return kUsageStatus;
}

std::string unexpected(std::string_view argument) {
  return "unexpected argument '" + printable(argument) + "'; try 'quellmark --help'";
}

class Calculation {
 public:
  explicit Calculation(OutputFormat format) : writer_(format, sink_) {}

  // One case from the eight figures of the command line, as line 1.
  int fromArguments(std::span<char* const> figures) {
    calc::Inputs in{};
    double* const entries[] = {&in.Ncust, &in.Med,        &in.ChldSuppt, &in.Cust,
                               &in.Med2,  &in.ChldSuppt2, &in.Children,  &in.Number};
    bool bad = false;
    for (std::size_t i = 0; i < kCaseFigures; ++i) {
      const FigureValue figure = readFigure(i + 1, figures[i]);
      if (!figure.ok) {
        complain(figure.problem);
        bad = true;
      }
      *entries[i] = figure.value;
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

int run(std::span<char* const> arguments) {
  OutputFormat format = OutputFormat::kText;
  std::size_t options = 0;
  for (; options < arguments.size(); ++options) {
    const std::string_view argument = arguments[options];
    if (!argument.starts_with("--")) break;
    OutputFormat asked;
    if (argument == "--json") {
      asked = OutputFormat::kJson;
    } else if (argument == "--csv") {
      asked = OutputFormat::kCsv;
    } else {
      return refuseCommandLine(unexpected(argument));
    }
    if (format != OutputFormat::kText && format != asked) {
      return refuseCommandLine("--json and --csv cannot go together");
    }
    format = asked;
  }
  const std::span<char* const> figures = arguments.subspan(options);
  for (const char* argument : figures) {
    if (std::string_view(argument).starts_with("--")) {
      return refuseCommandLine(unexpected(argument));
    }
  }
  if (!figures.empty() && figures.size() != kCaseFigures) {
    return refuseCommandLine("a case takes " + std::to_string(kCaseFigures) + " figures, not " +
                             std::to_string(figures.size()));
  }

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
