/*
 * Reads the lines of an input one after another and decides at the first one with content whether
 * it is a header. Without a header, each line goes through splitCaseLine; under one, the stored
 * Header says which column feeds which input, and other columns are passed through as text. The
 * state lives in started_, header_ and columnNames_, so one reader serves one input and its lines
 * must come in order. A refused header leaves header_ unset, and the caller has to stop there.
 */
#include "app/calculate/case_reader.h"

#include <algorithm>
#include <array>

#include "calc/shown_figures.h"
#include "text/printable.h"

namespace quellmark::calculate {

namespace {

// Within inputOf this also marks a column that names no input.
constexpr auto npos = std::string_view::npos;

// The names the output uses itself, beside the inputs and the figures.
constexpr std::array<std::string_view, 4> kOutputNames{"line", "layout", "order", "order_figure"};

// The code point of the UTF-8 sequence at `at`, and its length; none when
// the bytes there are not one.
struct Decoded {
  char32_t code;
  std::size_t length;
};
// `at` must lie inside the text. The lead byte gives the length and the top bits, and each later
// byte adds six more: E2 82 AC gives 2, then 0x82, then 0x20AC.
std::optional<Decoded> decode(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length;
  char32_t code;
  // C0 and C1 could only begin overlong forms, and leads above F4 only codes past 10FFFF, so no
  // branch takes them; nor does one take a continuation byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // The smallest code that needs each length, indexed by the length. E0 80 80 decodes to 0, below
  // the 0x800 of three bytes, and is refused as overlong. Surrogates are refused as well.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{code, length};
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = decode(text, at);
    if (!decoded) return false;
    at += decoded->length;
  }
  return true;
}

// A letter of the Latin, Greek, Cyrillic and other alphabets, or of the
// scripts of East Asia; not a digit, sign, space or currency sign.
bool isLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // The multiplication and division signs lie in the middle of these letters.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return (c >= 0x370 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0xD7FF);
}

// Stops at the first letter, so invalid bytes after it do not matter here; readHeader checks the
// names it passes through for them. Invalid bytes ahead of any letter give false.
bool holdsLetter(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = decode(text, at);
    if (!decoded) return false;
    if (isLetter(decoded->code)) return true;
    at += decoded->length;
  }
  return false;
}

// A semicolon outside quotes makes a header semicolon-separated; otherwise
// it is split as any line is.
Separator headerSeparator(std::string_view content) {
  bool quoted = false;
  for (const char c : content) {
    // A doubled quote flips the flag twice and so leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) return Separator::kSemicolon;
  }
  return separatorOf(content);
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

// `key` must already be in the form headerKey gives. Both the short name and the label of an input
// are accepted, and the result is its index in kInputs.
std::optional<std::size_t> inputNamed(const std::string& key) {
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    if (key == headerKey(kInputs[i].name) || key == headerKey(kInputs[i].label)) return i;
  }
  return std::nullopt;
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

CaseRow CaseReader::read(std::string_view line) {
  const std::string_view content = caseContent(line);
  if (content.empty()) return {};
  if (header_) return readUnderHeader(content);
  if (!started_) {
    // Set before the line is judged, so just one line can be the header; a line of words further
    // down is read as a case.
    started_ = true;
    const Separator separator = headerSeparator(content);
    const SplitLine split = splitFields(content, separator);
    // Each field must hold a letter and not be a figure: 1e3 has a letter but reads as a number,
    // so a line with it is a case. A line that does not split cleanly falls through to
    // splitCaseLine, which reports the problem.
    const bool header =
        split.problem.empty() && std::ranges::all_of(split.fields, [](const Field& field) {
          return holdsLetter(field.text) && !readsAsFigure(field.text);
        });
    if (header) return readHeader(split, separator);
  }
  CaseLine plain = splitCaseLine(content);
  CaseRow row;
  if (plain.kind == CaseLine::Kind::kBad) {
    row.kind = CaseRow::Kind::kBad;
    row.problem = std::move(plain.problem);
    return row;
  }
  row.kind = CaseRow::Kind::kCase;
  row.inputs = plain.inputs;
  if (plain.splitThousands) {
    row.warning =
        "a comma between 1 to 3 digits and 3 digits may be a thousands separator; the figures "
        "are read as split there (write 1250, or put a header line and \"1,250\")";
  }
  return row;
}

// A header may name none of the inputs, or each of them exactly once with other columns beside
// them; anything else is refused.
CaseRow CaseReader::readHeader(const SplitLine& split, Separator separator) {
  CaseRow refused;
  refused.kind = CaseRow::Kind::kRefusedHeader;
  std::vector<std::string> names;
  std::vector<std::size_t> inputOf;
  std::array<std::size_t, kCaseFigures> columnsNaming{};
  for (const Field& field : split.fields) {
    names.push_back(field.value());
    const auto input = inputNamed(headerKey(names.back()));
    inputOf.push_back(input.value_or(npos));
    if (input) ++columnsNaming[*input];
  }
  std::vector<std::string_view> missing;
  std::vector<std::string_view> repeated;
  for (std::size_t i = 0; i < kCaseFigures; ++i) {
    if (columnsNaming[i] == 0) missing.push_back(kInputs[i].name);
    if (columnsNaming[i] > 1) repeated.push_back(kInputs[i].name);
  }
  // In a semicolon-separated sheet a comma may be a decimal comma, so this form asks for more
  // before it takes one as a thousands separator.
  const FigureForm form =
      separator == Separator::kSemicolon ? FigureForm::kSemicolonSheet : FigureForm::kSpreadsheet;
  // Words that name no input: the columns are the eight inputs in order.
  if (missing.size() == kCaseFigures) {
    // The empty inputOf means that columns are taken by position. columnNames_ stays empty too, so
    // the words of such a header do not reach the output.
    header_ = Header{separator, form, split.fields.size(), {}};
    return {};
  }
  // Comes before the test for missing names, so a header with both faults is told of the repeated
  // one.
  if (!repeated.empty()) {
    refused.problem = "the header names " + joined(repeated) + " more than once";
    return refused;
  }
  if (!missing.empty()) {
    refused.problem = "the header names no column for " + joined(missing) +
                      "; a header names all eight inputs (Ncust Med ChldSuppt Cust Med2 "
                      "ChldSuppt2 Children Number) or none of them";
    return refused;
  }
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (inputOf[i] != npos) continue;
    const std::string& name = names[i];
    // Names are compared by key, so `Case No.` and `case no` count as the same column.
    const std::string key = headerKey(name);
    if (!isValidUtf8(name)) {
      refused.problem = "the header's column " + quoted(name) + " is not valid UTF-8";
    } else if (isOutputName(key)) {
      refused.problem =
          "the header's column " + quoted(name) + " has a name of the output's own; rename it";
    } else if (std::ranges::find(keys, key) != keys.end()) {
      refused.problem = "the header names the column " + quoted(name) + " twice";
    }
    if (!refused.problem.empty()) return refused;
    keys.push_back(key);
    // Names are added in column order, the order in which readUnderHeader adds the values, so the
    // two lists match by index.
    columnNames_.push_back(name);
  }
  header_ = Header{separator, form, split.fields.size(), std::move(inputOf)};
  return {};
}

CaseRow CaseReader::readUnderHeader(std::string_view content) const {
  const Header& header = *header_;
  // A semicolon sheet keeps its separator throughout; under other headers each line chooses
  // between commas and blanks for itself.
  const Separator separator =
      header.separator == Separator::kSemicolon ? Separator::kSemicolon : separatorOf(content);
  const SplitLine split = splitFields(content, separator);
  CaseRow row;
  row.kind = CaseRow::Kind::kBad;
  const std::size_t expected = header.inputOf.empty() ? kCaseFigures : header.fields;
  // The second bound keeps the index inside inputOf. Fields beyond it are not read, only counted
  // below.
  for (std::size_t i = 0; i < split.fields.size() && i < expected; ++i) {
    const Field& field = split.fields[i];
    const std::size_t input = header.inputOf.empty() ? i : header.inputOf[i];
    // A passed-through value may be empty, but it must be valid UTF-8, since the JSON writer
    // copies its bytes from 0x80 up unchanged.
    if (input == npos) {
      std::string value = field.value();
      if (!isValidUtf8(value)) {
        row.problem = "field " + std::to_string(i + 1) + " is not valid UTF-8";
        return row;
      }
      row.columns.push_back(std::move(value));
      continue;
    }
    if (field.text.empty()) {
      row.problem = "figure " + std::to_string(i + 1) + " (" + std::string(kInputs[input].name) +
                    ") is empty";
      return row;
    }
    FigureValue figure = readFigure(i + 1, field.text, header.form);
    if (!figure.ok) {
      row.problem = std::move(figure.problem);
      return row;
    }
    row.inputs.*kInputs[input].value = figure.value;
  }
  // Asked after the fields are read, so a bad figure ahead of the faulty quote is reported first.
  // The count comes last, because a failed split makes it meaningless.
  if (!split.problem.empty()) {
    row.problem = split.problem;
    return row;
  }
  if (split.fields.size() != expected) {
    row.problem = header.inputOf.empty()
                      ? countProblem(split.fields.size())
                      : std::to_string(split.fields.size()) + " fields; the header has " +
                            std::to_string(header.fields);
    return row;
  }
  row.kind = CaseRow::Kind::kCase;
  return row;
}

}  // namespace quellmark::calculate
