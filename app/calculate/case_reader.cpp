#include "app/calculate/case_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "app/calculate/case_inputs.h"
#include "app/calculate/figure_reader.h"
#include "app/calculate/text_checks.h"
#include "calc/shown_figures.h"

namespace quellmark::calculate {

namespace {

// The names the output uses itself, beside the inputs and the figures.
constexpr std::array<std::string_view, 4> kOutputNames{"line", "layout", "order", "order_figure"};

constexpr std::string_view kEightInputs =
    "(Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number)";

// Before the first record is read, either may separate its fields.
constexpr std::string_view kEitherSeparator = ",;";

// A semicolon outside quotes, as the record reader found them, makes a
// header semicolon-separated; otherwise it is split as any record is.
Separator headerSeparator(std::string_view content) {
  QuoteScan scan(kEitherSeparator, false);
  for (const char c : content) {
    scan.take(c);
    if (c == ';' && !scan.insideQuotes()) return Separator::kSemicolon;
  }
  return separatorOf(content);
}

bool isHeader(const SplitRecord& split) {
  if (!split.problem.empty()) return false;
  bool anyWord = false;
  for (const Field& field : split.fields) {
    const std::string_view text = field.trimmed();
    if (text.empty()) continue;
    if (!holdsLetter(text) || readsAsFigure(text)) return false;
    anyWord = true;
  }
  return anyWord;
}

// Gives `a`, `a and b`, or `a, b and c`.
std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// The inputs a header's name may stand for: one, or for a label the
// screen shows twice, both parents' in the screen's order.
std::vector<std::size_t> inputsNamed(const std::string& key) {
  std::vector<std::size_t> inputs;
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    if (key == headerKey(kInputs[i].name) || key == headerKey(kInputs[i].label) ||
        key == headerKey(kInputs[i].screenLabel)) {
      inputs.push_back(i);
    }
  }
  return inputs;
}

// The inputs' own names are taken as theirs before this is asked.
bool isOutputName(const std::string& key) {
  for (const calc::FigureInfo& figure : calc::kFigures) {
    if (key == headerKey(figure.name)) return true;
  }
  // These names are lower case without blanks, so they equal their own keys and are compared
  // directly.
  return std::ranges::any_of(kOutputNames, [&](std::string_view name) { return key == name; });
}

CaseRow refusedHeader(std::string problem) {
  CaseRow row;
  row.kind = CaseRow::Kind::kRefusedHeader;
  row.problem = std::move(problem);
  return row;
}

}  // namespace

// Brings a column name to the form in which names are compared: `Chld Suppt.:` and `CHLDSUPPT`
// both become chldsuppt. Only ASCII letters change case; other bytes are kept. Trailing points go
// last, once a colon behind them has been dropped.
std::string headerKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c == ' ' || c == '\t' || c == '$' || c == ':') continue;
    key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  while (!key.empty() && key.back() == '.') key.pop_back();
  return key;
}

std::string_view CaseReader::separators() const {
  if (!started_) return kEitherSeparator;
  return header_ && header_->separator == Separator::kSemicolon ? ";" : ",";
}

CaseRow CaseReader::read(const RecordReader::Record& record) {
  const std::string_view content = caseContent(record.text);
  if (record.tooLong) {
    CaseRow row;
    row.kind = CaseRow::Kind::kBad;
    row.problem = "longer than " + std::to_string(RecordReader::kMaxRecord) + " bytes";
    // Only a quoted field carries a record over a line end.
    if (record.lastLine > record.line)
      row.problem += ", over lines held in quotes: is a quote not closed?";
    // A first record may be a header, and nothing after it is known to be
    // read as it was meant.
    if (!started_ && !content.empty()) {
      return refusedHeader(row.problem + "; the first line may be a header: shorten it");
    }
    return row;
  }
  if (content.empty()) return {};
  if (header_) {
    const Separator separator =
        header_->separator == Separator::kSemicolon ? Separator::kSemicolon : separatorOf(content);
    return readRow(splitFields(content, separator), header_->layout);
  }
  if (!started_) {
    started_ = true;
    const SplitRecord split = splitFields(content, headerSeparator(content));
    if (isHeader(split)) return readHeader(split);
  }
  return readRow(splitFields(content, separatorOf(content)), plain_);
}

CaseRow CaseReader::readHeader(const SplitRecord& split) {
  const FigureForm form = split.separator == Separator::kSemicolon ? FigureForm::kSemicolonSheet
                                                                   : FigureForm::kSpreadsheet;
  std::vector<std::string> names;
  std::vector<std::string> keys;
  std::vector<std::size_t> inputOf;
  std::array<std::size_t, kCaseFigures> columnsNaming{};
  for (const Field& field : split.fields) {
    names.push_back(Field{field.trimmed(), field.quoted}.value());
    keys.push_back(headerKey(names.back()));
    const std::vector<std::size_t> inputs = inputsNamed(keys.back());
    if (inputs.empty()) {
      inputOf.push_back(RowLayout::kPassedThrough);
      continue;
    }
    // A label the screen shows twice names the parents in its order.
    const auto earlier =
        static_cast<std::size_t>(std::count(keys.begin(), keys.end() - 1, keys.back()));
    inputOf.push_back(inputs[std::min(earlier, inputs.size() - 1)]);
    ++columnsNaming[inputOf.back()];
  }
  std::vector<std::string_view> missing;
  std::vector<std::string_view> repeated;
  for (std::size_t i = 0; i < kCaseFigures; ++i) {
    if (columnsNaming[i] == 0) missing.push_back(kInputs[i].name);
    if (columnsNaming[i] > 1) repeated.push_back(kInputs[i].name);
  }
  // Words that name no input: the columns are the eight inputs in order.
  if (missing.size() == kCaseFigures) {
    if (split.fields.size() != kCaseFigures) {
      return refusedHeader("the header has " + counted(split.fields.size(), "column") +
                           " and names none of the inputs; name the eight " +
                           std::string(kEightInputs) + ", or have just these eight in this order");
    }
    header_ = Header{split.separator, inputsInOrder(form)};
    return {};
  }
  if (!repeated.empty()) {
    return refusedHeader("the header names " + joined(repeated) +
                         " more than once; name each input in one column");
  }
  if (!missing.empty()) {
    return refusedHeader("the header names no column for " + joined(missing) +
                         "; a header names all eight inputs " + std::string(kEightInputs) +
                         " or none of them");
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (inputOf[i] != RowLayout::kPassedThrough) continue;
    const std::string& name = names[i];
    const std::string& key = keys[i];
    if (name.empty()) {
      return refusedHeader("the header's column " + std::to_string(i + 1) +
                           " has no name; name it, or remove it (a separator at the end of the "
                           "line makes one)");
    }
    if (!isValidUtf8(name)) {
      return refusedHeader("the header's column " + quoted(name) +
                           " is not valid UTF-8; save the file as UTF-8");
    }
    if (isOutputName(key)) {
      return refusedHeader("the header's column " + quoted(name) +
                           " has a name of the output's own; rename it");
    }
    if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), key) !=
        keys.begin() + static_cast<std::ptrdiff_t>(i)) {
      return refusedHeader("the header names the column " + quoted(name) +
                           " twice; rename one of them");
    }
    columnNames_.push_back(name);
  }
  header_ = Header{split.separator, RowLayout{form, std::move(inputOf), true}};
  return {};
}

}  // namespace quellmark::calculate
