// How a record of cases without a header is split into the eight figures,
// and what a bad one is told.
#include "app/calculate/case_row.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quellmark::calculate {
namespace {

using Kind = CaseRow::Kind;

// The record read as a case without a header; a blank one or a comment is
// skipped.
CaseRow splitCaseLine(std::string_view record) {
  const std::string_view content = caseContent(record);
  if (content.empty()) return {};
  return readRow(splitFields(content, separatorOf(content)), inputsInOrder(FigureForm::kPlain));
}

std::array<double, 8> valuesOf(const calc::Inputs& in) {
  return {in.Ncust, in.Med, in.ChldSuppt, in.Cust, in.Med2, in.ChldSuppt2, in.Children, in.Number};
}

TEST(CaseRow, BlanksCommasAndQuotesAllGiveTheEightFigures) {
  const std::array<double, 8> expected{600, 20, 10, 400, 10, 0, 2, 0};
  const char* const lines[] = {
      "600 20 10 400 10 0 2 0",
      "  600\t20 \t 10    400 10 0 2 0\t ",
      "600,20,10,400,10,0,2,0",
      " 600 , 20,\t10 ,400,10,0,2,0 ",
      "\"600\",\"20\",10,400, \"10\" ,0,2,0",
      "\" 600 \",20,10,400,10,0,2,0",
      "600.00 2e1 +10 400. 10 -0 2 0.0",
  };
  for (const char* line : lines) {
    const CaseRow split = splitCaseLine(line);
    ASSERT_EQ(split.kind, Kind::kCase) << line << ": " << split.problem;
    EXPECT_EQ(valuesOf(split.inputs), expected) << line;
  }
  const CaseRow negative = splitCaseLine("-1 -2.5 .5 5. 1e-3 0 6 -1");
  ASSERT_EQ(negative.kind, Kind::kCase);
  EXPECT_EQ(valuesOf(negative.inputs), (std::array<double, 8>{-1, -2.5, .5, 5, 1e-3, 0, 6, -1}));
}

TEST(CaseRow, BlankLinesAndCommentsAreSkipped) {
  for (const char* line : {"", "   ", "\t \t", "# Ncust Med", "   # 1 2 3 4 5 6 7 8", "#,,,"}) {
    EXPECT_EQ(splitCaseLine(line).kind, Kind::kSkipped) << '"' << line << '"';
  }
  EXPECT_EQ(splitCaseLine("600 # 20").kind, Kind::kBad) << "a comment takes the whole line";
}

struct BadLine {
  const char* line;
  std::string problem;
};

// The refusal of a figure that is not a number, with what to write instead.
const std::string kWritePlainly = ", is not one finite number; write it as 1250, -0.5 or 1e3";
const std::string kCommaAdvice =
    ", is not one finite number; decimal comma or thousands separator? write 1250 or 1.25";

TEST(CaseRow, BadLinesAreToldWhatIsWrong) {
  const BadLine cases[] = {
      {"\"1,250\",20,10,400,10,0,2,0", "figure 1 (Ncust), \"1,250\"" + kCommaAdvice},
      {"600 20 10 400 10 0 2", "7 figures; a case has 8"},
      {"600 20 10 400 10 0 2 0 1", "9 figures; a case has 8"},
      {"600,20,10,400,10,0,2", "7 figures; a case has 8"},
      {"600", "1 figure; a case has 8"},
      {"INF 20 10 400 10 0 2 0", "figure 1 (Ncust), \"INF\"" + kWritePlainly},
      {"600 20 10 400 10 0 2 -NAN", "figure 8 (Number), \"-NAN\"" + kWritePlainly},
      {"600 20 10 1e999 10 0 2 0", "figure 4 (Cust), \"1e999\"" + kWritePlainly},
      {"600 20 10 400 10 0 two 0", "figure 7 (Children), \"two\"" + kWritePlainly},
      {"600 $20 10 400 10 0 2 0",
       "figure 2 (Med), \"$20\", is not one finite number; a $ is read only under a header line; "
       "write 1250"},
      {"600;20;10;400;10;0;2;0",
       "figure 1 (Ncust), \"600;20;10;400;10;0;2;0\", is not one finite number; fields split at "
       "semicolons are read under a header line naming the columns"},
      {"600 \xE2\x88\x92"
       "20 10 400 10 0 2 0",
       "figure 2 (Med), \"\xE2\x88\x92"
       "20\", holds a typeset minus sign (U+2212): write -5 with the "
       "ASCII minus"},
      {"600,,10,400,10,0,2,0", "figure 2 (Med) is empty"},
      {"600,20,10,400,10,0,2,0,",
       "9 figures; a case has 8 (a separator at the end of the line makes an empty last field)"},
      {"\" 600 \",\"  \",10,400,10,0,2,0", "figure 2 (Med) is empty"},
      // A figure split at a comma as a thousands separator may be.
      {"1,250,20,10,400,10,0,2,1",
       "9 figures; a case has 8 (is 1,250 one figure? write 1250, or put a header line and "
       "\"1,250\")"},
      {",600,20,10,400,10,0,2", "figure 1 (Ncust) is empty"},
      {"600,20,10,400,10,0,\"\",0", "figure 7 (Children) is empty"},
      {"1 250,20,10,400,10,0,2,0", "figure 1 (Ncust), \"1 250\"" + kWritePlainly},
      {"\"600,20,10,400,10,0,2,0", "field 1 has no closing quote"},
      {"600,\"20\"x,10,400,10,0,2,0", "field 2 has text after its closing quote"},
      {"600,\"2\"\"0\",10,400,10,0,2,0", "figure 2 (Med), \"2\"\"0\"" + kWritePlainly},
      // The first problem is told, however many follow.
      {"a b", "figure 1 (Ncust), \"a\"" + kWritePlainly},
      // A message stays one line, and a long field is cut.
      {"6\x1b[2J0 20 10 400 10 0 2 0", "figure 1 (Ncust), \"6\\033[2J0\"" + kWritePlainly},
      {"1234567890123456789012345678901234567890123 2 3 4 5 6 7 x",
       "figure 8 (Number), \"x\"" + kWritePlainly},
      {"1 x234567890123456789012345678901234567890123 3 4 5 6 7 8",
       "figure 2 (Med), \"x234567890123456789012345678901234567890...\"" + kWritePlainly},
  };
  for (const BadLine& c : cases) {
    const CaseRow split = splitCaseLine(c.line);
    EXPECT_EQ(split.kind, Kind::kBad) << c.line;
    EXPECT_EQ(split.problem, c.problem) << c.line;
  }
}

TEST(CaseRow, ALongFieldIsNeverCutInsideAUtf8Character) {
  // 39 letters and then a two-byte é that the cut at 40 bytes would split.
  const std::string field = std::string(39, 'x') + "\xC3\xA9" + "yyy";
  const CaseRow split = splitCaseLine(field + " 2 3 4 5 6 7 8");
  EXPECT_EQ(split.problem, "figure 1 (Ncust), \"" + std::string(39, 'x') + "...\"" + kWritePlainly);
}

}  // namespace
}  // namespace quellmark::calculate
