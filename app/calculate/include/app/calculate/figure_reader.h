// One figure of a line of cases, as text. A figure is read as the screen
// reads it; under a header line, as a spreadsheet exports it, also with a
// leading dollar sign and commas between groups of three digits. A text
// that a person could mean as another number (a decimal comma, a typeset
// minus, accounting parentheses) is refused with what to write instead,
// never read as a figure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quellmark::calculate {

enum class FigureForm {
  kPlain,           // as the screen reads it
  kSpreadsheet,     // under a header: also $1,480.00, -$5 and "2,400"
  kSemicolonSheet,  // the same, but a comma only before a decimal point
};

struct FigureValue {
  bool ok = false;
  double value = 0;
  std::string problem;  // such as `figure 3 (ChldSuppt), "1,250", is not ...; write ...`
};

// How a message names a figure: "figure 3 (ChldSuppt)", by its place in
// the record, from 1, and its input's name.
std::string figureSubject(std::size_t position, std::string_view name);

// The figure's text, without blanks around it; a refusal names it by its
// place and its input, as figureSubject does.
FigureValue readFigure(std::size_t position, std::string_view name, std::string_view text,
                       FigureForm form);

// Whether the text reads as a figure in any form the reader accepts.
bool readsAsFigure(std::string_view text);

// The text as a message quotes it: shown as `printable` shows it, a long
// one cut, never inside a UTF-8 sequence.
std::string quoted(std::string_view text);

}  // namespace quellmark::calculate
