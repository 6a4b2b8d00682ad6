// The line printer's layout on US Letter sheets of 66 lines: the first print
// on line 4, each next one right below the one before, and one that would
// pass line 63 at line 4 of a new sheet.
#include "terminal/paper/line_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellmark {
namespace {

std::vector<std::string> print(int lines, char mark = 'x') {
  return std::vector<std::string>(static_cast<std::size_t>(lines), std::string(1, mark));
}

struct Layout {
  const char* name;
  std::vector<int> prints;  // the number of lines of each print
  std::vector<Placement> placements;
};

class LinePrinterLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(LinePrinterLayout, PlacesEachPrint) {
  LinePrinter printer;
  std::vector<Placement> placed;
  for (const int lines : GetParam().prints) placed.push_back(printer.print(print(lines)));
  EXPECT_EQ(placed, GetParam().placements);
}

INSTANTIATE_TEST_SUITE_P(Sheets, LinePrinterLayout,
                         ::testing::Values(
                             // Two 25-row screens share a sheet (lines 4 to 28 and 29 to 53);
                             // a third would end on line 78, so it starts the next sheet.
                             Layout{"ScreensTwoToASheet",
                                    {25, 25, 25, 25, 25},
                                    {{1, 4}, {1, 29}, {2, 4}, {2, 29}, {3, 4}}},
                             Layout{"EndsOnLine63", {30, 30, 1}, {{1, 4}, {1, 34}, {2, 4}}},
                             Layout{"OneLinePastLine63", {30, 31}, {{1, 4}, {2, 4}}},
                             Layout{"AWholeSheet", {60, 1}, {{1, 4}, {2, 4}}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LinePrinter, RefusesAPrintLongerThanASheetHolds) {
  LinePrinter printer;
  EXPECT_THROW(printer.print(print(61)), std::invalid_argument);
}

TEST(LinePrinter, StreamHasTheBlankLinesAboveAndAFormFeedBeforeEachNewSheet) {
  LinePrinter printer;
  printer.print(print(2, 'a'));
  printer.print(print(1, 'b'));
  EXPECT_EQ(printer.stream(), "\n\n\na\na\nb\n");
  printer.print(print(60, 'c'));
  const std::string stream = printer.stream();
  ASSERT_EQ(stream.find('\f'), std::string("\n\n\na\na\nb\n").size());
  std::string secondSheet = "\n\n\n";
  for (int line = 0; line < 60; ++line) secondSheet += "c\n";
  EXPECT_EQ(stream.substr(stream.find('\f') + 1), secondSheet);
}

}  // namespace
}  // namespace quellmark
