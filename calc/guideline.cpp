/*
 * Computes the support figures: available and combined income, percents of income, and the amounts
 * with sole and partial custody. Doubles come in, are widened to Extended within a formula and go
 * out as doubles again, with an empty optional where a figure cannot be formed. ScheduleCase
 * starts from a looked-up amount and HighIncomeCase from totals made with a logarithm; both then
 * apply Percent. A missing figure leaves those that depend on it missing too, and nothing is kept
 * between calls.
 */
#include "calc/guideline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "extended.h"

namespace quellmark::calc {

namespace {

// Each constant is the double nearest its decimal, widened: the program
// always held them as doubles.
constexpr double kHighIncome = 2000.0;
constexpr Extended kPercentScale = Extended(100.0);
constexpr Extended kLogFactor = Extended(89.42443);
constexpr Extended kLogOffset = Extended(411.24);
constexpr Extended kTwoChildren = Extended(1.5);
constexpr Extended kThreeChildren = Extended(1.25);
constexpr Extended kFourChildren = Extended(1.125);
// E has a factor 1.5 of its own, equal in value to kTwoChildren.
constexpr Extended kTwoChildrenOfE = Extended(1.5);
constexpr Extended kFiveOrMore = Extended(1.168);

// Refuses NaN as well as both infinities.
bool allFinite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

// The double a formula's result is stored as; none beyond the range of a double.
std::optional<double> stored(Extended value) {
  // The test has to follow the cast: 1e400 is finite as Extended and becomes infinite only as a
  // double.
  const auto rounded = static_cast<double>(value);
  if (!std::isfinite(rounded)) return std::nullopt;
  return rounded;
}

// An income of 1500 with 100 and 50 gives 1350. Nothing is clamped, so deductions above the income
// give a negative figure.
Extended available(double income, double medical, double other) {
  return Extended(income) - (Extended(medical) + Extended(other));
}

// Percent is on a scale of 0 to 100: a total of 400 at 60 gives 240.
Extended sole(double total, double Percent) {
  return Extended(total) * (Extended(Percent) / kPercentScale);
}

// The amount enters at whatever precision it has: a stored double in the
// schedule case, the unrounded amount with sole custody in the high-income one.
std::optional<double> partial(Extended amount, double Children, double Number) {
  // The amount is tested apart because allFinite takes doubles and would narrow it. Children is
  // the divisor below, so zero gives no figure.
  if (!std::isfinite(amount) || !allFinite({Children, Number}) || Children == 0.0) {
    return std::nullopt;
  }
  // Takes off an equal share for each of Number: 300 with 3 Children and a Number of 1 leaves 300
  // - 100 = 200.
  return stored(amount - amount / Extended(Children) * Extended(Number));
}

SupportOrder supportOrder(double amount, double Percent, const Inputs& in) {
  const Extended soleAmount = sole(amount, Percent);
  SupportOrder order{stored(soleAmount), std::nullopt};
  // A sole amount beyond the range of a double leaves the split empty as well.
  if (order.sole && PartialCustodyApplies(in.Number)) {
    order.split = partial(soleAmount, in.Children, in.Number);
  }
  return order;
}

}  // namespace

std::optional<double> AvailableIncome(double income, double medical, double other) {
  if (!allFinite({income, medical, other})) return std::nullopt;
  return stored(available(income, medical, other));
}

std::optional<double> CombinedIncome(const Inputs& in) {
  if (!allFinite({in.Ncust, in.Med, in.ChldSuppt, in.Cust, in.Med2, in.ChldSuppt2})) {
    return std::nullopt;
  }
  // Both differences are added unrounded and rounded to a double once; adding two results of
  // AvailableIncome would round each of them first.
  return stored(available(in.Ncust, in.Med, in.ChldSuppt) +
                available(in.Cust, in.Med2, in.ChldSuppt2));
}

// The limit itself counts as high: 2000 does, 1999.99 does not, and neither does NaN.
bool IsHighIncome(double AdjIncome) {
  return AdjIncome >= kHighIncome;
}

std::optional<double> IncomePercent(double income, double medical, double other, double AdjIncome) {
  if (!allFinite({income, medical, other, AdjIncome}) || AdjIncome == 0.0) return std::nullopt;
  // 1350 of 2700 gives 135000 / 2700 = 50. Dividing before multiplying could round differently, so
  // the order is part of the result.
  return stored(available(income, medical, other) * kPercentScale / Extended(AdjIncome));
}

std::optional<double> SoleCustodyAmount(double total, double Percent) {
  if (!allFinite({total, Percent})) return std::nullopt;
  return stored(sole(total, Percent));
}

// Zero, a negative number and NaN all mean no partial custody figure.
bool PartialCustodyApplies(double Number) {
  return Number > 0.0;
}

std::optional<double> PartialCustodyAmount(double amount, double Children, double Number) {
  return partial(Extended(amount), Children, Number);
}

std::optional<HighIncomeTotals> HighIncomeSupport(double AdjIncome) {
  if (!std::isfinite(AdjIncome) || !IsHighIncome(AdjIncome)) return std::nullopt;
  // The logarithm of the largest double is below 710, so every total stays
  // far inside the range of a double.
  const auto Father = static_cast<double>(std::log(Extended(AdjIncome)) * kLogFactor - kLogOffset);
  // Widening does not bring back the digits lost in Father, so B to E build on the rounded figure
  // and not on the raw logarithm.
  const Extended f = Father;
  // For an AdjIncome of 2000, Father and A are about 268.47, B 402.70, C 503.37, D 566.30 and E
  // 661.43.
  return HighIncomeTotals{
      .Father = Father,
      .A = Father,
      .B = static_cast<double>(f * kTwoChildren),
      .C = static_cast<double>(f * kTwoChildren * kThreeChildren),
      .D = static_cast<double>(f * kTwoChildren * kThreeChildren * kFourChildren),
      .E = static_cast<double>(f * kTwoChildrenOfE * kThreeChildren * kFourChildren * kFiveOrMore),
  };
}

ScheduleResult ScheduleCase(const Inputs& in, double AdjIncome) {
  ScheduleResult result;
  result.lookup = LookupSupport(AdjIncome, in.Children);
  result.Percent = IncomePercent(in.Ncust, in.Med, in.ChldSuppt, AdjIncome);
  result.mPercent = IncomePercent(in.Cust, in.Med2, in.ChldSuppt2, AdjIncome);
  // Both percents are already set by now, so they reach the caller even when the lookup finds
  // nothing.
  if (result.lookup && result.Percent) {
    result.Father = SoleCustodyAmount(result.lookup->Support, *result.Percent);
  }
  if (result.Father && PartialCustodyApplies(in.Number)) {
    result.partial = PartialCustodyAmount(*result.Father, in.Children, in.Number);
  }
  return result;
}

HighIncomeResult HighIncomeCase(const Inputs& in, double AdjIncome) {
  HighIncomeResult result;
  result.totals = HighIncomeSupport(AdjIncome);
  result.Percent = IncomePercent(in.Ncust, in.Med, in.ChldSuppt, AdjIncome);
  result.mPercent = IncomePercent(in.Cust, in.Med2, in.ChldSuppt2, AdjIncome);
  // Without totals or Percent the orders stay as they were constructed; a missing mPercent does
  // not hold them back.
  if (!result.totals || !result.Percent) return result;
  const HighIncomeTotals& t = *result.totals;
  // This order fixes the meaning of the index in orders: 0 belongs to A and 4 to E.
  const std::array<double, 5> amounts = {t.A, t.B, t.C, t.D, t.E};
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    result.orders[i] = supportOrder(amounts[i], *result.Percent, in);
  }
  return result;
}

}  // namespace quellmark::calc
