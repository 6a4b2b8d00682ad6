// The records of cases of --calculate on any text: the records follow one
// another line by line, none stored longer than its limit; every case holds
// eight finite inputs and one value for each passed-through column, every
// refusal says why in printable words, and each figure form accepts what
// the narrower one does, with the same value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "app/calculate/case_inputs.h"
#include "app/calculate/case_reader.h"
#include "app/calculate/figure_reader.h"
#include "app/calculate/record_reader.h"

namespace {

using namespace quellmark::calculate;

// Aborting is what makes the fuzzer keep the input as a failure. The text is printed by its
// length, because a view need not end in a zero byte.
void check(bool holds, const char* what, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "%s for \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool printableWords(std::string_view message) {
  if (message.empty()) return false;
  for (const char c : message) {
    // Without the cast, a byte from 0x80 up would be negative where char is signed and fail as a
    // control character; as it is, such bytes pass.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// Reads one text in all three forms. The spreadsheet form is the widest: what either other form
// accepts it must accept too, with the same value. The plain and semicolon forms are not compared
// with each other.
void checkFigure(std::string_view text) {
  const FigureValue plain = readFigure(1, "Ncust", text, FigureForm::kPlain);
  const FigureValue sheet = readFigure(1, "Ncust", text, FigureForm::kSpreadsheet);
  const FigureValue semicolon = readFigure(1, "Ncust", text, FigureForm::kSemicolonSheet);
  for (const FigureValue* figure : {&plain, &sheet, &semicolon}) {
    if (figure->ok) {
      check(std::isfinite(figure->value), "a figure that is not finite", text);
      // Holds one way only: a refused text may still read as a figure.
      check(readsAsFigure(text), "a figure that does not read as one", text);
    } else {
      check(printableWords(figure->problem), "a refusal without printable words", text);
    }
  }
  if (plain.ok) {
    check(sheet.ok && sheet.value == plain.value, "a plain figure the spreadsheet reads otherwise",
          text);
  }
  if (semicolon.ok) {
    check(sheet.ok && sheet.value == semicolon.value,
          "a semicolon sheet's figure the spreadsheet reads otherwise", text);
  }
}

// The text in reads of a few bytes, so that records span them.
RecordReader::Source sourceOf(std::string_view text) {
  // The lambda keeps its own view and shortens it with each call, hence mutable. A text of 16
  // bytes comes as 7, 7 and 2, then 0 for the end.
  return [text](std::span<char> room) mutable {
    const std::size_t size = std::min({text.size(), room.size(), std::size_t{7}});
    std::memcpy(room.data(), text.data(), size);
    text.remove_prefix(size);
    return size;
  };
}

void checkRecords(std::string_view text) {
  RecordReader records(sourceOf(text));
  CaseReader reader;
  long long lastLine = 0;
  // The separators are asked for again before each record, so a change made by read() counts from
  // the next one.
  while (const auto record = records.next(reader.separators())) {
    check(record->line == lastLine + 1 && record->lastLine >= record->line,
          "a record that does not follow the one before", record->text);
    check(record->text.size() <= RecordReader::kMaxRecord, "a record stored past its limit",
          record->text);
    lastLine = record->lastLine;
    const CaseRow row = reader.read(*record);
    switch (row.kind) {
      case CaseRow::Kind::kCase:
        for (const InputInfo& input : kInputs) {
          check(std::isfinite(row.inputs.*input.value), "a case with an input that is not finite",
                record->text);
        }
        check(row.columns.size() == reader.columnNames().size(), "a column without its name",
              record->text);
        break;
      case CaseRow::Kind::kBad:
        check(printableWords(row.problem), "a bad record without printable words", record->text);
        break;
      case CaseRow::Kind::kRefusedHeader:
        check(printableWords(row.problem), "a refused header without printable words",
              record->text);
        // The records after a refused header stay unread, so the line count below would not hold.
        return;
      case CaseRow::Kind::kSkipped:
        break;
    }
  }
  const auto lines = static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
  // A last line without a newline counts too: "a\nb" has 2 lines, "a\n" has 1 and an empty text 0.
  check(lastLine == lines + (text.empty() || text.back() == '\n' ? 0 : 1),
        "records that do not end at the text's last line", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Without a newline, find gives npos and substr takes the whole text.
  checkFigure(text.substr(0, text.find('\n')));
  checkRecords(text);
  return 0;
}
