#include "quick_calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bios_keys.h"
#include "console.h"
#include "session.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;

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
    typeLines({e.Ncust, e.Med, e.ChldSuppt, e.Cust, e.Med2, e.ChldSuppt2, e.Children, e.Number});
  }
  // Each line ended by Enter.
  void typeLines(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) session.keys().type(line + "\r");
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
    if (text.find("inf") != std::string::npos) return true;
    for (auto at = text.find("nan"); at != std::string::npos; at = text.find("nan", at + 1)) {
      if (text.compare(at, 5, "nance") != 0) return true;
    }
    return false;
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
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(QuickCalculation, FullAnalysisWithTheSplitCustodyTable) {
  chooseQuickCalculation();
  typeEntries(kWorkedCase5);
  session.keys().press('x');  // for the full analysis
  runToResults();

  // The note under the entries, then the wait for a key.
  const auto& frames = session.keys().frames();
  const VideoPage& note = frames[frames.size() - 2].video;
  EXPECT_EQ(rowText(note, 10, 63, 9), "$ 2000.00");
  EXPECT_EQ(rowText(note, 19, 10, 54), "  Case involves Total Adjusted Gross Income in Excess ");
  EXPECT_EQ(rowText(note, 20, 14, 45), " of $2,000.  TYPE ANY KEY FOR FULL ANALYSIS. ");
  EXPECT_EQ(note[19 * 80 + 10].attr, kLightCyan);
  EXPECT_EQ(note[20 * 80 + 57].attr, kLightCyan);
  EXPECT_EQ(rowText(note, 16, 0, 80), std::string(80, ' ')) << "no schedule results";

  // The second screen, cleared in light cyan on black.
  expectText(1, 1, std::string(80, ' '), kLightCyan);
  expectText(28, 2, " INCOME - SUPPORT INFORMATION ", kYellowOnBlue);
  expectText(6, 4, " THE COMBINED GROSS INCOME OF THE PARENTS IS", kLightCyan);
  expectText(50, 4, "................ $2000.00 ", kLightCyan);
  // Direct output: the figures are light red like their labels.
  expectText(13, 6, " Total Support per week for One Child is:           $268", kLightRed);
  expectText(13, 7, " Total Support per week for Two Children is:        $403", kLightRed);
  expectText(13, 8, " Total Support per Week for Three Children is:      $503", kLightRed);
  expectText(13, 9, " Total Support per Week for Four Children is:       $566", kLightRed);
  expectText(13, 10, " Total Support per Week for Five or more Children:  $661", kLightRed);
  for (int row = 6; row <= 10; ++row) expectText(69, row, std::string(12, ' '), kLightCyan);
  expectText(21, 12, " NONCUSTODIAL PARENT'S PORTION OF SUPPORT ", kYellowOnBlue);
  expectText(13, 14, "Non-Custodial Parent's Percentage of Support........75.00% ", kLightCyan);
  expectText(13, 15, "Custodial Parent's Percentage of Support............25.00% ", kLightCyan);
  expectText(15, 17, " SUPPORT AMOUNTS ", kYellowOnBlue);
  expectText(46, 17, " SOLE CUSTODY ", kYellowOnBlue);
  expectText(62, 17, " SPLIT CUSTODY ", kYellowOnBlue);

  // Label in light red, the sole amount by standard output in the screen's
  // light cyan with its "$" at column 52, the split amount in light red at 65.
  const std::vector<std::vector<std::string>> rows = {
      {"Support Order for One Child", "................. $201.35", "$134.23"},
      {"Support Order for Two Children", ".............. $302.02", "$201.35"},
      {"Support Order for Three Children", "............ $377.53", "$251.69"},
      {"Support Order for Four Children", "............. $424.72", "$283.15"},
      {"Support Order for Five or more Children", "..... $496.08", "$330.72"},
  };
  for (int i = 0; i < 5; ++i) {
    const int row = 19 + i;
    const auto& [label, sole, split] = std::tie(rows[i][0], rows[i][1], rows[i][2]);
    expectText(7, row, label, kLightRed);
    expectText(7 + static_cast<int>(label.size()), row, sole, kLightCyan);
    EXPECT_EQ(textAt(52, row, 1), "$");
    expectText(65, row, split, kLightRed);
    expectText(72, row, std::string(9, ' '), kLightCyan);
  }
  expectText(1, 18, std::string(80, ' '), kLightCyan);
  expectText(1, 24, std::string(80, ' '), kLightCyan);
  EXPECT_EQ(currentAttribute(), kLightRed);
}

TEST_F(QuickCalculation, FullAnalysisOfTheSecondWorkedHighIncomeCase) {
  chooseQuickCalculation();
  typeEntries({"2500", "50", "0", "1500", "25", "0", "4", "2"});
  session.keys().press('x');
  runToResults();

  EXPECT_EQ(textAt(67, 4, 9), "$3925.00 ");
  const char* totals[] = {"$329", "$493", "$616", "$693", "$810"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(textAt(65, 6 + i, 5), totals[i] + std::string(" "));
  EXPECT_EQ(textAt(65, 14, 7), "62.42% ");
  EXPECT_EQ(textAt(65, 15, 7), "37.58% ");
  const char* sole[] = {"$205.21", "$307.82", "$384.77", "$432.87", "$505.59"};
  const char* split[] = {"$102.61", "$153.91", "$192.39", "$216.43", "$252.80"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(textAt(52, 19 + i, 8), sole[i] + std::string(" ")) << "row " << 19 + i;
    EXPECT_EQ(textAt(65, 19 + i, 8), split[i] + std::string(" ")) << "row " << 19 + i;
  }
}

TEST_F(QuickCalculation, ExactlyTwoThousandWithNoChildWithThePayerGivesTheSingleColumnList) {
  chooseQuickCalculation();
  typeEntries({"2000", "0", "0", "0", "0", "0", "1", "0"});
  session.keys().press('x');
  runToResults();

  EXPECT_EQ(textAt(13, 6, 57), " Total Support per week for One Child is:           $268 ");
  EXPECT_EQ(textAt(65, 14, 8), "100.00% ");
  EXPECT_EQ(textAt(65, 15, 6), "0.00% ");
  expectText(1, 17 + 5, std::string(80, ' '), kLightCyan);  // row 22: below the list
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"   Support Order for One child", ".................$268.47"},
      {"   Support Order for Two Children", "..............$402.70"},
      {"   Support Order for Three Children", "............$503.37"},
      {"   Support Order for Four Children", ".............$566.30"},
      {"   Support Order for Five or more Children", ".....$661.43"},
  };
  for (int i = 0; i < 5; ++i) {
    const int row = 17 + i;
    const auto& [label, sole] = rows[i];
    expectText(14, row, label, kLightRed);
    expectText(14 + static_cast<int>(label.size()), row, sole + " ", kLightCyan);
    EXPECT_EQ(textAt(61, row, 1), "$");
  }
  EXPECT_EQ(textAt(1, 17, 80).find("SUPPORT AMOUNTS"), std::string::npos) << "no heading";
  EXPECT_EQ(currentAttribute(), kLightRed);
}

TEST_F(QuickCalculation, NoChildrenButSomeWithThePayerLeavesTheSplitAmountsWithoutResult) {
  chooseQuickCalculation();
  typeEntries({"2000", "0", "0", "0", "0", "0", "0", "1"});
  session.keys().press('x');
  runToResults();

  for (int row = 19; row <= 23; ++row) {
    EXPECT_EQ(textAt(52, row, 1), "$") << "the sole amount stands: row " << row;
    expectText(65, row, "Does not Apply", kLightRed);
    EXPECT_EQ(textAt(79, row, 2), "  ");
  }
  EXPECT_EQ(textAt(52, 19, 8), "$268.47 ");
  EXPECT_FALSE(showsNonFinite());
}

TEST_F(QuickCalculation, AKeyWithoutACharacterAtTheNoteAlsoAnswersTheExitDialogsFirstWait) {
  chooseQuickCalculation();
  typeEntries(kWorkedCase5);
  session.keys().press(keys::kF1);
  runToResults();
  EXPECT_EQ(textAt(21, 16, 39), "DO YOU WANT TO RETURN TO THE MAIN MENU?");
  EXPECT_EQ(textAt(28, 2, 30), " INCOME - SUPPORT INFORMATION ") << "over the full analysis";
}

// Standard output keeps the colours in which the screen was cleared: after an
// earlier calculation those are the light red on black it left current.
TEST_F(QuickCalculation, ALaterShowingClearsInTheColoursTheLastOneLeft) {
  chooseQuickCalculation();
  typeEntries(kWorkedCase5);
  // A key for the full analysis, then the exit dialog's wait and its "continue".
  session.keys().press({'x', 'x', 'x'});
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  session.keys().press({'x', 'x'});
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  runToResults();

  expectText(1, 1, std::string(80, ' '), kLightRed);
  expectText(46, 3, "$ 600", kLightRed);
  expectText(55, 6, "$ 570.00", kLightRed);
  expectText(64, 11, "$ 960.00", kLightRed);
  expectText(69, 14, "2", kLightRed);
  expectText(62, 18, " 59.38%", kLightRed);
  expectText(63, 23, " $ 131.22", kLightRed);
  expectText(5, 18, "Non-Custodial Parent", kYellow);
  expectText(1, 11, "THE COMBINED", kLightCyan);
}

TEST_F(QuickCalculation, NumbersTypedAheadOnOneLineFillTheNextEntries) {
  chooseQuickCalculation();
  typeLines({"1000 50", "10", "400", "10", "0", "2", "0"});
  runToResults();
  expectText(46, 3, "$ 1000 50 ", kGrey);
  EXPECT_EQ(textAt(38, 4, 43), "$ " + std::string(41, ' ')) << "nothing echoed after it";
  EXPECT_EQ(textAt(55, 6, 9), "$ 940.00 ");
}

TEST_F(QuickCalculation, EnterAloneLeavesTheEntryWaitingAtColumnOneOfTheNextRow) {
  chooseQuickCalculation();
  session.keys().press(keys::kEnter);
  session.keys().type("6001\b");
  typeLines({"", "20", "10", "400", "10", "0", "2", "0"});
  runToResults();

  // Frames 0 and 1 wait at the opening screen and the main menu, frame 2 at
  // the first entry, frame 3 after Enter alone.
  const Frame& afterEnter = session.keys().frames()[3];
  EXPECT_EQ(afterEnter.cursor.row, 3);
  EXPECT_EQ(afterEnter.cursor.col, 0);
  EXPECT_EQ(rowText(afterEnter.video, 2, 45, 35), "$ " + std::string(33, ' '));
  EXPECT_EQ(rowText(afterEnter.video, 3), std::string(80, ' ')) << "the line end changes nothing";
  // After "6001" and Backspace.
  const Frame& afterBackspace = session.keys().frames()[8];
  EXPECT_EQ(rowText(afterBackspace.video, 3, 0, 5), "600  ");
  EXPECT_EQ(afterBackspace.cursor.col, 3);

  expectText(1, 4, "600      ", kGrey);
  expectText(10, 4, "Medical Insurance..........", kLightRed);
  EXPECT_EQ(textAt(55, 6, 9), "$ 570.00 ");
}

TEST_F(QuickCalculation, RefusedEntriesAreTypedAgainAtTheirOwnPlace) {
  chooseQuickCalculation();
  typeLines({"abc", "600", "1,250", "20", "12abc", "10", "INF", "400", "-NAN", "10", "1e999", "0",
             "NAN", "2", "+INF 3", "0"});
  runToResults();

  EXPECT_EQ(session.keys().beeps(), 8);
  // The wait after "abc" and Enter: the echo is gone, the cursor back after "$ ".
  const Frame& retry = session.keys().frames()[2 + 4];
  EXPECT_EQ(retry.cursor.row, 2);
  EXPECT_EQ(retry.cursor.col, 47);
  EXPECT_EQ(rowText(retry.video, 2, 45, 35), "$ " + std::string(33, ' '));
  EXPECT_EQ(rowText(retry.video, 3), std::string(80, ' '));

  // Only the accepted entries stand, and the figures are worked case 1's.
  auto entry = [&](int col, int row, const std::string& text) {
    EXPECT_EQ(textAt(col, row, 81 - col), text + std::string(81 - col - text.size(), ' '))
        << "at column " << col << ", row " << row;
  };
  entry(46, 3, "$ 600");
  entry(38, 4, "$ 20");
  entry(38, 5, "$ 10");
  entry(46, 7, "$ 400");
  entry(38, 8, "$ 10");
  entry(38, 9, "$ 0");
  entry(69, 14, "2");
  entry(69, 15, "0");
  entry(55, 6, "$ 570.00");
  entry(55, 10, "$ 390.00");
  entry(64, 11, "$ 960.00");
  entry(62, 18, " 59.38%");
  entry(63, 22, " $ 221.00");
  entry(63, 23, " $ 131.22");
  entry(63, 24, " Does not Apply");
  EXPECT_FALSE(showsNonFinite());
}

}  // namespace
}  // namespace quellmark
