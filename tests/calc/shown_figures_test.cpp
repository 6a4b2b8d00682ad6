// The figures each layout shows, and why a figure without a value has none.
#include "calc/shown_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/format.h"

namespace quellmark::calc {
namespace {

// Runs whole cases through ShownFigures and checks which figures the layout includes, their
// values, the reason given where a value is absent, and which figure OrderFor picks as the order.
// This helper walks the ids from 0 to kFigureCount - 1 and collects the names of the shown ones,
// so the ids must be contiguous and the expected lists must follow their order. A shown figure may
// still lack a value; being shown and having a value are tested separately.
std::vector<std::string> shownNames(const CaseFigures& figures) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    if (figures.shows(id)) names.emplace_back(FigureName(id));
  }
  return names;
}

TEST(ShownFigures, EachLayoutShowsTheFiguresOfItsScreen) {
  const CaseFigures schedule = ShownFigures({600, 20, 10, 400, 10, 0, 2, 0});
  EXPECT_EQ(schedule.layout(), Layout::kSchedule);
  EXPECT_EQ(shownNames(schedule),
            (std::vector<std::string>{"AvailableNcust", "AvailableCust", "AdjIncome", "Percent",
                                      "mPercent", "Support", "Father", "PartialCustody"}));
  // 600 - 20 - 10 = 570 and 400 - 10 = 390 add up to 960. That reads 221 for two children, and 221
  // x 570 / 960 = 131.21875, which a double holds exactly, so no tolerance is needed.
  EXPECT_EQ(schedule[FigureId::AdjIncome].value, 960);
  EXPECT_EQ(schedule[FigureId::Father].value, 131.21875);

  // Exactly $2,000 takes the full analysis; without a child with the parent
  // it has no split column.
  const CaseFigures single = ShownFigures({2000, 0, 0, 0, 0, 0, 1, 0});
  EXPECT_EQ(single.layout(), Layout::kFullAnalysis);
  EXPECT_EQ(shownNames(single),
            (std::vector<std::string>{"AvailableNcust", "AvailableCust", "AdjIncome", "Percent",
                                      "mPercent", "A", "B", "C", "D", "E", "SoleA", "SoleB",
                                      "SoleC", "SoleD", "SoleE"}));

  // Half a child is already enough to bring in the five split figures, on top of the 15 of the
  // case above.
  const CaseFigures split = ShownFigures({1500, 0, 0, 500, 0, 0, 3, 0.5});
  EXPECT_EQ(shownNames(split).size(), 20u);
  EXPECT_TRUE(split.shows(FigureId::SplitE));
  EXPECT_FALSE(split.shows(FigureId::Father)) << "Father reaches the full analysis only as A";

  // One cent below the limit still takes the schedule, so the change lies at 2000 itself.
  EXPECT_EQ(ShownFigures({1999.99, 0, 0, 0, 0, 0, 1, 0}).layout(), Layout::kSchedule);
}

TEST(ShownFigures, OnlyTheFiveTotalsAreWholeDollars) {
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    // Relies on the ids from A to E being consecutive; an id inserted between them would be
    // expected to show whole dollars too.
    const bool total = id >= FigureId::A && id <= FigureId::E;
    EXPECT_EQ(FigureDecimals(id), total ? 0 : 2) << FigureName(id);
  }
}

// Why a figure has no value: its own rule, or else that of the first
// figure it is formed from that has none.
struct Empty {
  // Becomes the end of the test's name, so it must be unique in the list and use only letters and
  // digits.
  const char* name;
  Inputs inputs;
  FigureId figure;
  // Compared word for word, so a change to the wording has to be made here as well.
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Empty.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Empty& c, std::ostream* os) {
  *os << c.name;
}

class EmptyFigures : public ::testing::TestWithParam<Empty> {};

TEST_P(EmptyFigures, SayWhyTheyHaveNoValue) {
  const Empty& c = GetParam();
  const CaseFigures figures = ShownFigures(c.inputs);
  // Being shown comes first: a figure that the layout leaves out would say nothing about missing
  // values.
  ASSERT_TRUE(figures.shows(c.figure));
  EXPECT_FALSE(figures[c.figure].value.has_value());
  EXPECT_EQ(figures[c.figure].reason, c.reason);
}

constexpr const char* kNoChildWithPayer =
    "no child lives with the parent against whom the order is sought";
// Also the reason for the figures that depend on the row, such as Father and PartialCustody.
constexpr const char* kNoRow = "the schedule has no row for a combined income of $90 or less";
// The largest double is about 1.8e308, so two incomes of 1e308 add up to infinity.
constexpr const char* kCombinedOutOfRange = "the combined income is beyond the range of a double";

// Several cases fix which reason wins when more than one could apply. With 0 children and 1 with
// the payer, the zero is named. With 500 and -500 the share names the combined income of 0, while
// Support names the missing row. A negative number with the payer reads the same as none. The
// 1e308 cases expect PartialCustody to be shown, so an infinite combined income stays in the
// schedule layout instead of moving to the full analysis. In the last two, 1e10 / 1e-300 would be
// 1e310, too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Reasons, EmptyFigures,
    ::testing::Values(
        Empty{"NoChildWithThePayer",
              {600, 20, 10, 400, 10, 0, 2, 0},
              FigureId::PartialCustody,
              kNoChildWithPayer},
        Empty{"NegativeNumber",
              {1200, 0, 0, 0, 0, 0, 2, -1},
              FigureId::PartialCustody,
              kNoChildWithPayer},
        Empty{"NoChildrenButOneWithThePayer",
              {1200, 0, 0, 0, 0, 0, 0, 1},
              FigureId::PartialCustody,
              "the number of children is 0"},
        Empty{"NoChildrenToSplit",
              {2500, 0, 0, 500, 0, 0, 0, 2},
              FigureId::SplitC,
              "the number of children is 0"},
        Empty{"NoCombinedIncomeNoShare",
              {500, 0, 0, -500, 0, 0, 1, 1},
              FigureId::mPercent,
              "the combined income is 0"},
        Empty{"NoCombinedIncomeNoRow", {500, 0, 0, -500, 0, 0, 1, 1}, FigureId::Support, kNoRow},
        Empty{"NinetyHasNoRow", {60, 0, 0, 30, 0, 0, 1, 0}, FigureId::Support, kNoRow},
        Empty{"NoRowNoFather", {60, 0, 0, 30, 0, 0, 1, 1}, FigureId::Father, kNoRow},
        Empty{"NoRowNoPartialAmount", {60, 0, 0, 30, 0, 0, 1, 1}, FigureId::PartialCustody, kNoRow},
        Empty{"MinusOneChildHasNoColumn",
              {1200, 0, 0, 0, 0, 0, -1, 0},
              FigureId::Father,
              "the schedule has no column for a number of children of -1 or less"},
        Empty{"AvailableIncomeBeyondADouble",
              {1e308, -1e308, 0, 0, 0, 0, 1, 1},
              FigureId::AvailableNcust,
              "the available income is beyond the range of a double"},
        Empty{"CombinedIncomeBeyondADouble",
              {1e308, 0, 0, 1e308, 0, 0, 1, 1},
              FigureId::AdjIncome,
              kCombinedOutOfRange},
        Empty{"SharesNeedTheCombinedIncome",
              {1e308, 0, 0, 1e308, 0, 0, 1, 1},
              FigureId::Percent,
              kCombinedOutOfRange},
        Empty{"PartialAmountNeedsTheCombinedIncome",
              {1e308, 0, 0, 1e308, 0, 0, 1, 1},
              FigureId::PartialCustody,
              kCombinedOutOfRange},
        // A sliver of a child: the amount per child passes the range of a double.
        Empty{"PartialAmountBeyondADouble",
              {1200, 0, 0, 0, 0, 0, 1e-300, 1e10},
              FigureId::PartialCustody,
              "the amount is beyond the range of a double"},
        Empty{"SplitAmountBeyondADouble",
              {2000, 0, 0, 0, 0, 0, 1e-300, 1e10},
              FigureId::SplitA,
              "the amount is beyond the range of a double"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The counterpart of EmptyFigures: here every figure shown must have a value and an empty reason.
TEST(ShownFigures, AFigureWithAValueHasNoReason) {
  const CaseFigures figures = ShownFigures({2500, 50, 0, 1500, 25, 0, 4, 2});
  // Fixes how many figures the loop really checks, since it skips those not shown and would pass
  // with none.
  ASSERT_EQ(shownNames(figures).size(), 20u);
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    const auto id = static_cast<FigureId>(i);
    if (!figures.shows(id)) continue;
    EXPECT_TRUE(figures[id].value.has_value()) << FigureName(id);
    EXPECT_TRUE(figures[id].reason.empty()) << FigureName(id);
  }
}

// The order for the case is the screen's figure for its custody and
// children: the cases of the quick calculation's screen tests, and the rows
// the number of children picks from $2,000 on.
struct Order {
  const char* name;
  Inputs inputs;
  // Empty when no figure serves as the order. That differs from a chosen figure without a value,
  // although both read "Does not Apply".
  std::optional<FigureId> figure;
  const char* text;  // as the screen shows that figure, without "$"
};

// The value with two decimals, as the screen writes an order.
std::string cents(const std::optional<double>& value) {
  // A missing value must not be dereferenced, so the text stands in for it; a value of zero would
  // still print as an amount.
  return value ? fixedPoint(*value, 2) : "Does not Apply";
}

// The partial amount is Father less a share for each child with the payer: 131.21875 - 131.21875 /
// 2 gives 65.61, and 3 of 2 children turns it negative. With an income of 300 and -50 the share is
// 300 / 250, so the order of 67.20 exceeds the 56 in the schedule. From 2000 on the whole part of
// the child count picks the row: 4.9 takes SoleD, 6 takes SoleE and 0.9 gives no order.
TEST(ShownFigures, TheOrderIsTheScreensFigureForTheCustodyAndChildren) {
  constexpr auto none = std::nullopt;
  const Order cases[] = {
      {"OneChildWithThePayer", {600, 20, 10, 400, 10, 0, 2, 1}, FigureId::PartialCustody, "65.61"},
      {"MoreWithThePayerThanThereAre",
       {600, 20, 10, 400, 10, 0, 2, 3},
       FigureId::PartialCustody,
       "-65.61"},
      {"JustBelowTwoThousand", {1999.99, 0, 0, 0, 0, 0, 1, 0}, FigureId::Father, "267.00"},
      {"DeductionsAboveTheIncome", {300, 0, 0, 100, 150, 0, 1, 0}, FigureId::Father, "67.20"},
      {"NoChildren", {1200, 0, 0, 0, 0, 0, 0, 0}, none, "Does not Apply"},
      {"AFractionOfAChildWithThePayer",
       {1200, 0, 0, 0, 0, 0, 2, 0.5},
       FigureId::PartialCustody,
       "197.25"},
      {"NegativeNumberWithThePayer", {1200, 0, 0, 0, 0, 0, 2, -1}, FigureId::Father, "263.00"},
      {"NoChildrenButSomeWithThePayer", {1200, 0, 0, 0, 0, 0, 0, 1}, none, "Does not Apply"},
      {"NoCombinedIncome", {0, 0, 0, 0, 0, 0, 1, 1}, FigureId::PartialCustody, "Does not Apply"},
      {"CombinedIncomeOfNinetyHasNoRow",
       {90, 0, 0, 0, 0, 0, 1, 1},
       FigureId::PartialCustody,
       "Does not Apply"},
      {"JustAboveNinety", {90.01, 0, 0, 0, 0, 0, 1, 0}, FigureId::Father, "25.00"},
      {"MinusOneChild", {1200, 0, 0, 0, 0, 0, -1, 0}, none, "Does not Apply"},
      {"IncomeBeyondTheRangeOfADouble",
       {1e308, -1e308, 0, 0, 0, 0, 1, 1},
       FigureId::PartialCustody,
       "Does not Apply"},
      {"WorkedCaseFive", {1500, 0, 0, 500, 0, 0, 3, 1}, FigureId::SplitC, "251.69"},
      {"WorkedCaseSix", {2500, 50, 0, 1500, 25, 0, 4, 2}, FigureId::SplitD, "216.43"},
      {"ExactlyTwoThousandNoneWithThePayer",
       {2000, 0, 0, 0, 0, 0, 1, 0},
       FigureId::SoleA,
       "268.47"},
      {"NoChildrenFromTwoThousand", {2000, 0, 0, 0, 0, 0, 0, 1}, none, "Does not Apply"},
      {"SixChildrenTakeTheFifthRow", {2000, 0, 0, 0, 0, 0, 6, 0}, FigureId::SoleE, "661.43"},
      {"AFractionOfAChildIsCutOff", {2000, 0, 0, 0, 0, 0, 4.9, 0}, FigureId::SoleD, "566.30"},
      {"BelowOneChildFromTwoThousand", {2000, 0, 0, 0, 0, 0, 0.9, 1}, none, "Does not Apply"},
  };
  for (const Order& c : cases) {
    const CaseFigures figures = ShownFigures(c.inputs);
    // Takes the inputs along with the figures, and both must describe the same case.
    const CaseOrder order = OrderFor(c.inputs, figures);
    // The choice does not depend on a value being there: with a combined income of 90 it is still
    // PartialCustody, which has none.
    EXPECT_EQ(order.figure, c.figure) << c.name;
    EXPECT_EQ(cents(order.order.value), c.text) << c.name;
    if (c.figure) {
      // Compares the unrounded values, since two different amounts could print the same cents. Two
      // missing values count as equal, and the reason is then what tells them apart.
      EXPECT_EQ(order.order.value, figures[*c.figure].value) << c.name;
      EXPECT_EQ(order.order.reason, figures[*c.figure].reason) << c.name;
    } else {
      // One reason covers 0, -1 and 0.9 children, in both layouts.
      EXPECT_EQ(order.order.reason, "the number of children is below 1") << c.name;
    }
  }
}

}  // namespace
}  // namespace quellmark::calc
