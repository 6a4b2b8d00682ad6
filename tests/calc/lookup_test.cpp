// Where a combined income and a number of children fall in the schedule, and
// where they fall outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/schedule.h"

namespace quellmark::calc {
namespace {

// Pins the lookup by calling it with literal incomes and child counts and comparing both the
// returned entry and the table cell it should have read. Row is (AdjIncome - 100) / 10. Accepted
// cases go through expectLookup; refused ones must return an empty optional.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN makes every ordered comparison false, so a range check that only looks for values outside
// the limits would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  double AdjIncome;
  double Children;
  // Row before truncation; rowRead and columnRead are the indexes after it.
  double Row;
  int rowRead;
  int columnRead;
  double Support;
};

void expectLookup(const Case& c) {
  SCOPED_TRACE(testing::Message() << "AdjIncome " << c.AdjIncome << ", Children " << c.Children);
  const auto entry = LookupSupport(c.AdjIncome, c.Children);
  // Fatal, because the lines below dereference the entry; it ends this helper only, so the
  // caller's next case still runs.
  ASSERT_TRUE(entry.has_value());
  EXPECT_NEAR(entry->Row, c.Row, 1e-9);
  // Column keeps the number as given: 2.9 stays 2.9 although column 2 is read.
  EXPECT_EQ(entry->Column, c.Children);
  EXPECT_EQ(entry->Support, c.Support);
  EXPECT_EQ(entry->Support, SupportArray[c.rowRead][c.columnRead]);
}

TEST(LookupSupport, TruncatesRowAndColumnTowardZero) {
  const Case cases[] = {
      {100, 1, 0, 0, 1, 25},
      {95, 2, -0.5, 0, 2, 50},
      {109.99, 3, 0.999, 0, 3, 50},
      {110, 3, 1, 1, 3, 55},
      {250, 1, 15, 15, 1, 56},
      {960, 2, 86, 86, 2, 221},
      {995, 1, 89.5, 89, 1, 151},
      {1200, 0, 110, 110, 0, 189},
      {1200, 6, 110, 110, 6, 720},
      {1200, 2.9, 110, 110, 2, 263},
      {1200, 6.5, 110, 110, 6, 720},
      {1200, -0.5, 110, 110, 0, 189},
      {1999.99, 0, 189.999, 189, 0, 189},
      {1999.99, 1, 189.999, 189, 1, 267},
      {1999.99, 2, 189.999, 189, 2, 401},
      {1999.99, 3, 189.999, 189, 3, 501},
      {1999.99, 4, 189.999, 189, 4, 564},
      {1999.99, 5, 189.999, 189, 5, 657},
      {1999.99, 6, 189.999, 189, 6, 1194},
  };
  for (const Case& c : cases) expectLookup(c);
}

TEST(LookupSupport, IncomeJustBelowAStepReadsTheRowBelow) {
  expectLookup({1000, 1, 90, 90, 1, 152});
  expectLookup({999.999, 1, 89.9999, 89, 1, 151});
  // Row is within 1e-9 of 90, yet row 89 must be read, so rounding before truncation would fail
  // here.
  expectLookup({std::nextafter(1000.0, 0.0), 1, 90, 89, 1, 151});
  expectLookup({std::nextafter(2000.0, 0.0), 1, 190, 189, 1, 267});
  expectLookup({std::nextafter(90.0, 100.0), 1, -1, 0, 1, 25});
}

TEST(LookupSupport, SevenOrMoreChildrenReadTheSixChildrenColumn) {
  for (double Children : {7.0, 8.0, 12.5, 1e300}) {
    expectLookup({1200, Children, 110, 110, 6, 720});
  }
}

// Both income limits are exclusive: 90 gives row -1, and 2000 gives row 190, which the table holds
// but the lookup refuses.
TEST(LookupSupport, NoEntryOutsideTheSchedule) {
  const struct {
    double AdjIncome;
    double Children;
  } outside[] = {
      {90, 1},    {89.99, 1}, {0, 1},       {-500, 2},     {-1e300, 2},    {2000, 1},
      {2010, 1},  {1e300, 1}, {1200, -1},   {1200, -2},    {1200, -1e300}, {kInf, 1},
      {-kInf, 1}, {kNaN, 1},  {1200, kInf}, {1200, -kInf}, {1200, kNaN},
  };
  for (const auto& [AdjIncome, Children] : outside) {
    EXPECT_FALSE(LookupSupport(AdjIncome, Children).has_value())
        << "AdjIncome " << AdjIncome << ", Children " << Children;
  }
}

}  // namespace
}  // namespace quellmark::calc
