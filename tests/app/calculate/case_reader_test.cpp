// The lines of cases with and without a header: which first line is one,
// how it maps the inputs, the columns passed through, the forms of a
// spreadsheet's export, and what is refused.
#include "app/calculate/case_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quellmark::calculate {
namespace {

using Kind = CaseRow::Kind;

// The order is that of kWorkedCase and of a line without a header, whatever order a header gives
// the columns.
std::array<double, 8> valuesOf(const calc::Inputs& in) {
  return {in.Ncust, in.Med, in.ChldSuppt, in.Cust, in.Med2, in.ChldSuppt2, in.Children, in.Number};
}

// Several tests write this one case in different forms and expect these values from each.
constexpr std::array<double, 8> kWorkedCase{600, 20, 10, 400, 10, 0, 2, 1};

// The rows of the lines, read by one reader.
std::vector<CaseRow> readAll(CaseReader& reader, const std::vector<std::string>& lines) {
  // The reader is the caller's, so what it learned from a header lasts for the later lines and can
  // be asked for afterwards. Skipped lines get a row too, which keeps rows[i] the answer to
  // lines[i].
  std::vector<CaseRow> rows;
  for (const std::string& line : lines) rows.push_back(reader.read(line));
  return rows;
}

TEST(CaseReader, AFirstLineIsAHeaderOnlyWhenEveryFieldIsAWordAndNoneAFigure) {
  struct FirstLine {
    const char* line;
    bool header;
  };
  // Words that name no input, as in "Name,Größe", still make a header. One figure is enough to
  // make the line data, even in a form that is refused there, such as $600 or a quoted 1,480.00.
  const FirstLine cases[] = {
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number", true},
      {"Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number", true},
      {"case;Ncust;Med;ChldSuppt;Cust;Med2;ChldSuppt2;Children;Number", true},
      {"Name,Größe", true},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,\"Name; alias\"", true},
      // A figure in any form the reader takes makes the line data.
      {"$600 $20 $10 $400 $10 $0 $2 $1", false},
      {"600;20;10;400;10;0;2;1", false},
      {"\"600\" \"20\" \"10\" \"400\" \"10\" \"0\" \"2\" \"1\"", false},
      {"Ncust,1e3,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number", false},
      {"Ncust;\"1,480.00\";x;x;x;x;x;x", false},
      // A field without a letter, or with a sign that only looks like one.
      {"Ncust,,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number", false},
      {"\xE2\x88\x92"
       "600 \xE2\x88\x92"
       "20",
       false},
      {"\xE2\x82\xAC"
       "600 20",
       false},
  };
  for (const FirstLine& c : cases) {
    // Each line needs a new reader, because only the first line that is not blank or a comment can
    // be a header.
    CaseReader reader;
    const CaseRow row = reader.read(c.line);
    if (c.header) {
      EXPECT_EQ(row.kind, Kind::kSkipped) << c.line << ": " << row.problem;
    } else {
      // Every line marked false also has a fault as data, so kBad shows that it was not taken for
      // a header, which would have been skipped.
      EXPECT_EQ(row.kind, Kind::kBad) << c.line;
      EXPECT_NE(row.problem, "") << c.line;
    }
  }
}

TEST(CaseReader, AHeaderMapsTheInputsByNameOrLabelInAnyOrderAndPassesTheRestThrough) {
  CaseReader reader;
  // The comment and the blank line do not use up the first line. Names match in any case, with
  // blanks around them, a $ before them, or a colon or dots after them. Number and Children come
  // ahead of the incomes here, so the values land right only if the header's order is followed.
  const std::vector<CaseRow> rows = readAll(
      reader, {"  # cases of the week", "",
               "Case ID, number:, CHILDREN, Non-Custodial Parent's Income..., $Med,"
               "Non-Custodial Parent's Other Support/Maintenance, cust, Med2, chldsuppt2 ,Name",
               "17,1,2,600,20,10,400,10,0,\"Doe, \"\"Jane\"\"\"", "18,1,2,600,20,10,400,10,0,",
               "19,1,2,600,20,10,400,10,0"});
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[2].kind, Kind::kSkipped) << rows[2].problem;
  // Only the columns that are not inputs are kept, in the order of the header.
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Case ID", "Name"}));
  ASSERT_EQ(rows[3].kind, Kind::kCase) << rows[3].problem;
  EXPECT_EQ(valuesOf(rows[3].inputs), kWorkedCase);
  // The comma inside the quotes does not split the name, and each doubled quote becomes one.
  EXPECT_EQ(rows[3].columns, (std::vector<std::string>{"17", "Doe, \"Jane\""}));
  ASSERT_EQ(rows[4].kind, Kind::kCase) << rows[4].problem;
  // The comma at the end of the line makes a tenth, empty field, which is allowed in a column
  // passed through.
  EXPECT_EQ(rows[4].columns, (std::vector<std::string>{"18", ""}));
  EXPECT_EQ(rows[5].kind, Kind::kBad);
  // Without that last comma the line has one field fewer than the header and is refused, not
  // filled up.
  EXPECT_EQ(rows[5].problem, "9 fields; the header has 10");
}

TEST(CaseReader, ASemicolonInAQuotedNameLeavesTheHeaderCommaSeparated) {
  CaseReader reader;
  // The only semicolon is inside quotes and must not count when the separator is chosen.
  reader.read("Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,\"Name; alias\"");
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Name; alias"}));
  // Nine fields come out only if the line is split at commas, as the header was.
  const CaseRow row = reader.read("600,20,10,400,10,0,2,1,Doe");
  ASSERT_EQ(row.kind, Kind::kCase) << row.problem;
  EXPECT_EQ(row.columns, (std::vector<std::string>{"Doe"}));
}

// None of the eight words names an input, so the header only opens the file: the fields are taken
// in the fixed order and no column is passed through. It still allows the dollar signs in the
// third line.
TEST(CaseReader, AHeaderOfOtherWordsIsSkippedAndTheColumnsReadInOrder) {
  CaseReader reader;
  const std::vector<CaseRow> rows =
      readAll(reader, {"pay health extra pay health extra kids with", "600 20 10 400 10 0 2 1",
                       "\"$600\",\"$20\",10,\"$400.00\",10,0,2,1"});
  EXPECT_EQ(rows[0].kind, Kind::kSkipped);
  EXPECT_TRUE(reader.columnNames().empty());
  // Starts at 1 because row 0 is the header.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].kind, Kind::kCase) << rows[i].problem;
    EXPECT_EQ(valuesOf(rows[i].inputs), kWorkedCase);
    EXPECT_TRUE(rows[i].columns.empty());
  }
}

TEST(CaseReader, AHeaderThatMapsSomeOrOneTwiceIsRefusedWithTheNames) {
  struct Refused {
    const char* header;
    const char* problem;
  };
  // Naming only some inputs is refused, since the rest could not be placed. "Number of Children"
  // is a label of Children and so names it a second time. Name and name count as the same column,
  // and a byte that is not UTF-8 is shown in octal: E9 is \351.
  const Refused cases[] = {
      {"Ncust,Med,ChldSuppt,Cust,Name",
       "the header names no column for Med2, ChldSuppt2, Children and Number; a header names all "
       "eight inputs (Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number) or none of them"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Number of Children",
       "the header names Children more than once"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,AdjIncome",
       "the header's column \"AdjIncome\" has a name of the output's own; rename it"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Line",
       "the header's column \"Line\" has a name of the output's own; rename it"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Name,name",
       "the header names the column \"name\" twice"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Nom\xE9",
       "the header's column \"Nom\\351\" is not valid UTF-8"},
  };
  for (const Refused& c : cases) {
    CaseReader reader;
    const CaseRow row = reader.read(c.header);
    // A refused header has a kind of its own, apart from the kBad of a data line.
    EXPECT_EQ(row.kind, Kind::kRefusedHeader) << c.header;
    EXPECT_EQ(row.problem, c.problem) << c.header;
  }
}

// Reads the line under a header of the eight inputs in order, split as
// the separator is.
CaseRow underHeader(const std::string& line, char separator = ',') {
  // No input name contains a comma, so exchanging every comma changes the separators and nothing
  // else.
  std::string header = "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number";
  for (char& c : header) {
    if (c == ',') c = separator;
  }
  CaseReader reader;
  // This has to be an EXPECT: a failed ASSERT returns without a value, which a function returning
  // a CaseRow cannot do.
  EXPECT_EQ(reader.read(header).kind, Kind::kSkipped);
  return reader.read(line);
}

TEST(CaseReader, ASpreadsheetsCurrencyAndThousandsAreReadUnderAHeader) {
  struct Read {
    const char* line;
    char separator;
    double Ncust;
  };
  // A thousands comma needs quotes where commas separate the fields, but not under a header split
  // at semicolons. A minus sign goes before the $, and a line split at blanks is still read under
  // a comma header.
  const Read cases[] = {
      {"\"$2,480.00\",20,10,400,10,0,2,1", ',', 2480},
      {"$2480,20,10,400,10,0,2,1", ',', 2480},
      {"\"-$1,234,567.5\",20,10,400,10,0,2,1", ',', -1234567.5},
      {"\"2,480\",20,10,400,10,0,2,1", ',', 2480},
      {"$2,480.00;20;10;400;10;0;2;1", ';', 2480},
      {"\"$2,480.00\";20;10;400;10;0;2;1", ';', 2480},
      {"2480;20;10;400;10;0;2;1", ';', 2480},
      {"600 20 10 400 10 0 2 1", ',', 600},
  };
  for (const Read& c : cases) {
    const CaseRow row = underHeader(c.line, c.separator);
    ASSERT_EQ(row.kind, Kind::kCase) << c.line << ": " << row.problem;
    EXPECT_EQ(row.inputs.Ncust, c.Ncust) << c.line;
    // Number is the last field, so its value shows that a comma inside the first figure did not
    // shift the others.
    EXPECT_EQ(row.inputs.Number, 1) << c.line;
  }
}

TEST(CaseReader, TextsThatMayMeanAnotherNumberAreRefusedWithWhatToWrite) {
  struct Refused {
    const char* field;
    char separator;
    const char* why;
  };
  // A comma passes only where it can mean one thing. "12,50,000" is not grouped in threes, and
  // "1,250.5,0" has a comma after the point. Under semicolons 1,250 could be 1250 or 1.25 and is
  // refused, while 1,250.00 is clear.
  const Refused cases[] = {
      {"\xE2\x88\x92"
       "5",
       ',', "holds a typeset minus sign (U+2212): write -5 with the ASCII minus"},
      {"($5.00)", ',', "holds accounting parentheses: write -5.00 for ($5.00)"},
      {"\xE2\x82\xAC"
       "5",
       ',', "holds a currency sign other than $: write the figure in dollars, as 1250.00"},
      {"\xC2\xA3"
       "5",
       ',', "holds a currency sign other than $: write the figure in dollars, as 1250.00"},
      {"1\xC2\xA0"
       "250",
       ',', "holds a no-break space: write 1250, without spaces"},
      {"1\xE2\x80\x89"
       "250",
       ',', "holds a thin space: write 1250, without spaces"},
      {"$-5", ',', "is not one finite number; a sign after the dollar sign: write -$5.00 or -5.00"},
      {"\"1,25\"", ',',
       "is not one finite number; decimal comma or thousands separator? write 1250 or 1.25"},
      {"\"12,50,000\"", ',',
       "is not one finite number; decimal comma or thousands separator? write 1250 or 1.25"},
      {"\"1,250.5,0\"", ',',
       "is not one finite number; decimal comma or thousands separator? write 1250 or 1.25"},
      {"1,250", ';',
       "is not one finite number; decimal comma or thousands separator? write 1250 or 1.25, "
       "or 1,250.00 with the decimal point"},
      {"2,5", ';',
       "is not one finite number; decimal comma or thousands separator? write 1250 or 1.25, "
       "or 1,250.00 with the decimal point"},
      {"$$5", ',', "is not one finite number; write it as 1250, -0.5 or 1e3"},
  };
  for (const Refused& c : cases) {
    // The other seven fields are good, so the first one alone decides the answer.
    const std::string line = std::string(c.field) + c.separator + "20" + c.separator + "10" +
                             c.separator + "400" + c.separator + "10" + c.separator + "0" +
                             c.separator + "2" + c.separator + "1";
    const CaseRow row = underHeader(line, c.separator);
    EXPECT_EQ(row.kind, Kind::kBad) << line;
    std::string shown(c.field);
    // The message shows the field without the quotes that enclosed it in the line.
    if (shown.front() == '"') shown = shown.substr(1, shown.size() - 2);
    // The spaces that hide themselves are shown by name.
    for (const auto& [space, name] :
         {std::pair{"\xC2\xA0", "<U+00A0>"}, std::pair{"\xE2\x80\x89", "<U+2009>"}}) {
      if (const auto at = shown.find(space); at != std::string::npos) {
        // The size is in bytes, 2 for U+00A0 and 3 for U+2009, so the whole character is replaced.
        shown.replace(at, std::string_view(space).size(), name);
      }
    }
    EXPECT_EQ(row.problem, "figure 1, \"" + shown + "\", " + c.why) << line;
  }
}

TEST(CaseReader, WithoutAHeaderLinesAreReadAsEverAndASplitThousandIsWarnedAbout) {
  CaseReader reader;
  // The first line splits into exactly eight fields, 1, 250, 0, 0, 400, 0, 0 and 2, so the count
  // cannot show that 1,250 may have been meant as one figure. It is read as it stands, with a
  // warning.
  const std::vector<CaseRow> rows =
      readAll(reader, {"1,250,0,0,400,0,0,2", "600 20 10 400 10 0 2 1",
                       "\"$600\",20,10,400,10,0,2,1", "1250,20,10,4000,10,0,2,1"});
  ASSERT_EQ(rows[0].kind, Kind::kCase);
  EXPECT_EQ(rows[0].inputs.Ncust, 1);
  EXPECT_EQ(rows[0].inputs.Med, 250);
  EXPECT_NE(rows[0].warning, "");
  ASSERT_EQ(rows[1].kind, Kind::kCase);
  EXPECT_EQ(rows[1].warning, "") << "a line split at blanks has no thousands separator";
  EXPECT_EQ(rows[2].kind, Kind::kBad) << "a $ needs a header";
  ASSERT_EQ(rows[3].kind, Kind::kCase);
  // 1250 and 4000 are written without a separator, so the commas here raise no doubt.
  EXPECT_EQ(rows[3].warning, "");
}

TEST(CaseReader, AColumnPassedThroughMustBeValidUtf8) {
  CaseReader reader;
  reader.read("Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Name");
  // C3 A9 is é in UTF-8, while the E9 below begins a longer character whose other bytes never
  // come.
  EXPECT_EQ(reader.read("600,20,10,400,10,0,2,1,Ren\xC3\xA9").kind, Kind::kCase);
  const CaseRow bad = reader.read("600,20,10,400,10,0,2,1,Ren\xE9");
  EXPECT_EQ(bad.kind, Kind::kBad);
  // A column passed through is counted as a field of the line, not as a figure. The reader goes on
  // after a bad line, as the next read shows.
  EXPECT_EQ(bad.problem, "field 9 is not valid UTF-8");
  // These bytes have the form of a three-byte character but stand for U+D800, half of a surrogate
  // pair, which UTF-8 does not allow.
  EXPECT_EQ(reader.read("600,20,10,400,10,0,2,1,\xED\xA0\x80").kind, Kind::kBad)
      << "a surrogate is no character";
}

}  // namespace
}  // namespace quellmark::calculate
