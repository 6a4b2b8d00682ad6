// The line printer's layout on US Letter sheets of 66 lines: the first print
// on line 4, each next one right below the one before, one that would pass
// line 57 at line 4 of a new sheet, and every sheet's footer on lines 58 to
// 60.
#include "paper/line_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quellmark {
namespace {

constexpr std::time_t kChristmas2026Noon = 1798200000;  // 2026-12-25 12:00:00 UTC

std::vector<std::string> print(int lines, char mark = 'x') {
  return std::vector<std::string>(static_cast<std::size_t>(lines), std::string(1, mark));
}

// The stream's sheets, each as its lines.
std::vector<std::vector<std::string>> sheetsOf(const std::string& stream) {
  std::vector<std::vector<std::string>> sheets(1);
  std::string line;
  for (const char byte : stream) {
    if (byte == '\f') {
      sheets.emplace_back();
    } else if (byte == '\n') {
      sheets.back().push_back(line);
      line.clear();
    } else {
      line += byte;
    }
  }
  return sheets;
}

struct Layout {
  const char* name;
  std::vector<int> prints;  // the number of lines of each print
  std::vector<Placement> placements;
};

void PrintTo(const Layout& layout, std::ostream* out) {
  *out << layout.name;
}

class LinePrinterLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(LinePrinterLayout, PlacesEachPrint) {
  LinePrinter printer;
  std::vector<Placement> placed;
  for (const int lines : GetParam().prints) {
    placed.push_back(printer.print(print(lines), kChristmas2026Noon));
  }
  EXPECT_EQ(placed, GetParam().placements);
}

INSTANTIATE_TEST_SUITE_P(Sheets, LinePrinterLayout,
                         ::testing::Values(
                             // Two 25-row screens share a sheet (lines 4 to 28 and 29 to 53);
                             // a third would end on line 78, so it starts the next sheet.
                             Layout{"ScreensTwoToASheet",
                                    {25, 25, 25, 25, 25},
                                    {{1, 4}, {1, 29}, {2, 4}, {2, 29}, {3, 4}}},
                             Layout{"EndsOnLine57", {27, 27, 1}, {{1, 4}, {1, 31}, {2, 4}}},
                             Layout{"OneLinePastLine57", {27, 28}, {{1, 4}, {2, 4}}},
                             Layout{"AWholeSheet", {54, 1}, {{1, 4}, {2, 4}}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LinePrinter, RefusesAPrintThatWouldReachTheFooter) {
  LinePrinter printer;
  EXPECT_THROW(printer.print(print(55), kChristmas2026Noon), std::invalid_argument);
}

TEST(LinePrinter, RefusesASheetPastTheLastOneItCanNumber) {
  LinePrinter printer;
  for (int sheet = 1; sheet <= kMostSheets; ++sheet) printer.print(print(54), kChristmas2026Noon);
  EXPECT_THROW(printer.print(print(1), kChristmas2026Noon), std::length_error);
  const auto sheets = sheetsOf(printer.stream());
  ASSERT_EQ(sheets.size(), 9999u);
  EXPECT_TRUE(sheets.back()[kFirstFooterLine - 1].ends_with(" sheet 9999 of 9999"));
  EXPECT_LE(sheets.back()[kFirstFooterLine - 1].size(), 80u);
}

class LinePrinterStream : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(LinePrinterStream, BlankLinesAboveEachSheetsPrintsThenItsFooterAndAFormFeedBetween) {
  LinePrinter printer;
  printer.print(print(2, 'a'), kChristmas2026Noon);
  printer.print(print(1, 'b'), kChristmas2026Noon + 90);
  printer.print(print(54, 'c'), kChristmas2026Noon + 3600 + 61);
  const std::string stream = printer.stream();
  ASSERT_EQ(std::count(stream.begin(), stream.end(), '\f'), 1);
  const auto sheets = sheetsOf(stream);
  ASSERT_EQ(sheets.size(), 2u);

  std::vector<std::string> first(60);
  first[3] = first[4] = "a";
  first[5] = "b";
  std::vector<std::string> second(60);
  for (int line = 4; line <= 57; ++line) second[line - 1] = "c";
  // Line 58: the program, that the sheet is no court form and when its
  // first print was made on the left, the sheet's number ending at column
  // 80; lines 59 and 60: the warning on the guidelines.
  const std::string head = "QUELLMARK 3.20  NOT A COURT FORM  printed ";
  first[57] = head + "2026-12-25 12:00:00" + std::string(7, ' ') + "sheet 1 of 2";
  second[57] = head + "2026-12-25 13:01:01" + std::string(7, ' ') + "sheet 2 of 2";
  for (auto* sheet : {&first, &second}) {
    (*sheet)[58] = "Weekly support, Indiana child support guidelines of about 1989, not today's,";
    (*sheet)[59] = "not checked against the official text: check the current ones before filing.";
  }
  EXPECT_EQ(sheets[0], first);
  EXPECT_EQ(sheets[1], second);
  EXPECT_EQ(first[57].size(), 80u);
}

TEST_F(LinePrinterStream, EverySheetCountsTheSheetsPrintedSoFar) {
  LinePrinter printer;
  printer.print(print(54), kChristmas2026Noon);
  EXPECT_TRUE(sheetsOf(printer.stream())[0][57].ends_with(" sheet 1 of 1"));
  printer.print(print(54), kChristmas2026Noon);
  const auto sheets = sheetsOf(printer.stream());
  EXPECT_TRUE(sheets[0][57].ends_with(" sheet 1 of 2"));
  EXPECT_TRUE(sheets[1][57].ends_with(" sheet 2 of 2"));
}

}  // namespace
}  // namespace quellmark
