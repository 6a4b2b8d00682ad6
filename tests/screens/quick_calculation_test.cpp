#include "quick_calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "bios_keys.h"
#include "console.h"
#include "session.h"

namespace quellmark {
namespace {

using testing::rowText;
using testing::Session;

// Colours as attribute bytes: foreground on background.
constexpr unsigned char kGrey = 0x07;          // 7 on 0, the start-up colours
constexpr unsigned char kYellowOnBlue = 0x1E;  // 14 on 1
constexpr unsigned char kLightRed = 0x0C;      // 12 on 0
constexpr unsigned char kYellow = 0x0E;        // 14 on 0
constexpr unsigned char kLightCyan = 0x0B;     // 11 on 0

// The eight entries as typed, each ended by Enter.
struct Entries {
  std::string Ncust, Med, ChldSuppt, Cust, Med2, ChldSuppt2, Children, Number;
};

const Entries kWorkedCase1{"600", "20", "10", "400", "10", "0", "2", "0"};
const Entries kWorkedCase5{"1500", "0", "0", "500", "0", "0", "3", "1"};

class QuickCalculation : public ::testing::Test {
 protected:
  // A key for the opening screen, then Enter on the main menu's first item.
  void chooseQuickCalculation() { session.keys().press({'x', keys::kEnter}); }

  void typeEntries(const Entries& e) {
    for (const std::string* entry : {&e.Ncust, &e.Med, &e.ChldSuppt, &e.Cust, &e.Med2,
                                     &e.ChldSuppt2, &e.Children, &e.Number}) {
      session.keys().type(*entry + "\r");
    }
  }

  // Runs the program to the exit dialog's first key wait, the results on the screen.
  void runToResults() {
    const auto outcome = session.runProgram();
    ASSERT_TRUE(outcome.waiting());
    ASSERT_TRUE(session.keys().scriptDone());
  }

  // Text and colour at a column and row counted from 1, as the screen is laid out.
  void expectText(int col, int row, const std::string& text, unsigned char attribute) {
    EXPECT_EQ(session.text(row - 1, col - 1, static_cast<int>(text.size())), text)
        << "at column " << col << ", row " << row;
    EXPECT_TRUE(session.attrRun(row - 1, col - 1, static_cast<int>(text.size()), attribute))
        << "colour of \"" << text << "\" at column " << col << ", row " << row << ": "
        << int(session.attr(row - 1, col - 1));
  }
  std::string textAt(int col, int row, int length) const {
    return session.text(row - 1, col - 1, length);
  }
  // True when "inf" or "nan" (not the one in "Maintenance") is anywhere on the screen.
  bool showsNonFinite() const {
    std::string text;
    for (int row = 0; row < kScreenRows; ++row) text += session.text(row);
    return std::regex_search(text, std::regex("inf|nan(?!ce)"));
  }

  Session session;
};

TEST_F(QuickCalculation, EntryScreenAndScheduleResultsOfTheFirstShowing) {
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  runToResults();

  expectText(1, 2, "PARENTS' WEEKLY INCOME INFORMATION ", kYellowOnBlue);
  expectText(5, 3, "Non-Custodial Parent's Income...........", kLightRed);
  expectText(46, 3, "$ 600", kGrey);
  expectText(10, 4, "Medical Insurance..........", kLightRed);
  expectText(38, 4, "$ 20", kGrey);
  expectText(10, 5, "Other Support/Maintenance..", kLightRed);
  expectText(38, 5, "$ 10", kGrey);
  expectText(15, 6, "Available Gross Income.................", kYellow);
  expectText(55, 6, "$ 570.00 ", kGrey);
  expectText(5, 7, "Custodial Parent's Income...............", kLightRed);
  expectText(46, 7, "$ 400", kGrey);
  expectText(10, 8, "Medical Insurance..........", kLightRed);
  expectText(38, 8, "$ 10", kGrey);
  expectText(10, 9, "Other Support/Maintenance..", kLightRed);
  expectText(38, 9, "$ 0", kGrey);
  expectText(15, 10, "Available Gross Income.................", kYellow);
  expectText(55, 10, "$ 390.00 ", kGrey);
  expectText(1, 11, "THE COMBINED GROSS INCOME OF THE PARENTS...................... ", kLightCyan);
  expectText(64, 11, "$ 960.00 ", kGrey);
  expectText(1, 13, " CUSTODY ARRANGEMENTS OF THE PARENTS ", kYellowOnBlue);
  expectText(5, 14, "Number of Children (6 or more use 6).........................", kLightRed);
  expectText(66, 14, "   2 ", kGrey);
  expectText(5, 15, "Number of Children with parent against whom order is sought...", kLightRed);
  expectText(67, 15, "  0 ", kGrey);

  expectText(1, 17, " PERCENTAGE ALLOCATION OF TOTAL GROSS INCOME ", kYellowOnBlue);
  expectText(5, 18, "Non-Custodial Parent.....................................", kYellow);
  expectText(62, 18, " 59.38% ", kGrey);  // 59.375, a tie, to the even digit
  expectText(5, 19, "Custodial Parent.........................................", kYellow);
  expectText(62, 19, " 40.62% ", kGrey);  // 40.625 likewise
  expectText(1, 21, " SUPPORT ORDER UNDER INDIANA GUIDELINES ", kYellowOnBlue);
  expectText(1, 22, "    Total Support Under Guidelines........................... ", kLightRed);
  expectText(63, 22, " $ 221.00 ", kGrey);
  expectText(1, 23, "    Non-Custodial Parent's Support Amount (w/ sole custody).. ", kLightRed);
  expectText(63, 23, " $ 131.22 ", kGrey);  // 131.21875
  expectText(1, 24, "    Support Order with Partial Custody....................... ", kLightRed);
  expectText(63, 24, " Does not Apply ", kGrey);

  EXPECT_EQ(textAt(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(textAt(1, 25, 80), std::string(80, ' '));
  EXPECT_EQ(session.attr(24, 0), kGrey) << "cleared in the start-up colours";
  EXPECT_EQ(currentAttribute(), kLightRed) << "left current for the next screen";
  EXPECT_EQ(session.keys().beeps(), 0);
}

// What the schedule results show at each figure's place, from the entries.
struct ScheduleCase {
  const char* name;
  Entries entries;
  std::string available, available2, combined;  // at 55,6; 55,10; 64,11
  std::string Percent, mPercent;                // at 62,18; 62,19
  std::string Support, Father, partial;         // at 63,22; 63,23; 63,24
};

void PrintTo(const ScheduleCase& c, std::ostream* os) {
  *os << c.name;
}

class ScheduleResults : public QuickCalculation,
                        public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduleResults, ShowEachFigureInItsPlace) {
  const ScheduleCase& c = GetParam();
  chooseQuickCalculation();
  typeEntries(c.entries);
  runToResults();
  // Each figure is followed by blanks: the rest of the row holds nothing.
  auto figure = [&](int col, int row, const std::string& text) {
    EXPECT_EQ(textAt(col, row, 81 - col), text + std::string(81 - col - text.size(), ' '))
        << "at column " << col << ", row " << row;
  };
  figure(55, 6, c.available);
  figure(55, 10, c.available2);
  figure(64, 11, c.combined);
  figure(62, 18, c.Percent);
  figure(62, 19, c.mPercent);
  figure(63, 22, c.Support);
  figure(63, 23, c.Father);
  figure(63, 24, c.partial);
  EXPECT_EQ(textAt(11, 20, 5), "     ") << "no note: the schedule results";
  EXPECT_FALSE(showsNonFinite());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleResults,
    ::testing::Values(ScheduleCase{"OneChildWithThePayer",
                                   {"600", "20", "10", "400", "10", "0", "2", "1"},
                                   "$ 570.00",
                                   "$ 390.00",
                                   "$ 960.00",
                                   " 59.38%",
                                   " 40.62%",
                                   " $ 221.00",
                                   " $ 131.22",
                                   " $ 65.61"},  // 65.609375
                      ScheduleCase{"MoreChildrenWithThePayerThanThereAre",
                                   {"600", "20", "10", "400", "10", "0", "2", "3"},
                                   "$ 570.00",
                                   "$ 390.00",
                                   "$ 960.00",
                                   " 59.38%",
                                   " 40.62%",
                                   " $ 221.00",
                                   " $ 131.22",
                                   " $ -65.61"},
                      ScheduleCase{"JustBelowTwoThousand",
                                   {"1999.99", "0", "0", "0", "0", "0", "1", "0"},
                                   "$ 1999.99",
                                   "$ 0.00",
                                   "$ 1999.99",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 267.00",
                                   " $ 267.00",
                                   " Does not Apply"},
                      ScheduleCase{"DeductionsAboveTheIncome",
                                   {"300", "0", "0", "100", "150", "0", "1", "0"},
                                   "$ 300.00",
                                   "$ -50.00",
                                   "$ 250.00",
                                   " 120.00%",
                                   " -20.00%",
                                   " $ 56.00",
                                   " $ 67.20",
                                   " Does not Apply"},
                      ScheduleCase{"NoChildren",
                                   {"1200", "0", "0", "0", "0", "0", "0", "0"},
                                   "$ 1200.00",
                                   "$ 0.00",
                                   "$ 1200.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 189.00",
                                   " $ 189.00",
                                   " Does not Apply"},
                      ScheduleCase{"AFractionOfAChildWithThePayer",
                                   {"1200", "0", "0", "0", "0", "0", "2", "0.5"},
                                   "$ 1200.00",
                                   "$ 0.00",
                                   "$ 1200.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 263.00",
                                   " $ 263.00",
                                   " $ 197.25"},  // 263 - 263 / 2 * 0.5
                      ScheduleCase{"NegativeNumberWithThePayer",
                                   {"1200", "0", "0", "0", "0", "0", "2", "-1"},
                                   "$ 1200.00",
                                   "$ 0.00",
                                   "$ 1200.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 263.00",
                                   " $ 263.00",
                                   " Does not Apply"},
                      // Figures for which the arithmetic has no result.
                      ScheduleCase{"NoChildrenButSomeWithThePayer",
                                   {"1200", "0", "0", "0", "0", "0", "0", "1"},
                                   "$ 1200.00",
                                   "$ 0.00",
                                   "$ 1200.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 189.00",
                                   " $ 189.00",
                                   " Does not Apply"},
                      ScheduleCase{"NoCombinedIncome",
                                   {"0", "0", "0", "0", "0", "0", "1", "1"},
                                   "$ 0.00",
                                   "$ 0.00",
                                   "$ 0.00",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply"},
                      ScheduleCase{"CombinedIncomeOfNinetyHasNoRow",
                                   {"90", "0", "0", "0", "0", "0", "1", "1"},
                                   "$ 90.00",
                                   "$ 0.00",
                                   "$ 90.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply"},
                      ScheduleCase{"JustAboveNinetyReadsTheFirstRow",
                                   {"90.01", "0", "0", "0", "0", "0", "1", "0"},
                                   "$ 90.01",
                                   "$ 0.00",
                                   "$ 90.01",
                                   " 100.00%",
                                   " 0.00%",
                                   " $ 25.00",
                                   " $ 25.00",
                                   " Does not Apply"},
                      ScheduleCase{"MinusOneChildHasNoColumn",
                                   {"1200", "0", "0", "0", "0", "0", "-1", "0"},
                                   "$ 1200.00",
                                   "$ 0.00",
                                   "$ 1200.00",
                                   " 100.00%",
                                   " 0.00%",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply"},
                      ScheduleCase{"IncomeBeyondTheRangeOfADouble",
                                   {"1e308", "-1e308", "0", "0", "0", "0", "1", "1"},
                                   "Does not Apply",
                                   "$ 0.00",
                                   "Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply",
                                   " Does not Apply"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quellmark
