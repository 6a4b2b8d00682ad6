/*
 * Checks how typed text becomes a number at three levels: one bare entry read or refused, the next
 * entry found within a longer text, and the words that explain a refusal. The first and last run
 * from tables, one test per row. The scan is stepped by hand, each call given the text from where
 * the one before ended.
 */
#include "text/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quellmark {
namespace {

struct NumberCase {
  std::string entry;
  double value;
};

class AcceptedEntry : public ::testing::TestWithParam<NumberCase> {};

TEST_P(AcceptedEntry, IsReadAsTheNearestDouble) {
  const std::optional<double> value = parseNumber(GetParam().entry);
  ASSERT_TRUE(value.has_value()) << GetParam().entry;
  EXPECT_EQ(*value, GetParam().value);
  // -0.0 equals 0.0, so the comparison above would let "-0" pass as plus zero; the sign bit tells
  // them apart.
  EXPECT_EQ(std::signbit(*value), std::signbit(GetParam().value));
}

// The long fraction comes to 1e-411, far below the smallest double, about 4.9e-324. The exponent
// of twenty nines would overflow a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    NumberSyntax, AcceptedEntry,
    ::testing::Values(NumberCase{"1000", 1000}, NumberCase{"+5", 5}, NumberCase{"-25", -25},
                      NumberCase{"1999.99", 1999.99}, NumberCase{"59.375", 59.375},
                      NumberCase{"1.", 1}, NumberCase{".5", 0.5}, NumberCase{"-.5", -0.5},
                      NumberCase{"007", 7}, NumberCase{"1.5e2", 150}, NumberCase{"1E+2", 100},
                      NumberCase{"25e-2", 0.25}, NumberCase{"-0", -0.0}, NumberCase{"1e308", 1e308},
                      // Too small for a double: zero, as the run-time library reads it.
                      NumberCase{"1e-999", 0}, NumberCase{"-1e-999", -0.0},
                      NumberCase{"0." + std::string(400, '0') + "1e-10", 0},
                      NumberCase{"1e-99999999999999999999", 0}, NumberCase{"0e99999", 0}));

class RefusedEntry : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedEntry, HasNoValue) {
  EXPECT_FALSE(parseNumber(GetParam()).has_value()) << GetParam();
}

// Blanks around a number are refused here, though the scan steps over them. The last entry is
// 1e400 times 1e-50, still 1e350 and too large.
INSTANTIATE_TEST_SUITE_P(
    NumberSyntax, RefusedEntry,
    ::testing::Values("", "+", "-", ".", "+.", "..5", "1.2.3", "1,250", "12abc", "$5", "5$", "1e",
                      "1e+", "e5", "1e5.5", "1-2", "++1", "0x10", " 1", "1 ",
                      // Not finite: the forms the run-time library took, and overflow.
                      "INF", "+INF", "-INF", "NAN", "-NAN", "inf", "nan", "infinity", "1e999",
                      "-1e999", "1.7976931348623159e308", "1e99999999999999999999",
                      "1" + std::string(400, '0') + "e-50"));

TEST(ScanEntry, SkipsSeparatorsAndTakesTheEntryUpToTheNext) {
  const std::string text = " \t1000 50\r\n";
  const EntryScan first = scanEntry(text);
  EXPECT_EQ(first.kind, EntryScan::Kind::kNumber);
  EXPECT_EQ(first.value, 1000);
  EXPECT_EQ(first.begin, 2u);
  EXPECT_EQ(first.end, 6u);

  // Offsets count from the start of the view passed in, here " 50\r\n", so end is 3. The last scan
  // then starts at 6 + 3 = 9, on "\r\n" alone.
  const EntryScan second = scanEntry(std::string_view(text).substr(first.end));
  EXPECT_EQ(second.kind, EntryScan::Kind::kNumber);
  EXPECT_EQ(second.value, 50);
  EXPECT_EQ(second.end, 3u);

  const EntryScan rest = scanEntry(std::string_view(text).substr(first.end + second.end));
  EXPECT_EQ(rest.kind, EntryScan::Kind::kNone);
}

// A comma does not separate entries, or this would read as 1 and then 250. The refused span covers
// all of "1,250", from 2 up to 7.
TEST(ScanEntry, RefusesAWholeEntryThatOnlyBeginsWithANumber) {
  const EntryScan scan = scanEntry("  1,250 7\n");
  EXPECT_EQ(scan.kind, EntryScan::Kind::kRefused);
  EXPECT_EQ(scan.begin, 2u);
  EXPECT_EQ(scan.end, 7u);
}

TEST(ScanEntry, EmptyAndBlankTextHoldNoEntry) {
  for (const char* text : {"", "\n", " \t \r\n"}) {
    const EntryScan scan = scanEntry(text);
    EXPECT_EQ(scan.kind, EntryScan::Kind::kNone) << '"' << text << '"';
    // With no entry, begin lies at the end of the text: 5 for the last of these.
    EXPECT_EQ(scan.begin, std::string_view(text).size());
  }
}

struct ReasonCase {
  std::string entry;
  std::string reason;
};

class RefusalReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(RefusalReason, NamesTheNumberMeantWhereThereIsOne) {
  EXPECT_EQ(refusalReason(GetParam().entry), GetParam().reason) << GetParam().entry;
}

const std::string kNoFigure =
    "a figure is digits, with a point before any cents, 12.50 for instance";

// ",250" has three digits after its comma but none before it, so it counts as cents. Tests are
// named by index because the entries hold characters a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusalReason,
    ::testing::Values(
        ReasonCase{"1,250", "money is written without thousands commas, 1250 for 1,250"},
        ReasonCase{"1,250,000.50",
                   "money is written without thousands commas, 1250000.50 for 1,250,000.50"},
        ReasonCase{"-1,250", "money is written without thousands commas, -1250 for -1,250"},
        // Commas not between groups of three are a decimal comma, or nothing.
        ReasonCase{"12,50", "cents follow a point, not a comma, 12.50 for 12,50"},
        ReasonCase{"1,2,3", kNoFigure},
        ReasonCase{",250", "cents follow a point, not a comma, .250 for ,250"},
        ReasonCase{"$600", "a figure is written without the dollar sign, 600 for $600"},
        ReasonCase{"12abc", kNoFigure}, ReasonCase{"INF", kNoFigure}, ReasonCase{"$", kNoFigure}),
    [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

}  // namespace
}  // namespace quellmark
