/*
 * Turns the arithmetic's results into the figures a case shows, each with a value or the reason it
 * has none. CalculateCase picks the layout from the combined income and fills the one result that
 * layout uses; ShownFigures then enters the figures into a CaseFigures. The order of entry
 * matters, because a missing figure takes its reason from figures entered earlier: first the
 * available incomes and AdjIncome, then totals and shares, then the amounts formed from them.
 * OrderFor picks from the finished set and computes nothing new.
 */
#include "calc/shown_figures.h"

#include <initializer_list>

namespace quellmark::calc {

namespace {

// Why a figure has no value, following the rules for an empty result in
// guideline.h and schedule.h. With finite entries a figure is empty only
// for these reasons, or because a figure it is formed from is.
constexpr std::string_view kAvailableOutOfRange =
    "the available income is beyond the range of a double";
constexpr std::string_view kCombinedOutOfRange =
    "the combined income is beyond the range of a double";
constexpr std::string_view kNoCombinedIncome = "the combined income is 0";
constexpr std::string_view kShareOutOfRange = "the share is beyond the range of a double";
constexpr std::string_view kNoScheduleRow =
    "the schedule has no row for a combined income of $90 or less";
constexpr std::string_view kNoScheduleColumn =
    "the schedule has no column for a number of children of -1 or less";
constexpr std::string_view kAmountOutOfRange = "the amount is beyond the range of a double";
constexpr std::string_view kNoChildWithPayer =
    "no child lives with the parent against whom the order is sought";
constexpr std::string_view kNoChildren = "the number of children is 0";
constexpr std::string_view kFewerThanOneChild = "the number of children is below 1";

constexpr std::size_t kOrders = 5;

// Relies on FigureId listing each group of five without a gap: SoleA and i 2 give SoleC. The range
// is not checked, so A with i 5 would give SoleA.
FigureId offset(FigureId first, std::size_t i) {
  return static_cast<FigureId>(static_cast<std::size_t>(first) + i);
}

ShownFigure figure(const std::optional<double>& value, std::string_view reason) {
  if (value) return {value, {}};
  return {std::nullopt, reason};
}

// A figure formed from others: without a value, the reason is that of the
// first of them that has none, or else its own.
ShownFigure formedFrom(const std::optional<double>& value,
                       std::initializer_list<const ShownFigure*> sources,
                       std::string_view ownReason) {
  if (value) return {value, {}};
  // The sources' order decides which reason is told. A source's reason may itself be inherited, so
  // the first cause travels down to the last amount.
  for (const ShownFigure* source : sources) {
    if (!source->value) return {std::nullopt, source->reason};
  }
  return {std::nullopt, ownReason};
}

ShownFigure share(const std::optional<double>& value, const ShownFigure& AdjIncome) {
  // An empty AdjIncome does not compare equal to 0.0, but its own reason is then taken before the
  // one chosen here.
  return formedFrom(value, {&AdjIncome},
                    AdjIncome.value == 0.0 ? kNoCombinedIncome : kShareOutOfRange);
}

// An amount with partial or split custody, formed from the amount with sole
// custody only when some children live with the parent.
ShownFigure partialAmount(const std::optional<double>& value, const ShownFigure& sole,
                          const Inputs& in) {
  // Tested before the value and before sole, so with Number 0 this reason is given even when the
  // sole amount is missing too.
  if (!PartialCustodyApplies(in.Number)) return {std::nullopt, kNoChildWithPayer};
  return formedFrom(value, {&sole}, in.Children == 0.0 ? kNoChildren : kAmountOutOfRange);
}

void showEntryFigures(CaseFigures& figures, const Inputs& in,
                      const std::optional<double>& AdjIncome) {
  figures.show(FigureId::AvailableNcust,
               figure(AvailableIncome(in.Ncust, in.Med, in.ChldSuppt), kAvailableOutOfRange));
  figures.show(FigureId::AvailableCust,
               figure(AvailableIncome(in.Cust, in.Med2, in.ChldSuppt2), kAvailableOutOfRange));
  figures.show(FigureId::AdjIncome, figure(AdjIncome, kCombinedOutOfRange));
}

void showScheduleResults(CaseFigures& figures, const Inputs& in, const ScheduleResult& result) {
  // The entry figures must be in place by now, since operator[] reads the slot unchecked. The
  // reference stays good while other figures are entered, as the slots are a fixed array.
  const ShownFigure& AdjIncome = figures[FigureId::AdjIncome];
  figures.show(FigureId::Percent, share(result.Percent, AdjIncome));
  figures.show(FigureId::mPercent, share(result.mPercent, AdjIncome));
  // Column 0 is there for every combined income that has a row.
  const bool hasRow = AdjIncome.value && LookupSupport(*AdjIncome.value, 0.0);
  // A missing row outranks a missing column. At $80 Row is -2 and no number of children helps; at
  // $95 Row is -0.5, which reads row 0, so only Children can be the cause.
  const ShownFigure Support =
      formedFrom(result.lookup ? std::optional(result.lookup->Support) : std::nullopt, {&AdjIncome},
                 hasRow ? kNoScheduleColumn : kNoScheduleRow);
  figures.show(FigureId::Support, Support);
  // Support comes before Percent: with a combined income of 0 both are missing, and Father reports
  // the missing schedule row.
  const ShownFigure Father =
      formedFrom(result.Father, {&Support, &figures[FigureId::Percent]}, kAmountOutOfRange);
  figures.show(FigureId::Father, Father);
  figures.show(FigureId::PartialCustody, partialAmount(result.partial, Father, in));
}

void showFullAnalysis(CaseFigures& figures, const Inputs& in, const HighIncomeResult& result) {
  const ShownFigure& AdjIncome = figures[FigureId::AdjIncome];
  std::array<std::optional<double>, kOrders> totals;
  // Without totals all five stay empty and get their reason in the loop below. The totals' Father
  // is not entered, so shows(FigureId::Father) is false in this layout.
  if (const auto& t = result.totals) totals = {t->A, t->B, t->C, t->D, t->E};
  for (std::size_t i = 0; i < kOrders; ++i) {
    figures.show(TotalFigure(i), formedFrom(totals[i], {&AdjIncome}, kAmountOutOfRange));
  }
  figures.show(FigureId::Percent, share(result.Percent, AdjIncome));
  figures.show(FigureId::mPercent, share(result.mPercent, AdjIncome));
  for (std::size_t i = 0; i < kOrders; ++i) {
    const ShownFigure sole =
        formedFrom(result.orders[i].sole, {&figures[TotalFigure(i)], &figures[FigureId::Percent]},
                   kAmountOutOfRange);
    figures.show(SoleFigure(i), sole);
  }
  // Without children with the parent the screen has no split column at all.
  if (!PartialCustodyApplies(in.Number)) return;
  // Where the return above is taken, the split slots stay unset and must not be read; the schedule
  // layout enters PartialCustody with a reason instead.
  for (std::size_t i = 0; i < kOrders; ++i) {
    figures.show(SplitFigure(i), partialAmount(result.orders[i].split, figures[SoleFigure(i)], in));
  }
}

}  // namespace

int FigureDecimals(FigureId id) {
  // Compares by position in FigureId, so A to E must stay next to each other there.
  return id >= FigureId::A && id <= FigureId::E ? 0 : 2;
}

FigureId TotalFigure(std::size_t i) {
  return offset(FigureId::A, i);
}

FigureId SoleFigure(std::size_t i) {
  return offset(FigureId::SoleA, i);
}

FigureId SplitFigure(std::size_t i) {
  return offset(FigureId::SplitA, i);
}

CaseResults CalculateCase(const Inputs& in, const std::optional<double>& AdjIncome) {
  CaseResults results{Layout::kSchedule, {}, {}};
  if (!AdjIncome) return results;
  // The two branches meet without a gap: at exactly $2,000 Row would be 190, which LookupSupport
  // refuses.
  if (IsHighIncome(*AdjIncome)) {
    results.layout = Layout::kFullAnalysis;
    results.highIncome = HighIncomeCase(in, *AdjIncome);
  } else {
    results.schedule = ScheduleCase(in, *AdjIncome);
  }
  return results;
}

CaseFigures ShownFigures(const Inputs& in, const std::optional<double>& AdjIncome,
                         const CaseResults& results) {
  CaseFigures figures(results.layout);
  showEntryFigures(figures, in, AdjIncome);
  if (results.layout == Layout::kFullAnalysis) {
    showFullAnalysis(figures, in, results.highIncome);
  } else {
    showScheduleResults(figures, in, results.schedule);
  }
  return figures;
}

CaseFigures ShownFigures(const Inputs& in) {
  const std::optional<double> AdjIncome = CombinedIncome(in);
  return ShownFigures(in, AdjIncome, CalculateCase(in, AdjIncome));
}

CaseOrder OrderFor(const Inputs& in, const CaseFigures& figures) {
  // Also keeps the row below from wrapping: Children 0.5 would truncate to 0, and 0 - 1 is a huge
  // std::size_t.
  if (!(in.Children >= 1.0)) return {std::nullopt, {std::nullopt, kFewerThanOneChild}};
  const bool partial = PartialCustodyApplies(in.Number);
  FigureId figure;
  if (figures.layout() == Layout::kSchedule) {
    figure = partial ? FigureId::PartialCustody : FigureId::Father;
  } else {
    // Children 3.7 truncates to 3 and gives row 2, figure C. Testing for 5 first keeps huge values
    // out of the conversion.
    const std::size_t row = in.Children >= 5.0 ? 4 : static_cast<std::size_t>(in.Children) - 1;
    figure = partial ? SplitFigure(row) : SoleFigure(row);
  }
  // The slot is filled only if figures was formed from the same entries: split figures are entered
  // under the same test of Number as partial.
  return {figure, figures[figure]};
}

}  // namespace quellmark::calc
