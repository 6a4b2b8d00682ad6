// The same case typed on the quick calculation screen and given to
// `quellmark --calculate`: every figure the screen shows is the figure the
// calculation writes, in the screen's own place, dollar and percent signs
// around it. And --calculate leaves the terminal alone.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

constexpr std::string_view kDoesNotApply = "Does not Apply";

// Splits at each comma and gives quotes no meaning, so a field must hold no comma of its own. An
// empty line gives no fields.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> split;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, ',');) split.push_back(field);
  // std::getline finds no field after a last comma: "a,b," would give two. The empty third is
  // added here so that the values keep the same count as the column names.
  if (!line.empty() && line.back() == ',') split.emplace_back();
  return split;
}

// Runs --calculate --csv on the figures and returns the row by column name.
std::map<std::string, std::string> calculated(const std::vector<std::string>& figures) {
  Options options;
  options.arguments = {"--calculate", "--csv"};
  options.arguments.insert(options.arguments.end(), figures.begin(), figures.end());
  // Sends the CSV to pipedOutput(), apart from what reaches the terminal, so that output() can be
  // checked to be empty.
  options.stdoutIsTerminal = false;
  PtySession session(options);
  const auto status = session.waitForExit();
  EXPECT_EQ(status.value_or(ExitStatus{}).code, 0) << session.errorOutput();
  EXPECT_EQ(session.output(), "") << "nothing written to the terminal";
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));

  std::stringstream csv(session.pipedOutput());
  std::string header;
  std::string row;
  std::getline(csv, header);
  std::getline(csv, row);
  const std::vector<std::string> names = fields(header);
  const std::vector<std::string> values = fields(row);
  // An EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that returns a value;
  // the loop below therefore stops at the shorter of the two lists.
  EXPECT_EQ(names.size(), values.size()) << session.pipedOutput();
  std::map<std::string, std::string> byName;
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) byName[names[i]] = values[i];
  return byName;
}

// Where a figure stands on its screen (row and column from 0) and the signs
// the screen writes around it; "Does not Apply" stands in place of all.
struct Place {
  std::string figure;
  int row;
  int col;
  std::string before;
  std::string after;
};

// Looked for in both layouts; where a full analysis follows, before the key that brings it up.
const std::vector<Place> kEntryScreen = {
    {"AvailableNcust", 5, 54, "$ ", ""},
    {"AvailableCust", 9, 54, "$ ", ""},
    {"AdjIncome", 10, 63, "$ ", ""},
};

const std::vector<Place> kScheduleResults = {
    {"Percent", 17, 62, "", "%"},         {"mPercent", 18, 62, "", "%"},
    {"Support", 21, 63, "$ ", ""},        {"Father", 22, 63, "$ ", ""},
    {"PartialCustody", 23, 63, "$ ", ""},
};

// Places for the five letters A to E, one row each. For C (i = 2) the letter stands on row 7; with
// a split column SoleC and SplitC share row 20 at columns 51 and 64, without one SoleC stands
// alone on row 18 at column 60.
std::vector<Place> fullAnalysis(bool splitColumn) {
  std::vector<Place> places = {
      {"AdjIncome", 3, 66, "$", ""},
      {"Percent", 13, 64, "", "%"},
      {"mPercent", 14, 64, "", "%"},
  };
  const std::string letters = "ABCDE";
  for (int i = 0; i < 5; ++i) {
    const std::string letter(1, letters[i]);
    places.push_back({letter, 5 + i, 64, "$", ""});
    if (splitColumn) {
      places.push_back({"Sole" + letter, 18 + i, 51, "$", ""});
      places.push_back({"Split" + letter, 18 + i, 64, "$", ""});
    } else {
      places.push_back({"Sole" + letter, 16 + i, 60, "$", ""});
    }
  }
  return places;
}

// The figures serve twice, as arguments of --calculate and as typed entries, in the same order.
// splitColumn counts only where fullAnalysis is set.
struct Case {
  const char* name;
  std::vector<std::string> figures;
  bool fullAnalysis;
  bool splitColumn;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ScreenAndCalculation : public ::testing::TestWithParam<Case> {
 protected:
  // Each figure of the places as the screen shows it, followed by a blank.
  void expectFigures(PtySession& session, const std::vector<Place>& places,
                     const std::map<std::string, std::string>& row) {
    for (const Place& place : places) {
      const auto found = row.find(place.figure);
      // A failed ASSERT leaves only this helper; the test that called it goes on with its next
      // step.
      ASSERT_NE(found, row.end()) << place.figure;
      ASSERT_FALSE(found->second.empty()) << place.figure << " left out by --calculate";
      const std::string shown = found->second == kDoesNotApply
                                    ? found->second
                                    : place.before + found->second + place.after;
      // The blank after the figure makes the match end where the figure ends: without it a
      // calculated 65.6 would be found in a shown 65.61.
      EXPECT_TRUE(session.waitForTextAt(place.row, place.col, shown + " "))
          << place.figure << ": \"" << shown << "\" at row " << place.row << ", col " << place.col
          << "\n"
          << session.screenText();
    }
  }
};

TEST_P(ScreenAndCalculation, ShowTheSameFigures) {
  const Case& c = GetParam();
  const std::map<std::string, std::string> row = calculated(c.figures);
  // at() throws on a missing column, which GoogleTest reports as a failure of this test.
  EXPECT_EQ(row.at("layout"), c.fullAnalysis ? "full analysis" : "schedule");
  // The order is copied from the figure the screen shows, checked below.
  ASSERT_TRUE(row.contains(row.at("order_figure"))) << row.at("order_figure");
  EXPECT_EQ(row.at("order"), row.at(row.at("order_figure")));

  PtySession session;
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  session.send("x");
  ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
  session.send("\r");
  // Typed ahead in one go, with no wait between entries; the wait for the next text below covers
  // them all.
  for (const std::string& figure : c.figures) session.send(figure + "\r");
  if (c.fullAnalysis) {
    ASSERT_TRUE(session.waitForText("TYPE ANY KEY FOR FULL ANALYSIS.")) << session.screenText();
    expectFigures(session, kEntryScreen, row);
    session.send(" ");
    ASSERT_TRUE(session.waitForTextAt(1, 27, " INCOME - SUPPORT INFORMATION "));
    expectFigures(session, fullAnalysis(c.splitColumn), row);
    // expectFigures looks only at the places it is given, so it would not notice split figures
    // written for a single-column layout. The first and last letter stand for the column: filled
    // with it, empty but still present in the row without it.
    for (const char* split : {"SplitA", "SplitE"}) {
      EXPECT_EQ(row.at(split).empty(), !c.splitColumn) << split;
    }
  } else {
    ASSERT_TRUE(session.waitForTextAt(23, 4, "Support Order with Partial Custody"))
        << session.screenText();
    expectFigures(session, kEntryScreen, row);
    expectFigures(session, kScheduleResults, row);
  }
  session.send("x");
  ASSERT_TRUE(session.waitForText("DO YOU WANT TO RETURN TO THE MAIN MENU?"));
  session.send("n");
  const auto status = session.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
}

// Two schedules and two full analyses, the latter with and without the split column. In
// NoCombinedIncome the 500 and the -500 cancel to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenAndCalculation,
                         ::testing::Values(Case{"ScheduleWithPartialCustody",
                                                {"600", "20", "10", "400", "10", "0", "2", "1"},
                                                false,
                                                false},
                                           Case{"NoCombinedIncome",
                                                {"500", "0", "0", "-500", "0", "0", "1", "1"},
                                                false,
                                                false},
                                           Case{"FullAnalysisWithSplitCustody",
                                                {"1500", "0", "0", "500", "0", "0", "3", "1"},
                                                true,
                                                true},
                                           Case{"FullAnalysisSingleColumn",
                                                {"2500", "50", "0", "1500", "25", "0", "4", "0"},
                                                true,
                                                false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace quellmark::e2e
