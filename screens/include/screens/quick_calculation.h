// Main-menu choice 1: the quick calculation screen. It reads the eight
// figures of a case through standard input and shows the guideline figures:
// the schedule results below $2,000 a week, the full analysis from $2,000 on.
#pragma once

#include <optional>

#include "calc/guideline.h"
#include "calc/shown_figures.h"
#include "window/window.h"

namespace quellmark::m6 {

// The quantities of the quick calculation: locals of main that keep their
// values from one showing of the screen to the next.
struct QuickQuantities {
  calc::Inputs entries{};
  std::optional<double> AdjIncome;
  calc::CaseResults results{};
};

// Closes the opening screen's windows w1 and w2, reads the entries and
// leaves the results on the screen, with 12 on 0 the current colours.
void quickCalculation(WINDOWPTR w1, WINDOWPTR w2, QuickQuantities& quantities);

}  // namespace quellmark::m6
