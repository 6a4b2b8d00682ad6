#include "case_output.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

#include "text/figure_text.h"

namespace quellmark::calculate {

namespace {

using calc::FigureId;

struct Entry {
  std::string_view name;
  double calc::Inputs::*value;
};

constexpr std::array<Entry, 8> kEntries{{
    {"Ncust", &calc::Inputs::Ncust},
    {"Med", &calc::Inputs::Med},
    {"ChldSuppt", &calc::Inputs::ChldSuppt},
    {"Cust", &calc::Inputs::Cust},
    {"Med2", &calc::Inputs::Med2},
    {"ChldSuppt2", &calc::Inputs::ChldSuppt2},
    {"Children", &calc::Inputs::Children},
    {"Number", &calc::Inputs::Number},
}};

// The labels of the plain text, in the screens' words, by figure.
constexpr std::array<std::string_view, calc::kFigureCount> kLabels{
    "Non-Custodial Parent's Available Gross Income",
    "Custodial Parent's Available Gross Income",
    "The Combined Gross Income of the Parents",
    "Non-Custodial Parent's Percentage",
    "Custodial Parent's Percentage",
    "Total Support Under Guidelines",
    "Non-Custodial Parent's Support Amount (w/ sole custody)",
    "Support Order with Partial Custody",
    "Total Support per week for One Child",
    "Total Support per week for Two Children",
    "Total Support per week for Three Children",
    "Total Support per week for Four Children",
    "Total Support per week for Five or more Children",
    "Support Order for One Child, sole custody",
    "Support Order for Two Children, sole custody",
    "Support Order for Three Children, sole custody",
    "Support Order for Four Children, sole custody",
    "Support Order for Five or more Children, sole custody",
    "Support Order for One Child, split custody",
    "Support Order for Two Children, split custody",
    "Support Order for Three Children, split custody",
    "Support Order for Four Children, split custody",
    "Support Order for Five or more Children, split custody",
};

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

// The figure as the screens write it, without its dollar or percent sign.
std::string figureDigits(FigureId id, const calc::ShownFigure& figure) {
  return figureText(figure.value, calc::FigureDecimals(id));
}

// std::to_chars gives the shortest text that reads back as the same double.
void writeShortest(OutputSink& sink, double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  sink.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

void writeNumber(OutputSink& sink, long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  sink.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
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
  for (const Entry& entry : kEntries) {
    sink_.write(',');
    sink_.write(entry.name);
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
    const std::string_view label = kLabels[static_cast<std::size_t>(id)];
    sink_.write("  ");
    sink_.write(label);
    sink_.write(kDots.substr(label.size()));
    sink_.write(' ');
    sink_.write(figureText(figures[id].value, calc::FigureDecimals(id), isShare(id) ? "" : "$",
                           isShare(id) ? "%" : ""));
    sink_.write('\n');
  }
}

void CaseWriter::writeJson(long long line, const calc::Inputs& inputs,
                           const calc::CaseFigures& figures) {
  sink_.write("{\"line\": ");
  writeNumber(sink_, line);
  sink_.write(", \"input\": {");
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    if (i > 0) sink_.write(", ");
    writeJsonString(sink_, kEntries[i].name);
    sink_.write(": ");
    writeShortest(sink_, inputs.*kEntries[i].value);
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
    writeJsonString(sink_, figureDigits(id, figure));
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
  for (const Entry& entry : kEntries) {
    sink_.write(',');
    writeShortest(sink_, inputs.*entry.value);
  }
  sink_.write(',');
  sink_.write(layoutName(figures.layout()));
  for (std::size_t i = 0; i < calc::kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    sink_.write(',');
    if (figures.shows(id)) sink_.write(figureDigits(id, figures[id]));
  }
  sink_.write('\n');
}

}  // namespace quellmark::calculate
