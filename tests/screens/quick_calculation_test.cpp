/*
 * Types the eight entries of the quick calculation into the running program and checks the
 * figures, colours and cursor it puts on the screen. A test queues the menu keys and the entries,
 * runs to the exit dialog's first wait with runToResults, and then reads the page, or an earlier
 * wait by its index. Combined income decides the layout: below 2000 the schedule results come up
 * at once, while from 2000 a note waits for one more key before the full analysis, so those tests
 * must queue that key too. The fixture's helpers count columns and rows from 1, whereas the
 * session and its frames count from 0.
 */
#include "screens/quick_calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "harness/session/session.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;

// Colours as attribute bytes: foreground on background.
constexpr unsigned char kGrey = 0x07;       // 7 on 0, the start-up colours
// In these bytes the low four bits are the foreground and the next three the background, so a
// value below 0x10 is on black.
constexpr unsigned char kLightRed = 0x0C;   // 12 on 0
constexpr unsigned char kYellow = 0x0E;     // 14 on 0
constexpr unsigned char kLightCyan = 0x0B;  // 11 on 0

// The eight entries as typed, each ended by Enter.
struct Entries {
  // The entries are text because they are typed, not computed with, which lets a case use forms
  // such as "1e308" or "0.5". The member order is the typing order, and the brace lists in the
  // cases rely on it.
  std::string Ncust, Med, ChldSuppt, Cust, Med2, ChldSuppt2, Children, Number;
};

// Available incomes are 600 - 20 - 10 = 570 and 400 - 10 - 0 = 390, together 960, so this case
// stays with the schedule results and needs no key for a note.
const Entries kWorkedCase1{"600", "20", "10", "400", "10", "0", "2", "0"};
// Here 1500 + 500 = 2000 exactly, the lowest combined income that leads to the full analysis, so
// the note's key must follow the entries.
const Entries kWorkedCase5{"1500", "0", "0", "500", "0", "0", "3", "1"};

// The helpers that choose and type only add to the key script, and their order is the order in
// which the program takes the keys. Screen helpers make sense only after runToResults.
class QuickCalculation : public ::testing::Test {
 protected:
  // A key for the opening screen, then Enter on the main menu's first item.
  void chooseQuickCalculation() { session.keys().press({'x', keys::kEnter}); }

  void typeEntries(const Entries& e) {
    typeLines({e.Ncust, e.Med, e.ChldSuppt, e.Cust, e.Med2, e.ChldSuppt2, e.Children, e.Number});
  }
  // Each line ended by Enter.
  void typeLines(std::initializer_list<std::string> lines) {
    // An empty string therefore gives a bare Enter, which one of the tests below uses to finish a
    // number it typed without a line end.
    for (const std::string& line : lines) session.keys().type(line + "\r");
  }

  // Runs the program to the exit dialog's first key wait, the results on the screen.
  void runToResults() {
    const auto outcome = session.runProgram();
    ASSERT_TRUE(outcome.waiting());
    // Waiting alone is not enough: with keys left over, the page might not be the one the test
    // meant to reach.
    ASSERT_TRUE(session.keys().scriptDone());
  }

  // Text and colour at a column and row counted from 1, as the screen is laid out.
  void expectText(int col, int row, const std::string& text, unsigned char attribute) {
    // The session counts from 0, so column 46, row 3 is read as text(2, 45).
    EXPECT_EQ(session.text(row - 1, col - 1, static_cast<int>(text.size())), text)
        << "at column " << col << ", row " << row;
    // The message gives the colour of the first cell only, turned into an int so that it prints as
    // a number and not as a character.
    EXPECT_TRUE(session.attrRun(row - 1, col - 1, static_cast<int>(text.size()), attribute))
        << "colour of \"" << text << "\" at column " << col << ", row " << row << ": "
        << int(session.attr(row - 1, col - 1));
  }
  std::string textAt(int col, int row, int length) const {
    return session.text(row - 1, col - 1, length);
  }
  // True when "inf" or "nan" (not the one in "Maintenance") is anywhere on the screen.
  bool showsNonFinite() const {
    // The search is case-sensitive, so headings in capitals such as INFORMATION do not count as
    // "inf". Each "nan" is looked at in turn, because stopping at the one in "Maintenance" would
    // hide a real one further on.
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

// The page itself is golden quick-calculation-no-partial-custody.
TEST_F(QuickCalculation, TheFirstShowingLeavesLightRedCurrentWithoutABeep) {
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  runToResults();
  // The console's current colour is state that outlives the page: a later showing is cleared in
  // it, as a test further down checks.
  EXPECT_EQ(currentAttribute(), kLightRed) << "left current for the next screen";
  EXPECT_EQ(session.keys().beeps(), 0);
}

// What the schedule results show at each figure's place, from the entries.
struct ScheduleCase {
  // The expected strings hold the leading blank wherever the program puts one, so a figure's
  // column is where its field starts and not where its "$" stands.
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

// Runs the entries to the schedule results and compares each figure together with the blanks after
// it, so digits left over from a longer text would fail.
TEST_P(ScheduleResults, ShowEachFigureInItsPlace) {
  const ScheduleCase& c = GetParam();
  chooseQuickCalculation();
  typeEntries(c.entries);
  runToResults();
  // Each figure is followed by blanks: the rest of the row holds nothing.
  auto figure = [&](int col, int row, const std::string& text) {
    // The row ends at column 80, so a figure at column 55 is compared over 81 - 55 = 26 cells: its
    // own text, then blanks.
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

// In the first case 570 / 960 is 59.375 percent and 390 / 960 is 40.625; both are exact ties,
// shown as 59.38 and 40.62. Support of 221 * 0.59375 gives 131.21875, and one child of two with
// the payer takes off half, leaving 65.61. Three children of two take off one and a half times the
// amount, hence -65.61. With 1e308 the deduction of -1e308 makes the sum 2e308, past the largest
// double, so the figures that depend on it read "Does not Apply".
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

// What the full analysis shows at each figure's place, from the entries.
// The layouts themselves are golden: full-analysis (worked case 5) and
// full-analysis-single-column, and the note before them high-income-note.
struct HighIncomeCase {
  // An empty split list does double duty: it says that no second column is expected and moves the
  // sole figures to the single-column place. A layout with a second column that has no result must
  // therefore list "Does not Apply" five times.
  const char* name;
  Entries entries;
  std::string combined;             // at 67,4
  std::vector<std::string> totals;  // A to E at 65 of rows 6 to 10
  std::string Percent, mPercent;    // at 65,14; 65,15
  std::vector<std::string> sole;    // at 52 of rows 19 to 23, or at 61 of rows 17 to 21
  std::vector<std::string> split;   // at 65 of rows 19 to 23; none: the single column
};

void PrintTo(const HighIncomeCase& c, std::ostream* os) {
  *os << c.name;
}

class FullAnalysis : public QuickCalculation,
                     public ::testing::WithParamInterface<HighIncomeCase> {};

// Checks either layout of the full analysis, chosen by whether the case has split figures. The
// note's key goes in after the entries, since without it the run would stop at the note.
TEST_P(FullAnalysis, ShowsEachFigureInItsPlace) {
  const HighIncomeCase& c = GetParam();
  chooseQuickCalculation();
  typeEntries(c.entries);
  session.keys().press('x');  // the note's key
  runToResults();
  // A figure in the colours of its channel (standard output keeps the light
  // cyan the screen was cleared in), then blanks to the next figure or to the
  // end of the row.
  auto figure = [&](int col, int row, const std::string& text, unsigned char attribute,
                    int blanks = 0) {
    expectText(col, row, text, attribute);
    const int after = col + static_cast<int>(text.size());
    // Zero stands for the rest of the row: "$2000.00" at column 67 ends at 74, so the 6 cells from
    // 75 to 80 must be blank.
    if (blanks == 0) blanks = 81 - after;
    EXPECT_EQ(textAt(after, row, blanks), std::string(static_cast<std::size_t>(blanks), ' '))
        << "after " << text << " at row " << row;
  };
  figure(67, 4, c.combined, kLightCyan);
  // The totals are in light red although the percentages beside them are light cyan, so a figure
  // written through the wrong channel fails on colour even when its text is right.
  for (int i = 0; i < 5; ++i) figure(65, 6 + i, c.totals[i], kLightRed);
  figure(65, 14, c.Percent, kLightCyan);
  figure(65, 15, c.mPercent, kLightCyan);
  // The single column sits at column 61 from row 17; the two-column layout starts two rows lower,
  // at columns 52 and 65.
  const bool single = c.split.empty();
  for (int i = 0; i < 5; ++i) {
    if (single) {
      figure(61, 17 + i, c.sole[i], kLightCyan);
    } else {
      // Only one blank is asked for, because the split figure shares the row: "$201.35" covers
      // columns 52 to 58 and just column 59 is checked.
      figure(52, 19 + i, c.sole[i], kLightCyan, 1);
      figure(65, 19 + i, c.split[i], kLightRed);
    }
  }
  EXPECT_FALSE(showsNonFinite());
  EXPECT_EQ(currentAttribute(), kLightRed);
}

// The totals are the same amounts in whole dollars: 268.47 shows as $268 and 402.70 as $403. The
// sole amounts equal them to the cent only when the payer has the whole income, as in the cases at
// 100.00%.
const std::vector<std::string> kTotalsAtTwoThousand = {"$268", "$403", "$503", "$566", "$661"};
const std::vector<std::string> kSoleAtTwoThousand = {"$268.47", "$402.70", "$503.37", "$566.30",
                                                     "$661.43"};

// In case five the payer has 1500 / 2000 = 75 percent: 268.47 becomes 201.35, and with one child
// of three with the payer two thirds of that remain, 134.23. Case six has 2450 + 1475 = 3925 and
// two children of four, so the split is half: 205.21 becomes 102.61. With none with the payer
// there is no second column, while one child of zero keeps the column but gives it no result.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullAnalysis,
    ::testing::Values(HighIncomeCase{"WorkedCaseFive",
                                     kWorkedCase5,
                                     "$2000.00",
                                     kTotalsAtTwoThousand,
                                     "75.00%",
                                     "25.00%",
                                     {"$201.35", "$302.02", "$377.53", "$424.72", "$496.08"},
                                     {"$134.23", "$201.35", "$251.69", "$283.15", "$330.72"}},
                      HighIncomeCase{"WorkedCaseSix",
                                     {"2500", "50", "0", "1500", "25", "0", "4", "2"},
                                     "$3925.00",
                                     {"$329", "$493", "$616", "$693", "$810"},
                                     "62.42%",
                                     "37.58%",
                                     {"$205.21", "$307.82", "$384.77", "$432.87", "$505.59"},
                                     {"$102.61", "$153.91", "$192.39", "$216.43", "$252.80"}},
                      HighIncomeCase{"ExactlyTwoThousandNoneWithThePayer",
                                     {"2000", "0", "0", "0", "0", "0", "1", "0"},
                                     "$2000.00",
                                     kTotalsAtTwoThousand,
                                     "100.00%",
                                     "0.00%",
                                     kSoleAtTwoThousand,
                                     {}},
                      // Figures for which the arithmetic has no result.
                      HighIncomeCase{"NoChildrenButSomeWithThePayer",
                                     {"2000", "0", "0", "0", "0", "0", "0", "1"},
                                     "$2000.00",
                                     kTotalsAtTwoThousand,
                                     "100.00%",
                                     "0.00%",
                                     kSoleAtTwoThousand,
                                     std::vector<std::string>(5, "Does not Apply")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// One press of F1 gets past two waits: the note's and the dialog's first. The dialog's question is
// therefore already on the screen when the script runs out, with the full analysis still behind
// it, whereas an ordinary character such as x stops one wait earlier.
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
  // Goes through three showings in one run: the full analysis, then the schedule results twice.
  // The last is the one checked, so the colour has to carry over from a schedule page as well as
  // from the analysis.
  chooseQuickCalculation();
  typeEntries(kWorkedCase5);
  // A key for the full analysis, then the exit dialog's wait and its "continue".
  session.keys().press({'x', 'x', 'x'});
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  // Two keys are enough here, where the round before needed three, because an income of 960 brings
  // up no note.
  session.keys().press({'x', 'x'});
  chooseQuickCalculation();
  typeEntries(kWorkedCase1);
  runToResults();

  // An empty row shows the clearing colour by itself, with no text of its own to set another.
  expectText(1, 1, std::string(80, ' '), kLightRed);
  expectText(46, 3, "$ 600", kLightRed);
  expectText(55, 6, "$ 570.00", kLightRed);
  expectText(64, 11, "$ 960.00", kLightRed);
  expectText(69, 14, "2", kLightRed);
  expectText(62, 18, " 59.38%", kLightRed);
  expectText(63, 23, " $ 131.22", kLightRed);
  // These labels set their own colours, so they must look the same whatever colour the page was
  // cleared in.
  expectText(5, 18, "Non-Custodial Parent", kYellow);
  expectText(1, 11, "THE COMBINED", kLightCyan);
}

TEST_F(QuickCalculation, NumbersTypedAheadOnOneLineFillTheNextEntries) {
  chooseQuickCalculation();
  // Seven lines fill eight entries: "1000 50" gives the first two, and the 10 after it is already
  // the third. Available income is then 1000 - 50 - 10 = 940.
  typeLines({"1000 50", "10", "400", "10", "0", "2", "0"});
  runToResults();
  expectText(46, 3, "$ 1000 50 ", kGrey);
  // The second entry was taken from the line before, so its row shows only the "$ " prompt; the 43
  // cells from column 38 to 80 are those two characters and 41 blanks.
  EXPECT_EQ(textAt(38, 4, 43), "$ " + std::string(41, ' ')) << "nothing echoed after it";
  EXPECT_EQ(textAt(55, 6, 9), "$ 940.00 ");
}

// A bare Enter does not count as an entry or a refusal: the program goes on waiting for the same
// number, only lower down. The test reads two earlier waits by the number of keys queued before
// them, then checks what the finished page makes of the stray digits.
TEST_F(QuickCalculation, EnterAloneLeavesTheEntryWaitingAtColumnOneOfTheNextRow) {
  chooseQuickCalculation();
  session.keys().press(keys::kEnter);
  const std::size_t afterEnterAlone = session.keys().scripted();
  session.keys().type("6001\b");
  const std::size_t afterBackspace = session.keys().scripted();
  // The empty first line ends the "600" typed above, so the seven numbers after it are the
  // remaining entries.
  typeLines({"", "20", "10", "400", "10", "0", "2", "0"});
  runToResults();

  const Frame& afterEnter = session.keys().waits().at(afterEnterAlone);
  EXPECT_EQ(afterEnter.cursor.row, 3);
  EXPECT_EQ(afterEnter.cursor.col, 0);
  EXPECT_EQ(rowText(afterEnter.video, 2, 45, 35), "$ " + std::string(33, ' '));
  EXPECT_EQ(rowText(afterEnter.video, 3), std::string(80, ' ')) << "the line end changes nothing";
  const Frame& taken = session.keys().waits().at(afterBackspace);
  // The backspace has removed the 1 of "6001" from the screen too, and the cursor stands right
  // after the last 0, at column 3 counted from 0.
  EXPECT_EQ(rowText(taken.video, 3, 0, 5), "600  ");
  EXPECT_EQ(taken.cursor.col, 3);

  // The number stays where it was typed, and the label of the next entry begins at column 10 of
  // the same row; the grey echo and the light red label must not disturb each other.
  expectText(1, 4, "600      ", kGrey);
  expectText(10, 4, "Medical Insurance..........", kLightRed);
  EXPECT_EQ(textAt(55, 6, 9), "$ 570.00 ");
}

// Puts a refused line before each accepted one and expects the page of worked case 1, so a refusal
// may neither use up an entry nor leave text behind.
TEST_F(QuickCalculation, RefusedEntriesAreTypedAgainAtTheirOwnPlace) {
  chooseQuickCalculation();
  typeLines({"abc"});
  // Taken between the two lines, this is the index of the wait that follows the refusal and
  // precedes the first key of "600".
  const std::size_t afterRefusal = session.keys().scripted();
  typeLines({"600", "1,250", "20", "12abc", "10", "INF", "400", "-NAN", "10", "1e999", "0", "NAN",
             "2", "+INF 3", "0"});
  runToResults();

  // One beep for each refused line: abc, 1,250, 12abc, INF, -NAN, 1e999, NAN and +INF 3. The 12 of
  // "12abc" is not accepted by itself, and 1e999 is too large for a double.
  EXPECT_EQ(session.keys().beeps(), 8);
  // The wait after "abc" and Enter: the echo is gone, the cursor back after "$ ".
  const Frame& retry = session.keys().waits().at(afterRefusal);
  EXPECT_EQ(retry.cursor.row, 2);
  EXPECT_EQ(retry.cursor.col, 47);
  EXPECT_EQ(rowText(retry.video, 2, 45, 35), "$ " + std::string(33, ' '));
  EXPECT_EQ(rowText(retry.video, 3), std::string(80, ' '));

  // Only the accepted entries stand, and the figures are worked case 1's.
  auto entry = [&](int col, int row, const std::string& text) {
    // Comparing to the end of the row also shows that the longer refused text, such as "1,250"
    // before "20", has been wiped.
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
  // The 3 of "+INF 3" is dropped with the rest of its line; had it been kept, this entry would
  // show nothing typed and the figures would use 3 in place of 0.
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
