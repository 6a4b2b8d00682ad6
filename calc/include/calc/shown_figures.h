// The figures a case shows, as the quick calculation shows them: the layout
// the case takes, which figures that layout has, their values, how many
// decimals each is written with, and for a figure without a value, why.
// The screen and the calculation for scripts both take them from here, so
// the two can never show different figures for the same entries.
//
// The entries are finite numbers, as the number reader gives them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/guideline.h"

namespace quellmark::calc {

// Below $2,000 (and without a combined income) the schedule results, from
// $2,000 on the full analysis.
enum class Layout { kSchedule, kFullAnalysis };

// Every figure a case can show, in the order the screens show them.
enum class FigureId : unsigned char {
  AvailableNcust,  // the non-custodial parent's available income
  AvailableCust,   // the custodial parent's available income
  AdjIncome,
  Percent,
  mPercent,
  Support,
  Father,
  PartialCustody,  // the amount with partial custody, schedule results
  A,
  B,
  C,
  D,
  E,
  SoleA,  // the non-custodial parent's order with sole custody, for A to E
  SoleB,
  SoleC,
  SoleD,
  SoleE,
  SplitA,  // the same with split custody, when some children live with that parent
  SplitB,
  SplitC,
  SplitD,
  SplitE,
};
inline constexpr std::size_t kFigureCount = static_cast<std::size_t>(FigureId::SplitE) + 1;

// Each figure's name, as scripts see it ("AdjIncome", "SoleA"), and its
// label in the screens' words, in the order of FigureId.
struct FigureInfo {
  FigureId id;
  std::string_view name;
  std::string_view label;
};

inline constexpr std::array<FigureInfo, kFigureCount> kFigures{{
    {FigureId::AvailableNcust, "AvailableNcust", "Non-Custodial Parent's Available Gross Income"},
    {FigureId::AvailableCust, "AvailableCust", "Custodial Parent's Available Gross Income"},
    {FigureId::AdjIncome, "AdjIncome", "The Combined Gross Income of the Parents"},
    {FigureId::Percent, "Percent", "Non-Custodial Parent's Percentage"},
    {FigureId::mPercent, "mPercent", "Custodial Parent's Percentage"},
    {FigureId::Support, "Support", "Total Support Under Guidelines"},
    {FigureId::Father, "Father", "Non-Custodial Parent's Support Amount (w/ sole custody)"},
    {FigureId::PartialCustody, "PartialCustody", "Support Order with Partial Custody"},
    {FigureId::A, "A", "Total Support per week for One Child"},
    {FigureId::B, "B", "Total Support per week for Two Children"},
    {FigureId::C, "C", "Total Support per week for Three Children"},
    {FigureId::D, "D", "Total Support per week for Four Children"},
    {FigureId::E, "E", "Total Support per week for Five or more Children"},
    {FigureId::SoleA, "SoleA", "Support Order for One Child, sole custody"},
    {FigureId::SoleB, "SoleB", "Support Order for Two Children, sole custody"},
    {FigureId::SoleC, "SoleC", "Support Order for Three Children, sole custody"},
    {FigureId::SoleD, "SoleD", "Support Order for Four Children, sole custody"},
    {FigureId::SoleE, "SoleE", "Support Order for Five or more Children, sole custody"},
    {FigureId::SplitA, "SplitA", "Support Order for One Child, split custody"},
    {FigureId::SplitB, "SplitB", "Support Order for Two Children, split custody"},
    {FigureId::SplitC, "SplitC", "Support Order for Three Children, split custody"},
    {FigureId::SplitD, "SplitD", "Support Order for Four Children, split custody"},
    {FigureId::SplitE, "SplitE", "Support Order for Five or more Children, split custody"},
}};

// A figure left out, or two swapped, would give one figure another's name.
constexpr bool CoversEveryFigureInOrder() {
  for (std::size_t i = 0; i < kFigures.size(); ++i) {
    if (kFigures[i].id != static_cast<FigureId>(i) || kFigures[i].name.empty()) return false;
  }
  return true;
}
static_assert(CoversEveryFigureInOrder(), "kFigures lists every FigureId once, in order");

constexpr std::string_view FigureName(FigureId id) {
  return kFigures[static_cast<std::size_t>(id)].name;
}
constexpr std::string_view FigureLabel(FigureId id) {
  return kFigures[static_cast<std::size_t>(id)].label;
}

// Whole dollars for the five totals A to E, cents for every other figure.
int FigureDecimals(FigureId id);

// The figures for one, two, three, four, five or more children, from i 0 to 4.
FigureId TotalFigure(std::size_t i);
FigureId SoleFigure(std::size_t i);
FigureId SplitFigure(std::size_t i);

struct ShownFigure {
  std::optional<double> value;
  // Why there is no value, in a few words; empty when there is one.
  std::string_view reason;
};

class CaseFigures {
 public:
  explicit CaseFigures(Layout layout) : layout_(layout) {}

  Layout layout() const { return layout_; }
  bool shows(FigureId id) const { return figures_[index(id)].has_value(); }
  // A figure the layout shows.
  const ShownFigure& operator[](FigureId id) const { return *figures_[index(id)]; }
  void show(FigureId id, const ShownFigure& figure) { figures_[index(id)] = figure; }

 private:
  static std::size_t index(FigureId id) { return static_cast<std::size_t>(id); }

  Layout layout_;
  std::array<std::optional<ShownFigure>, kFigureCount> figures_{};
};

// The layout a case takes, and what the arithmetic forms for it.
struct CaseResults {
  Layout layout;
  ScheduleResult schedule;      // the schedule results only
  HighIncomeResult highIncome;  // the full analysis only
};

// Everything after the combined income, once Children and Number are known.
// Without a combined income (one beyond the range of a double) nothing more
// can be formed: the schedule results, with no figure in them.
CaseResults CalculateCase(const Inputs& in, const std::optional<double>& AdjIncome);

// The figures the case's layout shows, from the entries and the results.
CaseFigures ShownFigures(const Inputs& in, const std::optional<double>& AdjIncome,
                         const CaseResults& results);

// All of it at once, for a caller that has all eight entries.
CaseFigures ShownFigures(const Inputs& in);

// The order for this case's custody and children: the figure of the screen
// that applies, copied. Below $2,000 the amount with partial custody when
// some children live with the parent against whom the order is sought
// (Number above 0), otherwise Father. From $2,000 the row of trunc(Children)
// (1 to 4 give A to D, 5 or more E), split when Number is above 0,
// otherwise sole. With Children below 1 no figure applies.
struct CaseOrder {
  std::optional<FigureId> figure;  // the figure copied
  ShownFigure order;
};
CaseOrder OrderFor(const Inputs& in, const CaseFigures& figures);

}  // namespace quellmark::calc
