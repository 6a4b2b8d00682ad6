#include "case_output.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

#include "case_inputs.h"
#include "figure_text.h"

namespace quellmark::calculate {

namespace {

using calc::FigureId;

// The plain text lists the figures in the order the screens show them;
// each layout leaves out those it does not show.
constexpr std::array<FigureId, 8> kScheduleOrder{
    FigureId::AvailableNcust, FigureId::AvailableCust,  FigureId::AdjIncome,
    FigureId::Percent,        FigureId::mPercent,       FigureId::Support,
    FigureId::Father,         FigureId::PartialCustody,
};
// In the full analysis each sole-custody order stands beside its split one.
constexpr std::array<FigureId, 20> kFullAnalysisOrder{
    FigureId::AvailableNcust,
    FigureId::AvailableCust,
    FigureId::AdjIncome,
    FigureId::A,
    FigureId::B,
    FigureId::C,
    FigureId::D,
    FigureId::E,
    FigureId::Percent,
    FigureId::mPercent,
    FigureId::SoleA,
    FigureId::SplitA,
    FigureId::SoleB,
    FigureId::SplitB,
    FigureId::SoleC,
    FigureId::SplitC,
    FigureId::SoleD,
    FigureId::SplitD,
    FigureId::SoleE,
    FigureId::SplitE,
};

// The dot leaders of the plain text end here, past the longest label.
constexpr std::size_t kLeaderEnd = 60;
constexpr std::string_view kDots("............................................................",
                                 kLeaderEnd);

std::string_view layoutName(calc::Layout layout) {
  return layout == calc::Layout::kFullAnalysis ? "full analysis" : "schedule";
}

bool isShare(FigureId id) {
  return id == FigureId::Percent || id == FigureId::mPercent;
}

// Numbers are formed in the output's own buffer, with no copy between.
// The largest double takes 309 digits before the point.
constexpr std::size_t kLongestNumber = 330;

// The figure as the screens write it, without its dollar or percent sign.
void writeFigureDigits(OutputSink& sink, FigureId id, const std::optional<double>& value) {
  if (!value) {
    sink.write(kDoesNotApply);
    return;
  }
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, *value, std::chars_format::fixed,
                            calc::FigureDecimals(id))
                  .ptr);
}

// std::to_chars gives the shortest text that reads back as the same double.
void writeShortest(OutputSink& sink, double value) {
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, value).ptr);
}

void writeNumber(OutputSink& sink, long long value) {
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, value).ptr);
}

// Every name and text written as a JSON string is one of the fixed texts
// here or a figure's digits, none with a character that needs an escape.
void writeJsonString(OutputSink& sink, std::string_view text) {
  sink.write('"');
  sink.write(text);
  sink.write('"');
}

}  // namespace

CaseWriter::CaseWriter(OutputFormat format, OutputSink& sink) : format_(format), sink_(sink) {}

void CaseWriter::begin() {
  if (format_ != OutputFormat::kCsv) return;
  sink_.write("line");
  for (const InputInfo& input : kInputs) {
    sink_.write(',');
    sink_.write(input.name);
  }
  sink_.write(",layout");
  for (std::size_t i = 0; i < calc::kFigureCount; ++i) {
    sink_.write(',');
    sink_.write(calc::FigureName(static_cast<FigureId>(i)));
  }
  sink_.write('\n');
}

void CaseWriter::write(long long line, const calc::Inputs& inputs,
                       const calc::CaseFigures& figures) {
  switch (format_) {
    case OutputFormat::kText:
      writeText(line, figures);
      break;
    case OutputFormat::kJson:
      writeJson(line, inputs, figures);
      break;
    case OutputFormat::kCsv:
      writeCsv(line, inputs, figures);
      break;
  }
  first_ = false;
}

void CaseWriter::writeText(long long line, const calc::CaseFigures& figures) {
  if (!first_) sink_.write('\n');
  sink_.write("Line ");
  writeNumber(sink_, line);
  sink_.write(": ");
  sink_.write(layoutName(figures.layout()));
  sink_.write('\n');
  const std::span<const FigureId> order = figures.layout() == calc::Layout::kFullAnalysis
                                              ? std::span<const FigureId>(kFullAnalysisOrder)
                                              : std::span<const FigureId>(kScheduleOrder);
  for (const FigureId id : order) {
    if (!figures.shows(id)) continue;
    const std::string_view label = calc::FigureLabel(id);
    sink_.write("  ");
    sink_.write(label);
    sink_.write(kDots.substr(label.size()));
    sink_.write(' ');
    const std::optional<double>& value = figures[id].value;
    if (value && !isShare(id)) sink_.write('$');
    writeFigureDigits(sink_, id, value);
    if (value && isShare(id)) sink_.write('%');
    sink_.write('\n');
  }
}

void CaseWriter::writeJson(long long line, const calc::Inputs& inputs,
                           const calc::CaseFigures& figures) {
  sink_.write("{\"line\": ");
  writeNumber(sink_, line);
  sink_.write(", \"input\": {");
  for (const InputInfo& input : kInputs) {
    if (&input != &kInputs.front()) sink_.write(", ");
    writeJsonString(sink_, input.name);
    sink_.write(": ");
    writeShortest(sink_, inputs.*input.value);
  }
  sink_.write("}, \"layout\": ");
  writeJsonString(sink_, layoutName(figures.layout()));
  sink_.write(", \"figures\": {");
  bool firstFigure = true;
  for (std::size_t i = 0; i < calc::kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    if (!figures.shows(id)) continue;
    const calc::ShownFigure& figure = figures[id];
    if (!firstFigure) sink_.write(", ");
    firstFigure = false;
    writeJsonString(sink_, calc::FigureName(id));
    sink_.write(": {\"value\": ");
    if (figure.value) {
      writeShortest(sink_, *figure.value);
    } else {
      sink_.write("null");
    }
    sink_.write(", \"text\": ");
    sink_.write('"');
    writeFigureDigits(sink_, id, figure.value);
    sink_.write('"');
    if (!figure.value) {
      sink_.write(", \"reason\": ");
      writeJsonString(sink_, figure.reason);
    }
    sink_.write('}');
  }
  sink_.write("}}\n");
}

// No field holds a comma, a quote or a line end, so none is quoted.
void CaseWriter::writeCsv(long long line, const calc::Inputs& inputs,
                          const calc::CaseFigures& figures) {
  writeNumber(sink_, line);
  for (const InputInfo& input : kInputs) {
    sink_.write(',');
    writeShortest(sink_, inputs.*input.value);
  }
  sink_.write(',');
  sink_.write(layoutName(figures.layout()));
  for (std::size_t i = 0; i < calc::kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    sink_.write(',');
    if (figures.shows(id)) writeFigureDigits(sink_, id, figures[id].value);
  }
  sink_.write('\n');
}

}  // namespace quellmark::calculate
