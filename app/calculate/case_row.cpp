/*
 * Turns the split fields of a record into a case, following a layout that tells for each position
 * which input it fills or that its text is passed through. Fields are read from left to right and
 * the first fault ends the reading, so a bad row carries one problem. Faults in the fields come
 * before a quoting problem of the split, and that comes before a wrong count.
 */
#include "app/calculate/case_row.h"

#include <utility>

#include "app/calculate/case_inputs.h"
#include "app/calculate/text_checks.h"

namespace quellmark::calculate {

namespace {

bool isDigits(const Field& field, std::size_t least, std::size_t most) {
  if (field.quoted || field.text.size() < least || field.text.size() > most) return false;
  for (const char c : field.text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A row of the wrong length, with what may have made one too long: a
// separator at the end of the record, or a number's thousands split at
// its comma.
std::string countProblem(const SplitRecord& split, const RowLayout& layout) {
  const std::size_t count = split.fields.size();
  const std::size_t expected = layout.inputOf.size();
  std::string problem =
      layout.countsHeader ? counted(count, "field") + "; the header has " + std::to_string(expected)
                          : counted(count, "figure") + "; a case has " + std::to_string(expected);
  // Both hints below explain fields too many, so a short row gets the bare count.
  if (count <= expected) return problem;
  if (split.fields.back().text.empty() && !split.fields.back().quoted) {
    return problem + " (a separator at the end of the line makes an empty last field)";
  }
  if (split.separator != Separator::kComma) return problem;
  for (std::size_t i = 1; i < count; ++i) {
    const Field& before = split.fields[i - 1];
    const Field& after = split.fields[i];
    // A case with 1,480 in it splits there into 1 and 480: one to three digits, then exactly
    // three. The first such pair is named, and only as a question, since 100,200 may also be two
    // figures.
    if (isDigits(after, 3, 3) && isDigits(before, 1, 3)) {
      const std::string number = std::string(before.text) + "," + std::string(after.text);
      return problem + " (is " + number + " one figure? write " + std::string(before.text) +
             std::string(after.text) +
             (layout.countsHeader ? " or \"" + number + "\")"
                                  : ", or put a header line and \"" + number + "\")");
    }
  }
  return problem;
}

}  // namespace

std::string counted(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// Position i fills input i. A header that names none of the inputs uses this layout too, and its
// messages then count the figures of a case, not the header's columns.
RowLayout inputsInOrder(FigureForm form) {
  RowLayout layout{form, {}, false};
  for (std::size_t i = 0; i < kCaseFigures; ++i) layout.inputOf.push_back(i);
  return layout;
}

CaseRow readRow(const SplitRecord& split, const RowLayout& layout) {
  CaseRow row;
  // Bad until every check has passed, so each early return needs to set only the problem; the
  // inputs and columns may then be partly filled.
  row.kind = CaseRow::Kind::kBad;
  const std::size_t expected = layout.inputOf.size();
  // Fields past the layout's end are not read here; the count check after the loop reports them.
  for (std::size_t i = 0; i < split.fields.size() && i < expected; ++i) {
    const Field& field = split.fields[i];
    const std::size_t input = layout.inputOf[i];
    if (input == RowLayout::kPassedThrough) {
      std::string value = field.value();
      if (!isValidUtf8(value)) {
        row.problem = "field " + std::to_string(i + 1) + " is not valid UTF-8";
        return row;
      }
      row.columns.push_back(std::move(value));
      continue;
    }
    const std::string_view name = kInputs[input].name;
    const std::string_view text = field.trimmed();
    // The trimmed text lies inside any quotes, so "" and " " are refused as empty just as a
    // missing figure is.
    if (text.empty()) {
      row.problem = figureSubject(i + 1, name) + " is empty";
      return row;
    }
    FigureValue figure = readFigure(i + 1, name, text, layout.form);
    if (!figure.ok) {
      row.problem = std::move(figure.problem);
      return row;
    }
    row.inputs.*kInputs[input].value = figure.value;
  }
  if (!split.problem.empty()) {
    row.problem = split.problem;
    return row;
  }
  // Checked last, so a row of nine fields whose third is empty is reported for that empty figure,
  // not for its length.
  if (split.fields.size() != expected) {
    row.problem = countProblem(split, layout);
    return row;
  }
  row.kind = CaseRow::Kind::kCase;
  return row;
}

}  // namespace quellmark::calculate
