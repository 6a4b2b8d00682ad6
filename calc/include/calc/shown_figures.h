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

// The figure's name, as scripts see it: "AdjIncome", "SoleA", ...
std::string_view FigureName(FigureId id);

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

}  // namespace quellmark::calc
