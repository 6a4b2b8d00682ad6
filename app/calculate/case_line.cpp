#include "app/calculate/case_line.h"

#include <array>
#include <optional>
#include <utility>

#include "text/number_reader.h"
#include "text/printable.h"

namespace quellmark::calculate {

namespace {

// A field quoted in a message is cut after this many bytes.
constexpr std::size_t kQuotedBytes = 40;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The field as a message quotes it; a long one is cut, never inside a
// UTF-8 sequence.
std::string quoted(std::string_view field) {
  if (field.size() <= kQuotedBytes) return '"' + printable(field) + '"';
  std::size_t cut = kQuotedBytes;
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  return '"' + printable(field.substr(0, cut)) + "...\"";
}

// Collects the figures of one line: the first eight values, how many there
// are, and the first problem met. Every field is still looked at after a
// problem, to learn whether the line holds any figure.
class Figures {
 public:
  void add(std::string_view field) {
    ++count_;
    if (field.empty()) {
      fail("figure " + std::to_string(count_) + " is empty");
      return;
    }
    FigureValue figure = readFigure(count_, field);
    if (!figure.ok) {
      fail(std::move(figure.problem));
      return;
    }
    holdsFigure_ = true;
    if (count_ <= kCaseFigures) values_[count_ - 1] = figure.value;
  }
  void fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }
  std::size_t count() const { return count_; }

  CaseLine line() {
    CaseLine line;
    if (problem_.empty() && count_ != kCaseFigures) problem_ = countProblem(count_);
    if (!problem_.empty()) {
      line.kind = CaseLine::Kind::kBad;
      line.problem = std::move(problem_);
      line.holdsFigure = holdsFigure_;
      return line;
    }
    line.kind = CaseLine::Kind::kCase;
    const auto& v = values_;
    line.inputs = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    return line;
  }

 private:
  std::array<double, kCaseFigures> values_{};
  std::size_t count_ = 0;
  bool holdsFigure_ = false;
  std::string problem_;
};

// Where the quoted field that opens at `open` closes, or npos when it does
// not. Two quotes inside stand for one; no figure holds one, so they are
// only stepped over.
std::size_t closingQuote(std::string_view line, std::size_t open) {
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

void splitCsv(std::string_view line, Figures& figures) {
  constexpr auto npos = std::string_view::npos;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && isBlank(line[at])) ++at;
    std::size_t comma;
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close == npos) {
        figures.fail("figure " + std::to_string(figures.count() + 1) + " has no closing quote");
        return;
      }
      comma = line.find(',', close);
      figures.add(trimBlanks(between(line, at + 1, close)));
      if (!trimBlanks(between(line, close + 1, comma)).empty()) {
        figures.fail("figure " + std::to_string(figures.count()) +
                     " has text after its closing quote");
      }
    } else {
      comma = line.find(',', at);
      figures.add(trimBlanks(between(line, at, comma)));
    }
    if (comma == npos) return;
    at = comma + 1;
  }
}

void splitBlanks(std::string_view line, Figures& figures) {
  std::size_t begin = 0;
  for (;;) {
    while (begin < line.size() && isBlank(line[begin])) ++begin;
    if (begin == line.size()) return;
    std::size_t end = begin;
    while (end < line.size() && !isBlank(line[end])) ++end;
    figures.add(line.substr(begin, end - begin));
    begin = end;
  }
}

}  // namespace

FigureValue readFigure(std::size_t position, std::string_view text) {
  if (const std::optional<double> value = parseNumber(text)) return {true, *value, {}};
  return {
      false, 0,
      "figure " + std::to_string(position) + ", " + quoted(text) + ", is not one finite number"};
}

std::string countProblem(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " figure" : " figures") + "; a case has " +
         std::to_string(kCaseFigures);
}

CaseLine splitCaseLine(std::string_view line) {
  const std::string_view content = trimBlanks(line);
  if (content.empty() || content.front() == '#') return {};
  Figures figures;
  if (content.find(',') != std::string_view::npos) {
    splitCsv(content, figures);
  } else {
    splitBlanks(content, figures);
  }
  return figures.line();
}

}  // namespace quellmark::calculate
