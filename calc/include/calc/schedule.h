// The support schedule: total weekly support by the parents' combined weekly
// income, one row per $10 from $100 (row 0) to $2,000 (row 190), and by the
// number of children, columns 0 to 6 (6 stands for six or more).
#pragma once

#include <array>
#include <optional>

namespace quellmark::calc {

constexpr int kScheduleRows = 194;  // rows 191 to 193 hold 0 and are never read
constexpr int kScheduleColumns = 7;

using ScheduleRow = std::array<double, kScheduleColumns>;

extern const std::array<ScheduleRow, kScheduleRows> SupportArray;

// Where a combined income and a number of children fall, and what is there.
struct SupportEntry {
  double Row;      // AdjIncome / 10 - 10, fraction kept; the row read is its whole part
  double Column;   // Children as entered; the column read is its whole part, at most 6
  double Support;  // the schedule entry read
};

// The schedule entry for a combined income below $2,000. No result where the
// schedule has no entry: AdjIncome of $90 or less (Row -1 or less) or of
// $2,000 or more, Children of -1 or less, or a value that is not finite.
// Children of 7 or more reads the six-children column.
std::optional<SupportEntry> LookupSupport(double AdjIncome, double Children);

}  // namespace quellmark::calc
