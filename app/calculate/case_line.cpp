/*
 * Cuts a line of text into fields and reads a line that stands under no header as a case. The line
 * is trimmed and dropped if it is blank or a comment, a separator is chosen, the line is split,
 * and each field is read as a figure. Fields are views into the caller's line, which must outlive
 * them; Field::value makes a copy. A split that fails keeps the fields found so far beside its
 * problem, so that a bad figure among them can be reported first.
 */
#include "app/calculate/case_line.h"

#include <array>
#include <utility>

namespace quellmark::calculate {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigits(std::string_view text, std::size_t least, std::size_t most) {
  if (text.size() < least || text.size() > most) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Where the quoted field that opens at `open` closes, or npos when it does
// not. Two quotes inside stand for one.
std::size_t closingQuote(std::string_view line, std::size_t open) {
  // In `"a""b"` the quotes at 2 and 3 are a pair and are stepped over, so the result is 5.
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    if (i + 1 < line.size() && line[i + 1] == '"') {
      ++i;
      continue;
    }
    return i;
  }
  return std::string_view::npos;
}

// The text from `begin` up to `end`, which may be npos for the end of the line.
std::string_view between(std::string_view line, std::size_t begin, std::size_t end) {
  return line.substr(begin, end == std::string_view::npos ? end : end - begin);
}

void splitAt(std::string_view line, char separator, SplitLine& split) {
  constexpr auto npos = std::string_view::npos;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && isBlank(line[at])) ++at;
    std::size_t end;
    const auto field = [&] { return "field " + std::to_string(split.fields.size() + 1); };
    // A quote opens a quoted field only as its first character after blanks; further in, it is
    // plain text.
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close == npos) {
        split.problem = field() + " has no closing quote";
        return;
      }
      // The search starts at the closing quote, so separators inside the quotes are passed over.
      end = line.find(separator, close);
      if (!trimBlanks(between(line, close + 1, end)).empty()) {
        split.problem = field() + " has text after its closing quote";
        split.fields.push_back({trimBlanks(between(line, at + 1, close)), true});
        return;
      }
      split.fields.push_back({trimBlanks(between(line, at + 1, close)), true});
    } else {
      end = line.find(separator, at);
      split.fields.push_back({trimBlanks(between(line, at, end)), false});
    }
    if (end == npos) return;
    // After a trailing separator `at` equals the line's size, and the next round adds an empty
    // field: `1,2,` gives three fields.
    at = end + 1;
  }
}

// A run of blanks counts as one separator, so no field comes out empty. Quotes have no meaning
// here.
void splitBlanks(std::string_view line, SplitLine& split) {
  std::size_t begin = 0;
  for (;;) {
    while (begin < line.size() && isBlank(line[begin])) ++begin;
    if (begin == line.size()) return;
    std::size_t end = begin;
    while (end < line.size() && !isBlank(line[end])) ++end;
    split.fields.push_back({line.substr(begin, end - begin), false});
    begin = end;
  }
}

}  // namespace

// The text of a quoted field still holds its doubled quotes; each pair becomes one here, so `a""b`
// gives `a"b`.
std::string Field::value() const {
  if (!quoted) return std::string(text);
  std::string value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    value += text[i];
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return value;
}

SplitLine splitFields(std::string_view content, Separator separator) {
  SplitLine split;
  split.fields.reserve(kCaseFigures + 2);
  switch (separator) {
    case Separator::kBlanks:
      splitBlanks(content, split);
      break;
    case Separator::kComma:
      splitAt(content, ',', split);
      break;
    case Separator::kSemicolon:
      splitAt(content, ';', split);
      break;
  }
  return split;
}

std::string_view caseContent(std::string_view line) {
  const std::string_view content = trimBlanks(line);
  if (content.empty() || content.front() == '#') return {};
  return content;
}

// One comma anywhere, even inside quotes, makes the line comma-separated; blanks around its fields
// are then merely trimmed.
Separator separatorOf(std::string_view content) {
  return content.find(',') != std::string_view::npos ? Separator::kComma : Separator::kBlanks;
}

std::string countProblem(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " figure" : " figures") + "; a case has " +
         std::to_string(kCaseFigures);
}

CaseLine splitCaseLine(std::string_view line) {
  const std::string_view content = caseContent(line);
  if (content.empty()) return {};
  const Separator separator = separatorOf(content);
  const SplitLine split = splitFields(content, separator);
  CaseLine result;
  // Each return below except the last is a refusal, so the kind stays kBad until all the checks
  // have passed.
  result.kind = CaseLine::Kind::kBad;
  std::array<double, kCaseFigures> values{};
  for (std::size_t i = 0; i < split.fields.size(); ++i) {
    const std::string_view text = split.fields[i].text;
    if (text.empty()) {
      result.problem = "figure " + std::to_string(i + 1) + " is empty";
      return result;
    }
    FigureValue figure = readFigure(i + 1, text, FigureForm::kPlain);
    if (!figure.ok) {
      result.problem = std::move(figure.problem);
      return result;
    }
    // Fields past the eighth are read too, so a bad one is reported ahead of the wrong count, but
    // they have no slot to be stored in.
    if (i < kCaseFigures) values[i] = figure.value;
    // 1,250 arrives as the fields 1 and 250: exactly three digits after one to three. 1250,300 is
    // not marked, since four digits come first. The mark does not refuse the case.
    if (separator == Separator::kComma && i > 0 && isDigits(text, 3, 3) &&
        isDigits(split.fields[i - 1].text, 1, 3)) {
      result.splitThousands = true;
    }
  }
  if (!split.problem.empty()) {
    result.problem = split.problem;
    return result;
  }
  if (split.fields.size() != kCaseFigures) {
    result.problem = countProblem(split.fields.size());
    return result;
  }
  result.kind = CaseLine::Kind::kCase;
  for (std::size_t i = 0; i < kCaseFigures; ++i) result.inputs.*kInputs[i].value = values[i];
  return result;
}

}  // namespace quellmark::calculate
