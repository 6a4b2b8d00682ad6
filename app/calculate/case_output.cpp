#include "app/calculate/case_output.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

#include "app/calculate/case_inputs.h"
#include "text/figure_text.h"
#include "text/number_reader.h"
#include "text/printable.h"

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
// A label of n characters is followed by the dots from n on, so the values line up: 27 characters
// get 33 dots. A label may not be longer than kLeaderEnd, as substr throws beyond the end. The
// literal must hold at least that many dots.
constexpr std::string_view kDots("............................................................",
                                 kLeaderEnd);

std::string_view layoutName(calc::Layout layout) {
  return layout == calc::Layout::kFullAnalysis ? "full analysis" : "schedule";
}

// Tells the figures that take a percent sign after the digits from those that take a dollar sign
// before them.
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
  // The result of to_chars is used without a look at its error code, so the room must suffice. A
  // sign, 309 digits and the point take 311 of the 330 characters, which leaves 19 for the
  // decimals of calc::FigureDecimals.
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, *value, std::chars_format::fixed,
                            calc::FigureDecimals(id))
                  .ptr);
}

// std::to_chars gives the shortest text that reads back as the same double.
void writeShortest(OutputSink& sink, double value) {
  // The shortest form has no fixed number of decimals: 1250.0 is written as 1250 and 0.1 as 0.1.
  // JSON has no infinity or NaN, so values meant for it must be finite.
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, value).ptr);
}

void writeNumber(OutputSink& sink, long long value) {
  char* const room = sink.reserve(kLongestNumber);
  sink.commit(std::to_chars(room, room + kLongestNumber, value).ptr);
}

// The names and texts of the program's own are written as they are: none
// needs an escape.
void writeJsonString(OutputSink& sink, std::string_view text) {
  sink.write('"');
  sink.write(text);
  sink.write('"');
}

// Outside text as a JSON string: quotes, backslashes and controls escaped.
// It is valid UTF-8, as the reader checked.
void writeEscapedJsonString(OutputSink& sink, std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  sink.write('"');
  for (const char c : text) {
    // char may be signed, and a byte from 0x80 up would then be negative and pass for a control.
    // As unsigned, such bytes are written unchanged, which keeps UTF-8 sequences whole.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      sink.write('\\');
      sink.write(c);
    } else if (byte < 0x20) {
      sink.write("\\u00");
      sink.write(kHex[byte >> 4]);
      sink.write(kHex[byte & 0xF]);
    } else {
      sink.write(c);
    }
  }
  sink.write('"');
}

// A text that a spreadsheet opening the output would take for a formula:
// one that begins as a formula or a command does (or with the tab or
// carriage return that hides such a start), unless it is a plain number.
bool mayBeFormula(std::string_view text) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
         !parseNumber(text);
}

// Outside text as a CSV field, quoted when it must be (RFC 4180); one that
// may be a formula is quoted with a leading apostrophe, so that the
// spreadsheet shows it as text.
void writeCsvField(OutputSink& sink, std::string_view text) {
  const bool formula = mayBeFormula(text);
  if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) {
    sink.write(text);
    return;
  }
  sink.write('"');
  if (formula) sink.write('\'');
  for (const char c : text) {
    if (c == '"') sink.write('"');
    sink.write(c);
  }
  sink.write('"');
}

constexpr std::string_view kOrderLabel = "Support Order for This Case";

}  // namespace

CaseWriter::CaseWriter(OutputFormat format, OutputSink& sink) : format_(format), sink_(sink) {}

void CaseWriter::begin(std::span<const std::string> columnNames) {
  columnNames_.assign(columnNames.begin(), columnNames.end());
  if (format_ != OutputFormat::kCsv) return;
  // The case's own columns (its id first, as a rule) lead, as in its input.
  for (const std::string& name : columnNames_) {
    writeCsvField(sink_, name);
    sink_.write(',');
  }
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
  sink_.write(",order,order_figure\n");
}

void CaseWriter::write(long long line, const calc::Inputs& inputs, const calc::CaseFigures& figures,
                       std::span<const std::string> columns) {
  // Worked out here once, so that the three formats show the same order.
  const calc::CaseOrder order = calc::OrderFor(inputs, figures);
  switch (format_) {
    case OutputFormat::kText:
      writeText(line, figures, order, columns);
      break;
    case OutputFormat::kJson:
      writeJson(line, inputs, figures, order, columns);
      break;
    case OutputFormat::kCsv:
      writeCsv(line, inputs, figures, order, columns);
      break;
  }
  first_ = false;
}

void CaseWriter::writeText(long long line, const calc::CaseFigures& figures,
                           const calc::CaseOrder& order, std::span<const std::string> columns) {
  // The blank line goes before each case but the first, so the output does not end in one.
  if (!first_) sink_.write('\n');
  sink_.write("Line ");
  writeNumber(sink_, line);
  sink_.write(": ");
  sink_.write(layoutName(figures.layout()));
  sink_.write('\n');
  // The two arrays differ in length and so in type; both have to become spans before the
  // conditional can choose between them.
  const std::span<const FigureId> shown = figures.layout() == calc::Layout::kFullAnalysis
                                              ? std::span<const FigureId>(kFullAnalysisOrder)
                                              : std::span<const FigureId>(kScheduleOrder);
  for (const FigureId id : shown) {
    if (!figures.shows(id)) continue;
    const std::string_view label = calc::FigureLabel(id);
    sink_.write("  ");
    sink_.write(label);
    sink_.write(kDots.substr(label.size()));
    sink_.write(' ');
    const std::optional<double>& value = figures[id].value;
    // A figure without a value is written as kDoesNotApply, so it gets neither a dollar nor a
    // percent sign.
    if (value && !isShare(id)) sink_.write('$');
    writeFigureDigits(sink_, id, value);
    if (value && isShare(id)) sink_.write('%');
    sink_.write('\n');
  }
  sink_.write("  ");
  sink_.write(kOrderLabel);
  std::size_t labelSize = kOrderLabel.size();
  if (order.figure) {
    const std::string_view name = calc::FigureName(*order.figure);
    sink_.write(" (");
    sink_.write(name);
    sink_.write(')');
    // The 3 counts the space and the two parentheses. With a name of six letters the label is 27 +
    // 6 + 3 = 36 characters long, and 24 dots follow.
    labelSize += name.size() + 3;
  }
  sink_.write(kDots.substr(labelSize));
  sink_.write(' ');
  if (order.order.value) sink_.write('$');
  // The id serves only to choose the number of decimals; when the order comes from no one figure,
  // those of Father are used.
  writeFigureDigits(sink_, order.figure.value_or(FigureId::Father), order.order.value);
  sink_.write('\n');
  for (std::size_t i = 0; i < columns.size(); ++i) {
    sink_.write("  ");
    // Names and values of these columns come from the input, so they pass through printable,
    // unlike the labels above. `columns` may not be longer than columnNames_, which is indexed
    // alongside.
    sink_.write(printable(columnNames_[i]));
    sink_.write(": ");
    sink_.write(printable(columns[i]));
    sink_.write('\n');
  }
}

void CaseWriter::writeJson(long long line, const calc::Inputs& inputs,
                           const calc::CaseFigures& figures, const calc::CaseOrder& order,
                           std::span<const std::string> columns) {
  sink_.write("{\"line\": ");
  writeNumber(sink_, line);
  sink_.write(", \"input\": {");
  for (const InputInfo& input : kInputs) {
    // Comparing addresses finds the first element because `input` is a reference into kInputs;
    // with a copy, a comma would come before the first name too.
    if (&input != &kInputs.front()) sink_.write(", ");
    writeJsonString(sink_, input.name);
    sink_.write(": ");
    writeShortest(sink_, inputs.*input.value);
  }
  sink_.write("}, \"layout\": ");
  writeJsonString(sink_, layoutName(figures.layout()));
  sink_.write(", \"figures\": {");
  // Figures the layout leaves out are skipped, so the index cannot tell whether a comma is due;
  // this flag can.
  bool firstFigure = true;
  for (std::size_t i = 0; i < calc::kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    if (!figures.shows(id)) continue;
    const calc::ShownFigure& figure = figures[id];
    if (!firstFigure) sink_.write(", ");
    firstFigure = false;
    writeJsonString(sink_, calc::FigureName(id));
    sink_.write(": {\"value\": ");
    // "value" carries the double in full, or null, and "text" the same figure rounded as the
    // screens show it. A reason is added just when there is no value.
    if (figure.value) {
      writeShortest(sink_, *figure.value);
    } else {
      sink_.write("null");
    }
    sink_.write(", \"text\": ");
    sink_.write('"');
    // Written between bare quotes without escaping, so kDoesNotApply must hold no quote, backslash
    // or control character.
    writeFigureDigits(sink_, id, figure.value);
    sink_.write('"');
    if (!figure.value) {
      sink_.write(", \"reason\": ");
      writeJsonString(sink_, figure.reason);
    }
    sink_.write('}');
  }
  sink_.write("}, \"order\": {\"value\": ");
  if (order.order.value) {
    writeShortest(sink_, *order.order.value);
  } else {
    sink_.write("null");
  }
  sink_.write(", \"text\": \"");
  writeFigureDigits(sink_, order.figure.value_or(FigureId::Father), order.order.value);
  sink_.write('"');
  if (!order.order.value) {
    sink_.write(", \"reason\": ");
    writeJsonString(sink_, order.order.reason);
  }
  sink_.write("}, \"order_figure\": ");
  if (order.figure) {
    writeJsonString(sink_, calc::FigureName(*order.figure));
  } else {
    sink_.write("null");
  }
  // The "columns" key is left out when the header brought no extra columns, whereas "order_figure"
  // stays, as null, when it has nothing to name.
  if (!columnNames_.empty()) {
    sink_.write(", \"columns\": {");
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) sink_.write(", ");
      writeEscapedJsonString(sink_, columnNames_[i]);
      sink_.write(": ");
      writeEscapedJsonString(sink_, columns[i]);
    }
    sink_.write('}');
  }
  sink_.write("}\n");
}

// None of the program's own fields holds a comma, a quote or a line end, so
// only the columns passed through may need quotes.
void CaseWriter::writeCsv(long long line, const calc::Inputs& inputs,
                          const calc::CaseFigures& figures, const calc::CaseOrder& order,
                          std::span<const std::string> columns) {
  for (const std::string& value : columns) {
    writeCsvField(sink_, value);
    sink_.write(',');
  }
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
  sink_.write(',');
  writeFigureDigits(sink_, order.figure.value_or(FigureId::Father), order.order.value);
  sink_.write(',');
  if (order.figure) sink_.write(calc::FigureName(*order.figure));
  sink_.write('\n');
}

}  // namespace quellmark::calculate
