// The lines of cases of --calculate on any text: every case holds eight
// finite inputs and one value for each passed-through column, every refusal
// says why in printable words, and each figure form accepts what the
// narrower one does, with the same value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/calculate/case_inputs.h"
#include "app/calculate/case_reader.h"
#include "app/calculate/figure_reader.h"

namespace {

using namespace quellmark::calculate;

// Aborts so that the fuzzer records the input as a crash. The length is passed to the format
// because a string_view need not end in a zero byte.
void check(bool holds, const char* what, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "%s for \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool printableWords(std::string_view message) {
  if (message.empty()) return false;
  for (const char c : message) {
    // Where char is signed, bytes from 0x80 on would be negative and fail the test below; as
    // unsigned they pass, so UTF-8 text counts as printable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// The plain and semicolon forms are each held against the spreadsheet form, but not against each
// other, so a text may be accepted by one of them alone.
void checkFigure(std::string_view text) {
  const FigureValue plain = readFigure(1, text, FigureForm::kPlain);
  const FigureValue sheet = readFigure(1, text, FigureForm::kSpreadsheet);
  const FigureValue semicolon = readFigure(1, text, FigureForm::kSemicolonSheet);
  for (const FigureValue* figure : {&plain, &sheet, &semicolon}) {
    if (figure->ok) {
      check(std::isfinite(figure->value), "a figure that is not finite", text);
      // Checked in one direction only: a text that readsAsFigure accepts may still be refused.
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

void checkLines(std::string_view text) {
  // One reader takes all the lines in order, because the column count of a case is compared with
  // the names this reader holds.
  CaseReader reader;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A final line break leaves an empty rest, which ends the loop without an extra empty line; a
    // last line without one is still read.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const CaseRow row = reader.read(line);
    switch (row.kind) {
      case CaseRow::Kind::kCase:
        for (const InputInfo& input : kInputs) {
          check(std::isfinite(row.inputs.*input.value), "a case with an input that is not finite",
                line);
        }
        check(row.columns.size() == reader.columnNames().size(), "a column without its name", line);
        // A warning may be absent, while a problem in the cases below must have words.
        check(row.warning.empty() || printableWords(row.warning), "a warning not in words", line);
        break;
      case CaseRow::Kind::kBad:
        check(printableWords(row.problem), "a bad line without printable words", line);
        break;
      case CaseRow::Kind::kRefusedHeader:
        check(printableWords(row.problem), "a refused header without printable words", line);
        // A refused header ends the run: the lines after it are not given to the reader.
        return;
      case CaseRow::Kind::kSkipped:
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Without a line break find gives npos, and substr then takes the whole text.
  checkFigure(text.substr(0, text.find('\n')));
  checkLines(text);
  return 0;
}
