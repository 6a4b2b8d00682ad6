// The guideline arithmetic on the worked cases of the guidelines, the
// $2,000 threshold, the precision of the formulas and every figure for
// which the formulas give no result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "calc/guideline.h"

namespace quellmark::calc {
namespace {

// This and kNaN are fed in as figures to show that a calculation returns no value instead of
// passing them on.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Checks that a value begins with the digits given, the way a figure known
// only to so many places is quoted: 268.46636993... .
void expectDigits(const std::optional<double>& value, const std::string& digits) {
  // ASSERT leaves only this helper, which is enough to keep the empty value from being read below;
  // the calling test goes on.
  ASSERT_TRUE(value.has_value()) << "expected " << digits << "...";
  char text[64];
  std::snprintf(text, sizeof text, "%.14f", *value);
  // The digits are compared as a prefix, cut off and not rounded: 66.666666 matches
  // 66.66666666666667. They should stop short of the 14th decimal, which the printing rounds.
  EXPECT_EQ(std::string(text).substr(0, digits.size()), digits) << "printed " << text;
}

// Allows a difference of a few units in the last place, so it doesn't prove exact equality; tests
// that need that use EXPECT_EQ.
void expectValue(const std::optional<double>& value, double expected) {
  ASSERT_TRUE(value.has_value()) << "expected " << expected;
  EXPECT_DOUBLE_EQ(*value, expected);
}

// Fills Inputs by position: three figures for one parent, the same three for the other, then
// Children and Number. Swapped arguments would still compile, as all are doubles.
Inputs inputs(double Ncust, double Med, double ChldSuppt, double Cust, double Med2,
              double ChldSuppt2, double Children, double Number) {
  return {Ncust, Med, ChldSuppt, Cust, Med2, ChldSuppt2, Children, Number};
}

// Runs the schedule case the way the screen does, from the typed figures.
ScheduleResult scheduleFor(const Inputs& in) {
  // ASSERT can't be used in a function that returns a value, so a wrong income is recorded as a
  // failure and the case runs on, with 0 if there is no income at all.
  const auto AdjIncome = CombinedIncome(in);
  EXPECT_TRUE(AdjIncome && !IsHighIncome(*AdjIncome));
  return ScheduleCase(in, AdjIncome.value_or(0.0));
}

// The counterpart for incomes of 2000 and more; a test that picks the wrong helper fails here.
HighIncomeResult highIncomeFor(const Inputs& in) {
  const auto AdjIncome = CombinedIncome(in);
  EXPECT_TRUE(AdjIncome && IsHighIncome(*AdjIncome));
  return HighIncomeCase(in, AdjIncome.value_or(0.0));
}

// The figures by hand: 600 - 20 - 10 = 570 and 400 - 10 = 390, together 960. The shares are 570 /
// 960 = 59.375% and 390 / 960 = 40.625%, and 221 x 0.59375 = 131.21875. Row 86 fits (960 - 100) /
// 10, as do the rows in the other tests.
TEST(ScheduleCase, TwoChildrenAtNineHundredSixty) {
  const Inputs in = inputs(600, 20, 10, 400, 10, 0, 2, 0);
  expectValue(AvailableIncome(in.Ncust, in.Med, in.ChldSuppt), 570);
  expectValue(AvailableIncome(in.Cust, in.Med2, in.ChldSuppt2), 390);
  expectValue(CombinedIncome(in), 960);

  const ScheduleResult r = scheduleFor(in);
  ASSERT_TRUE(r.lookup.has_value());
  EXPECT_EQ(r.lookup->Row, 86);
  EXPECT_EQ(r.lookup->Column, 2);
  EXPECT_EQ(r.lookup->Support, 221);
  expectValue(r.Percent, 59.375);
  expectValue(r.mPercent, 40.625);
  expectValue(r.Father, 131.21875);
  EXPECT_FALSE(PartialCustodyApplies(in.Number));
  EXPECT_FALSE(r.partial.has_value());
}

// From 131.21875 each child living with the payer takes off one child's part, 131.21875 / 2 =
// 65.609375. With Number 3, more than there are children, 131.21875 - 196.828125 = -65.609375: the
// result is not held at zero. A fraction such as 0.5 is accepted too.
TEST(ScheduleCase, PartialCustodyDividesTheAmountAmongTheChildren) {
  const struct {
    double Number;
    double partial;
  } cases[] = {{1, 65.609375}, {3, -65.609375}, {0.5, 98.4140625}, {2, 0}};
  for (const auto& [Number, partial] : cases) {
    SCOPED_TRACE(testing::Message() << "Number " << Number);
    const ScheduleResult r = scheduleFor(inputs(600, 20, 10, 400, 10, 0, 2, Number));
    EXPECT_TRUE(PartialCustodyApplies(Number));
    expectValue(r.partial, partial);
  }
}

TEST(ScheduleCase, JustBelowTwoThousandReadsTheLastRowReached) {
  const ScheduleResult r = scheduleFor(inputs(1999.99, 0, 0, 0, 0, 0, 1, 0));
  ASSERT_TRUE(r.lookup.has_value());
  // The row keeps its fraction, (1999.99 - 100) / 10 = 189.999, and the support is read from the
  // whole part; rounding would give 190 instead.
  EXPECT_EQ(std::trunc(r.lookup->Row), 189);
  EXPECT_EQ(r.lookup->Support, 267);
  expectValue(r.Percent, 100);
  expectValue(r.mPercent, 0);
  expectValue(r.Father, 267);
}

// Shares are not limited to the range from 0 to 100: 300 / 250 = 120% and -50 / 250 = -20%, so the
// amount, 56 x 1.2 = 67.2, is more than the schedule's 56.
TEST(ScheduleCase, DeductionsAboveIncomeGiveANegativeShare) {
  const Inputs in = inputs(300, 0, 0, 100, 150, 0, 1, 0);
  expectValue(AvailableIncome(in.Cust, in.Med2, in.ChldSuppt2), -50);
  expectValue(CombinedIncome(in), 250);
  const ScheduleResult r = scheduleFor(in);
  ASSERT_TRUE(r.lookup.has_value());
  EXPECT_EQ(r.lookup->Row, 15);
  EXPECT_EQ(r.lookup->Support, 56);
  expectValue(r.Percent, 120);
  expectValue(r.mPercent, -20);
  expectValue(r.Father, 67.2);
}

// Zero children is a valid column with an amount of its own, unlike the negative count tested
// further down.
TEST(ScheduleCase, NoChildrenReadsColumnZero) {
  const ScheduleResult r = scheduleFor(inputs(1200, 0, 0, 0, 0, 0, 0, 0));
  ASSERT_TRUE(r.lookup.has_value());
  EXPECT_EQ(r.lookup->Column, 0);
  EXPECT_EQ(r.lookup->Support, 189);
  expectValue(r.Father, 189);
  EXPECT_FALSE(r.partial.has_value());
}

TEST(ScheduleCase, NegativeNumberGivesNoPartialAmount) {
  EXPECT_FALSE(PartialCustodyApplies(-1));
  // Negative zero compares equal to zero, so it does not count as a number above zero.
  EXPECT_FALSE(PartialCustodyApplies(-0.0));
  const ScheduleResult r = scheduleFor(inputs(600, 20, 10, 400, 10, 0, 2, -1));
  EXPECT_TRUE(r.Father.has_value());
  EXPECT_FALSE(r.partial.has_value());
}

TEST(ScheduleCase, PartialAmountIsExactlyZeroWhenAllChildrenLiveWithThePayer) {
  // Starts at 91.01 because an income of 90 has no row. The step of 997 cents stays below 2000.00
  // and varies the cents from round to round.
  for (int cents = 9101; cents < 200000; cents += 997) {
    for (double share : {0.1, 0.37, 0.5, 0.81, 1.0}) {
      const double total = cents / 100.0;
      const double Ncust = std::round(total * share * 100) / 100;
      for (int Children = 1; Children <= 6; ++Children) {
        // The deductions 7.5 + 4.84 cancel the added 12.34, so the combined income stays at the
        // total while the deductions still take part in the arithmetic.
        const Inputs in = inputs(Ncust + 12.34, 7.5, 4.84, total - Ncust, 0, 0, Children, Children);
        const auto AdjIncome = CombinedIncome(in);
        ASSERT_TRUE(AdjIncome && *AdjIncome > 90 && !IsHighIncome(*AdjIncome));
        const ScheduleResult r = ScheduleCase(in, *AdjIncome);
        ASSERT_TRUE(r.partial.has_value());
        // Exact equality is meant here: a leftover far below a cent would already fail.
        EXPECT_EQ(*r.partial, 0.0) << "AdjIncome " << *AdjIncome << ", Children " << Children;
      }
    }
  }
}

TEST(HighIncomeCase, TwoThousandTakesTheFormula) {
  EXPECT_TRUE(IsHighIncome(2000));
  EXPECT_FALSE(IsHighIncome(1999.99));
  // The largest double below 2000 still belongs to the schedule, so the threshold is compared
  // without any rounding.
  EXPECT_FALSE(IsHighIncome(std::nextafter(2000.0, 0.0)));

  const HighIncomeResult r = highIncomeFor(inputs(2000, 0, 0, 0, 0, 0, 1, 0));
  ASSERT_TRUE(r.totals.has_value());
  const HighIncomeTotals& t = *r.totals;
  expectDigits(t.Father, "268.46636993");
  // Father is the total for one child, and the others build on it: B is 1.5 times A, and C is 1.25
  // times B, 402.6995 x 1.25 = 503.3744.
  EXPECT_EQ(t.A, t.Father);
  expectDigits(t.B, "402.69955489");
  expectDigits(t.C, "503.37444361");
  expectDigits(t.D, "566.29624907");
  expectDigits(t.E, "661.43401891");
  expectValue(r.Percent, 100);
  expectValue(r.mPercent, 0);
  const double totals[] = {t.A, t.B, t.C, t.D, t.E};
  for (int i = 0; i < 5; ++i) {
    expectValue(r.orders[i].sole, totals[i]);
    EXPECT_FALSE(r.orders[i].split.has_value());
  }
  // Continues the schedule's last row: 268, 402, 503, 566 (and 659 for five).
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2f", t.A);
  EXPECT_STREQ(shown, "268.47");
}

// The payer's share is 1500 / 2000 = 75%, so the first line is 268.4664 x 0.75 = 201.3498. One of
// three children lives with the payer, which leaves two thirds, 134.2332. All five lines are
// worked out whatever Children says, and each split divides by Children, not by the line's own
// number.
TEST(HighIncomeCase, SharesAndSplitCustodyAtTwoThousand) {
  const Inputs in = inputs(1500, 0, 0, 500, 0, 0, 3, 1);
  expectValue(CombinedIncome(in), 2000);
  const HighIncomeResult r = highIncomeFor(in);
  expectValue(r.Percent, 75);
  expectValue(r.mPercent, 25);
  const char* sole[] = {"201.34977744", "302.02466617", "377.53083271", "424.72218680",
                        "496.07551418"};
  const char* split[] = {"134.23318496", "201.34977744", "251.68722180", "283.14812453",
                         "330.71700945"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1);
    expectDigits(r.orders[i].sole, sole[i]);
    expectDigits(r.orders[i].split, split[i]);
  }
}

// The shares come from the incomes after deductions: 2450 / 3925 = 62.42%. The first line is then
// 328.758 x 0.6242 = 205.212, and with two of the four children at the payer's the split is half
// of it, 102.606.
TEST(HighIncomeCase, DeductionsAndFourChildren) {
  const Inputs in = inputs(2500, 50, 0, 1500, 25, 0, 4, 2);
  expectValue(CombinedIncome(in), 3925);
  const HighIncomeResult r = highIncomeFor(in);
  ASSERT_TRUE(r.totals.has_value());
  expectDigits(r.totals->Father, "328.75803496");
  expectDigits(r.totals->B, "493.13705244");
  expectDigits(r.totals->C, "616.42131555");
  expectDigits(r.totals->D, "693.47397999");
  expectDigits(r.totals->E, "809.97760863");
  expectDigits(r.Percent, "62.42038216");
  expectDigits(r.mPercent, "37.57961783");
  expectDigits(r.orders[0].split, "102.60601091");
}

TEST(HighIncomeCase, NegativeNumberGivesNoSplitAmounts) {
  const HighIncomeResult r = highIncomeFor(inputs(2500, 50, 0, 1500, 25, 0, 4, -1));
  for (const SupportOrder& order : r.orders) {
    EXPECT_TRUE(order.sole.has_value());
    EXPECT_FALSE(order.split.has_value());
  }
}

// The amount with sole custody enters the split amount unrounded, so with
// every child with the payer the split is not always exactly 0 as in the
// schedule case, but it is always far below a cent.
TEST(HighIncomeCase, SplitWithAllChildrenIsBelowTenToTheMinusSixteen) {
  int nonZero = 0;
  for (int dollars = 2000; dollars < 20000; dollars += 37) {
    for (double share : {0.1, 0.37, 0.5, 0.81, 1.0}) {
      // Adds cents that change with the dollars, such as 2037.37 for 2037, so that the totals are
      // not all whole numbers.
      const double total = dollars + 0.01 * (dollars % 100);
      const double Ncust = std::round(total * share * 100) / 100;
      for (int Children = 1; Children <= 6; ++Children) {
        const HighIncomeResult r =
            highIncomeFor(inputs(Ncust, 0, 0, total - Ncust, 0, 0, Children, Children));
        for (const SupportOrder& order : r.orders) {
          ASSERT_TRUE(order.split.has_value());
          EXPECT_LT(std::fabs(*order.split), 1e-16) << "AdjIncome " << total;
          if (*order.split != 0.0) ++nonZero;
        }
      }
    }
  }
  // At least one split must differ from zero. This guards the unrounded amount: if it were rounded
  // to a double first and every split became exactly 0, the bound above would still pass and only
  // this line would notice.
  EXPECT_GT(nonZero, 0);
}

TEST(Precision, FormulasKeepA64BitSignificandUntilStored) {
  // 1e16 + 1 needs 54 bits: in doubles the deductions would add to 1e16 and
  // leave 2.
  expectValue(AvailableIncome(1e16 + 2, 1e16, 1), 1);
  // The available incomes enter the combined income unrounded: 1 - 2^-60
  // shows as 1, yet the two parents together are 2^-60 below zero.
  const double tiny = std::ldexp(1.0, -60);
  // 1 - 2^-60 needs 60 bits, which fit in a 64-bit significand but not in a double's 53. Rounded
  // to 1 on the way, the sum with -1 would be 0 and not -2^-60.
  const Inputs in = inputs(1, tiny, 0, -1, 0, 0, 1, 0);
  expectValue(AvailableIncome(in.Ncust, in.Med, in.ChldSuppt), 1);
  const auto AdjIncome = CombinedIncome(in);
  ASSERT_TRUE(AdjIncome.has_value());
  EXPECT_EQ(*AdjIncome, -tiny);
}

TEST(NoResult, NonFiniteFiguresAndResultsBeyondADouble) {
  EXPECT_FALSE(AvailableIncome(kInf, 0, 0));
  EXPECT_FALSE(AvailableIncome(0, kNaN, 0));
  EXPECT_FALSE(AvailableIncome(0, 0, -kInf));
  // Finite figures can still overflow: 1e308 + 1e308 is beyond the largest double, about 1.8e308,
  // and so gives no value rather than infinity.
  EXPECT_FALSE(AvailableIncome(1e308, -1e308, 0));

  EXPECT_FALSE(CombinedIncome(inputs(kNaN, 0, 0, 0, 0, 0, 1, 0)));
  EXPECT_FALSE(CombinedIncome(inputs(0, 0, 0, 0, 0, kInf, 1, 0)));
  EXPECT_FALSE(CombinedIncome(inputs(1e308, 0, 0, 1e308, 0, 0, 1, 0)));

  EXPECT_FALSE(IncomePercent(kInf, 0, 0, 1000));
  EXPECT_FALSE(IncomePercent(500, 0, 0, kInf));
  EXPECT_FALSE(IncomePercent(1e308, 0, 0, 1e-10));

  EXPECT_FALSE(SoleCustodyAmount(kNaN, 50));
  EXPECT_FALSE(SoleCustodyAmount(100, kInf));
  EXPECT_FALSE(SoleCustodyAmount(1e308, 1e10));

  EXPECT_FALSE(PartialCustodyAmount(kInf, 2, 1));
  EXPECT_FALSE(PartialCustodyAmount(100, kInf, 1));
  EXPECT_FALSE(PartialCustodyAmount(100, 2, kNaN));
  // Dividing by 1e-10 children makes the part for one child about 1e318, so the result can't be
  // stored although every argument is finite.
  EXPECT_FALSE(PartialCustodyAmount(1e308, 1e-10, -1));

  EXPECT_FALSE(HighIncomeSupport(kInf));
  EXPECT_FALSE(HighIncomeSupport(kNaN));
}

// A combined income of 0 is itself a valid result, but the shares would divide by it. Without
// shares there is no amount, and so no partial amount either.
TEST(NoResult, CombinedIncomeOfZeroGivesNoShares) {
  const Inputs in = inputs(500, 0, 0, -500, 0, 0, 1, 1);
  expectValue(CombinedIncome(in), 0);
  EXPECT_FALSE(IncomePercent(in.Ncust, in.Med, in.ChldSuppt, 0));
  const ScheduleResult r = ScheduleCase(in, 0);
  EXPECT_FALSE(r.lookup);
  EXPECT_FALSE(r.Percent);
  EXPECT_FALSE(r.mPercent);
  EXPECT_FALSE(r.Father);
  EXPECT_FALSE(r.partial);
}

// The income of 90 lies below the first row, while the shares need no schedule: 60 / 90 and 30 /
// 90. Only the figures that depend on the lookup are missing.
TEST(NoResult, IncomeWithoutAScheduleRowStillHasShares) {
  const ScheduleResult r = scheduleFor(inputs(60, 0, 0, 30, 0, 0, 1, 1));
  EXPECT_FALSE(r.lookup);
  expectDigits(r.Percent, "66.666666");
  expectDigits(r.mPercent, "33.333333");
  EXPECT_FALSE(r.Father);
  EXPECT_FALSE(r.partial);
}

TEST(NoResult, ChildrenWithoutAScheduleColumn) {
  const ScheduleResult r = scheduleFor(inputs(1200, 0, 0, 0, 0, 0, -1, 0));
  EXPECT_FALSE(r.lookup);
  expectValue(r.Percent, 100);
  EXPECT_FALSE(r.Father);
}

// The split divides by Children, so zero, negative zero included, gives no value. The sole custody
// amount doesn't depend on that division and is still there in both cases.
TEST(NoResult, NoChildrenCannotBeSplit) {
  EXPECT_FALSE(PartialCustodyAmount(189, 0, 1));
  EXPECT_FALSE(PartialCustodyAmount(189, -0.0, 1));

  const ScheduleResult schedule = scheduleFor(inputs(1200, 0, 0, 0, 0, 0, 0, 1));
  expectValue(schedule.Father, 189);
  EXPECT_FALSE(schedule.partial);

  const HighIncomeResult high = highIncomeFor(inputs(2500, 0, 0, 500, 0, 0, 0, 2));
  for (const SupportOrder& order : high.orders) {
    EXPECT_TRUE(order.sole.has_value());
    EXPECT_FALSE(order.split.has_value());
  }
}

// The case functions check the income themselves and do not rely on the caller having asked
// IsHighIncome. Called directly with an income from the other side of 2000, they return empty
// results instead of figures from the wrong method.
TEST(NoResult, EachCaseServesOnlyItsOwnIncomes) {
  EXPECT_FALSE(HighIncomeSupport(1999.99));
  EXPECT_FALSE(HighIncomeSupport(0));
  EXPECT_FALSE(HighIncomeSupport(-3000));
  const HighIncomeResult high = HighIncomeCase(inputs(1000, 0, 0, 999.99, 0, 0, 1, 1), 1999.99);
  EXPECT_FALSE(high.totals);
  for (const SupportOrder& order : high.orders) EXPECT_FALSE(order.sole);

  const ScheduleResult schedule = ScheduleCase(inputs(2000, 0, 0, 0, 0, 0, 1, 1), 2000);
  EXPECT_FALSE(schedule.lookup);
  EXPECT_FALSE(schedule.Father);
}

}  // namespace
}  // namespace quellmark::calc
