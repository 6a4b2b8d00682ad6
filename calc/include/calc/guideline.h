// The guideline arithmetic: from the eight figures of a case to the support
// figures shown. Every function is pure. Each formula is evaluated in
// Extended precision and its result rounded to a double once; where one
// formula feeds another unrounded, both happen in here, so every figure
// handed out is the double that is stored or shown.
//
// A screen calls, in the order the figures are typed:
//   AvailableIncome(Ncust, Med, ChldSuppt)     once those three are typed
//   AvailableIncome(Cust, Med2, ChldSuppt2)    once those three are typed
//   CombinedIncome(inputs)                     AdjIncome, after the sixth entry
// and after Children and Number, as IsHighIncome(AdjIncome) decides:
//   ScheduleCase(inputs, AdjIncome)     Row, Column, Support, Percent, mPercent,
//                                       Father, the amount with partial custody
//   HighIncomeCase(inputs, AdjIncome)   Father, A..E, Percent, mPercent, and for
//                                       each of A..E the sole and split amounts
// The single operations are declared as well, for a caller that needs one.
//
// An empty optional means the formulas give no result for these figures:
// an input or a result that is not a finite double, AdjIncome 0 (both shares
// and all formed from them), Children 0 where an amount is divided by it, a
// combined income outside the schedule (see LookupSupport) in the schedule
// case. The amount with partial or split custody is also empty when
// PartialCustodyApplies(Number) is false; the screen shows "Does not Apply"
// or leaves the split column out then.
#pragma once

#include <array>
#include <optional>

#include "calc/schedule.h"

namespace quellmark::calc {

// The figures typed on the quick calculation screen, dollars per week and
// counts of children, as entered.
struct Inputs {
  double Ncust;       // non-custodial parent's gross income
  double Med;         // non-custodial parent's medical insurance
  double ChldSuppt;   // non-custodial parent's other support or maintenance
  double Cust;        // custodial parent's gross income
  double Med2;        // custodial parent's medical insurance
  double ChldSuppt2;  // custodial parent's other support or maintenance
  double Children;    // number of children; 6 for six or more
  double Number;      // children with the parent against whom the order is sought
};

// income - (medical + other): one parent's available income.
std::optional<double> AvailableIncome(double income, double medical, double other);

// AdjIncome: both available incomes added unrounded.
std::optional<double> CombinedIncome(const Inputs& in);

// True from $2,000 on, where the formula replaces the schedule.
bool IsHighIncome(double AdjIncome);

// One parent's share of AdjIncome in percent, its available income formed
// again from the three figures: available * 100 / AdjIncome.
std::optional<double> IncomePercent(double income, double medical, double other, double AdjIncome);

// total * (Percent / 100): the non-custodial parent's amount with sole custody.
std::optional<double> SoleCustodyAmount(double total, double Percent);

// True when some children live with the parent against whom the order is
// sought (Number above 0), so that a partial or split amount is formed.
bool PartialCustodyApplies(double Number);

// amount - amount / Children * Number: the amount with partial custody.
std::optional<double> PartialCustodyAmount(double amount, double Children, double Number);

// Total support by the formula for incomes of $2,000 or more: Father for one
// child, and A to E for one, two, three, four, five or more children.
struct HighIncomeTotals {
  double Father;
  double A, B, C, D, E;
};
// No result below $2,000 or for an AdjIncome that is not finite.
std::optional<HighIncomeTotals> HighIncomeSupport(double AdjIncome);

struct ScheduleResult {
  std::optional<SupportEntry> lookup;  // Row, Column, Support
  std::optional<double> Percent;
  std::optional<double> mPercent;
  std::optional<double> Father;   // amount with sole custody
  std::optional<double> partial;  // amount with partial custody
};
ScheduleResult ScheduleCase(const Inputs& in, double AdjIncome);

// The non-custodial parent's order for one of A to E.
struct SupportOrder {
  std::optional<double> sole;
  std::optional<double> split;
};

struct HighIncomeResult {
  std::optional<HighIncomeTotals> totals;
  std::optional<double> Percent;
  std::optional<double> mPercent;
  std::array<SupportOrder, 5> orders;  // for A, B, C, D, E; empty without totals and Percent
};
HighIncomeResult HighIncomeCase(const Inputs& in, double AdjIncome);

}  // namespace quellmark::calc
