#include "calc/schedule.h"

#include <cmath>

#include "extended.h"

namespace quellmark::calc {

namespace {

// Scale and offset of the row: one constant serves as both.
constexpr Extended kRowStep = Extended(10.0);

// The last row an income below $2,000 reaches is 189; the first column past
// the table is 7.
constexpr double kRowLimit = 190.0;
constexpr double kColumnLimit = 7.0;
constexpr int kSixOrMore = 6;

}  // namespace

std::optional<SupportEntry> LookupSupport(double AdjIncome, double Children) {
  if (!std::isfinite(AdjIncome) || !std::isfinite(Children)) return std::nullopt;
  const double Row = static_cast<double>(Extended(AdjIncome) / kRowStep - kRowStep);
  const double Column = Children;
  // Checked before the conversions, which truncate toward zero: every value
  // between -1 and 1 reads row (or column) 0.
  if (!(Row > -1.0 && Row < kRowLimit) || !(Column > -1.0)) return std::nullopt;
  const int row = static_cast<int>(Row);
  const int column = Column < kColumnLimit ? static_cast<int>(Column) : kSixOrMore;
  return SupportEntry{Row, Column, SupportArray[row][column]};
}

}  // namespace quellmark::calc
