/*
 * Cuts a record into fields at commas, semicolons or runs of blanks, and keeps each field as a
 * view into the caller's text, which must therefore outlive the split. caseContent() trims the
 * record and drops comments, separatorOf() chooses between comma and blanks, and splitFields()
 * does the cutting. Quotes are only noted at that stage; Field::value() undoes doubled ones later.
 * A quoting fault is left in the split's problem, beside the fields found before it.
 */
#include "app/calculate/case_fields.h"

#include "text/blanks.h"

namespace quellmark::calculate {

namespace {

// Room for the eight figures and a few columns passed through, reserved
// at once.
constexpr std::size_t kRoomForFields = 12;

// Where the quoted field that opens at `open` closes, or npos when it does
// not. Two quotes inside stand for one.
std::size_t closingQuote(std::string_view line, std::size_t open) {
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    if (i + 1 < line.size() && line[i + 1] == '"') {
      // Steps over the second quote of a pair, so that "a""b" closes at its last quote and not in
      // the middle.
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

void splitAt(std::string_view line, char separator, SplitRecord& split) {
  constexpr auto npos = std::string_view::npos;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && isBlank(line[at])) ++at;
    std::size_t end;
    const auto field = [&] { return "field " + std::to_string(split.fields.size() + 1); };
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close == npos) {
        split.problem = field() + " has no closing quote";
        return;
      }
      // The search starts from the closing quote, so the comma inside "1,480" does not end the
      // field.
      end = line.find(separator, close);
      if (!trimBlanks(between(line, close + 1, end)).empty()) {
        split.problem = field() + " has text after its closing quote";
        // The field is kept beside the problem, so a reader that takes the fields first still sees
        // it; one without a closing quote is not.
        split.fields.push_back({between(line, at + 1, close), true});
        return;
      }
      split.fields.push_back({between(line, at + 1, close), true});
    } else {
      end = line.find(separator, at);
      split.fields.push_back({trimBlanks(between(line, at, end)), false});
    }
    if (end == npos) return;
    // After a separator that ends the line, the next round adds an empty field: 1,2, gives three
    // fields.
    at = end + 1;
  }
}

// A run of blanks counts as one separator, so no field here is empty, and quotes have no meaning.
void splitBlanks(std::string_view line, SplitRecord& split) {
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

std::string_view Field::trimmed() const {
  return trimBlanks(text);
}

SplitRecord splitFields(std::string_view content, Separator separator) {
  SplitRecord split{separator, {}, {}};
  split.fields.reserve(kRoomForFields);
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

// An empty result means there is nothing to read: a blank record, or one whose first character
// after blanks is #.
std::string_view caseContent(std::string_view record) {
  const std::string_view content = trimBlanks(record);
  if (content.empty() || content.front() == '#') return {};
  return content;
}

// One comma anywhere, even inside quotes, rules out blanks as the separator: 1250, 0 3 gives the
// two fields 1250 and 0 3.
Separator separatorOf(std::string_view content) {
  return content.find(',') != std::string_view::npos ? Separator::kComma : Separator::kBlanks;
}

}  // namespace quellmark::calculate
