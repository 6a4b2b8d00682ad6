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

// Lays the inputs out in the order a case's columns have without a header, so that one comparison
// checks all eight. It compares exactly, which holds because the expected figures are whole
// numbers that a double stores without rounding.
std::array<double, 8> valuesOf(const calc::Inputs& in) {
  return {in.Ncust, in.Med, in.ChldSuppt, in.Cust, in.Med2, in.ChldSuppt2, in.Children, in.Number};
}

// Ncust is 600, Med 20, ChldSuppt 10, Cust 400, Med2 10, ChldSuppt2 0, Children 2 and Number 1.
// The inputs that share a label on the screen differ, 20 against 10 and 10 against 0, so
// exchanging the two parents' figures would fail a test.
constexpr std::array<double, 8> kWorkedCase{600, 20, 10, 400, 10, 0, 2, 1};

// A record of one line, read by the reader.
CaseRow readLine(CaseReader& reader, std::string_view line) {
  return reader.read(RecordReader::Record{1, 1, line, false});
}

// The rows of the records, read by one reader.
std::vector<CaseRow> readAll(CaseReader& reader, const std::vector<std::string>& records) {
  std::vector<CaseRow> rows;
  // Order matters: the first line with content settles how the later ones are read. Skipped
  // records get a row too, so rows[i] belongs to records[i].
  for (const std::string& record : records) rows.push_back(readLine(reader, record));
  return rows;
}

TEST(CaseReader, AFirstLineIsAHeaderOnlyWhenEveryFieldIsAWordAndNoneAFigure) {
  struct FirstLine {
    const char* line;
    bool header;
  };
  const FirstLine cases[] = {
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number", true},
      {"Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number", true},
      {"case;Ncust;Med;ChldSuppt;Cust;Med2;ChldSuppt2;Children;Number", true},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Größe", true},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,\"Name; alias\"", true},
      // A figure in any form the reader takes makes the line data.
      {"$600 $20 $10 $400 $10 $0 $2 $1", false},
      {"600;20;10;400;10;0;2;1", false},
      {"\"600\" \"20\" \"10\" \"400\" \"10\" \"0\" \"2\" \"1\"", false},
      {"Ncust,1e3,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number", false},
      {"Ncust;\"1,480.00\";x;x;x;x;x;x", false},
      // A field without a letter, or with a sign that only looks like one.
      {",,", false},
      {"\xE2\x88\x92"
       "600 \xE2\x88\x92"
       "20",
       false},
      {"\xE2\x82\xAC"
       "600 20",
       false},
  };
  for (const FirstLine& c : cases) {
    // A new reader for each line, because a reader that is past its first line no longer looks for
    // a header.
    CaseReader reader;
    const CaseRow row = readLine(reader, c.line);
    if (c.header) {
      // An accepted header yields no case and is reported as skipped, as a comment is; a refused
      // one would be kRefusedHeader.
      EXPECT_EQ(row.kind, Kind::kSkipped) << c.line << ": " << row.problem;
    } else {
      // The lines that count as data here are also faulty as cases, so kBad tells them from
      // headers. In the first, $600 is figure enough to make the line data, yet a $ is read only
      // under a header.
      EXPECT_EQ(row.kind, Kind::kBad) << c.line;
      EXPECT_NE(row.problem, "") << c.line;
    }
  }
}

TEST(CaseReader, AHeaderMapsTheInputsByNameOrLabelInAnyOrderAndPassesTheRestThrough) {
  CaseReader reader;
  // The comment and the blank record do not use up the first line, so the header is rows[2].
  // Letter case, blanks, a leading $ and a closing colon or dots do not hinder a match. By
  // position the row under it gives Number 1, Children 2, Ncust 600, Med 20, ChldSuppt 10, Cust
  // 400, Med2 10 and ChldSuppt2 0.
  const std::vector<CaseRow> rows = readAll(
      reader, {"  # cases of the week", "",
               "Case ID, number:, CHILDREN, Non-Custodial Parent's Income..., $Med,"
               "Non-Custodial Parent's Other Support/Maintenance, cust, Med2, chldsuppt2 ,Name",
               "17,1,2,600,20,10,400,10,0,\"Doe, \"\"Jane\"\"\"", "18,1,2,600,20,10,400,10,0,",
               "19,1,2,600,20,10,400,10,0"});
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[2].kind, Kind::kSkipped) << rows[2].problem;
  // Columns that match no input keep the header's spelling and order, and each row's columns
  // follow that same order.
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Case ID", "Name"}));
  ASSERT_EQ(rows[3].kind, Kind::kCase) << rows[3].problem;
  EXPECT_EQ(valuesOf(rows[3].inputs), kWorkedCase);
  EXPECT_EQ(rows[3].columns, (std::vector<std::string>{"17", "Doe, \"Jane\""}));
  ASSERT_EQ(rows[4].kind, Kind::kCase) << rows[4].problem;
  // The comma at the end of record 18 makes a tenth, empty field, which is a valid Name. Record 19
  // lacks that comma, has 9 fields and is refused rather than filled up.
  EXPECT_EQ(rows[4].columns, (std::vector<std::string>{"18", ""}));
  EXPECT_EQ(rows[5].kind, Kind::kBad);
  EXPECT_EQ(rows[5].problem, "9 fields; the header has 10");
  EXPECT_EQ(readLine(reader, "17").problem, "1 field; the header has 10");
}

TEST(CaseReader, ASemicolonInAQuotedNameLeavesTheHeaderCommaSeparated) {
  CaseReader reader;
  readLine(reader, "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,\"Name; alias\"");
  // Had the semicolon inside the quotes counted, the header would have been split there and its
  // names lost. The row below then confirms it by splitting at commas into nine fields.
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Name; alias"}));
  const CaseRow row = readLine(reader, "600,20,10,400,10,0,2,1,Doe");
  ASSERT_EQ(row.kind, Kind::kCase) << row.problem;
  EXPECT_EQ(row.columns, (std::vector<std::string>{"Doe"}));
}

// A quote inside a field that does not begin with one is an ordinary
// character, also where a header's separator is chosen.
TEST(CaseReader, AQuoteInsideANameLeavesTheHeaderSemicolonSeparated) {
  CaseReader reader;
  const CaseRow header =
      readLine(reader, "Note 6\" tall;Ncust;Med;ChldSuppt;Cust;Med2;ChldSuppt2;Children;Number");
  EXPECT_EQ(header.kind, Kind::kSkipped) << header.problem;
  // If the inch mark opened a quoted field, all the semicolons after it would lie inside quotes
  // and none would be left to choose as the separator.
  EXPECT_EQ(reader.separators(), ";");
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Note 6\" tall"}));
  const CaseRow row = readLine(reader, "x;600;20;10;400;10;0;2;1");
  ASSERT_EQ(row.kind, Kind::kCase) << row.problem;
  EXPECT_EQ(valuesOf(row.inputs), kWorkedCase);
  EXPECT_EQ(row.columns, (std::vector<std::string>{"x"}));
}

TEST(CaseReader, AHeaderOfOtherWordsIsSkippedAndTheColumnsReadInOrder) {
  CaseReader reader;
  // Eight columns that name no input are taken as the eight in order, and repeated words do no
  // harm as they are not used as names. The last row shows that a header split at blanks still
  // allows rows split at commas, and dollar signs in them.
  const std::vector<CaseRow> rows =
      readAll(reader, {"pay health extra pay health extra kids with", "600 20 10 400 10 0 2 1",
                       "\"$600\",\"$20\",10,\"$400.00\",10,0,2,1"});
  EXPECT_EQ(rows[0].kind, Kind::kSkipped);
  EXPECT_TRUE(reader.columnNames().empty());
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
  // Names are compared without regard to case, so Name and name collide, and a label counts as its
  // input, so Number of Children repeats Children. The byte E9 is shown in octal as \351. In the
  // last case the first Medical Insurance is Med, the second Med2, and the third has no input left
  // and is told as a repeat of Med2.
  const Refused cases[] = {
      {"Ncust,Med,ChldSuppt,Cust,Name",
       "the header names no column for Med2, ChldSuppt2, Children and Number; a header names all "
       "eight inputs (Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number) or none of them"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Number of Children",
       "the header names Children more than once; name each input in one column"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,AdjIncome",
       "the header's column \"AdjIncome\" has a name of the output's own; rename it"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Line",
       "the header's column \"Line\" has a name of the output's own; rename it"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Name,name",
       "the header names the column \"name\" twice; rename one of them"},
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Nom\xE9",
       "the header's column \"Nom\\351\" is not valid UTF-8; save the file as UTF-8"},
      // Told once, at the header, rather than at every row under it.
      {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Name,",
       "the header's column 10 has no name; name it, or remove it (a separator at the end of "
       "the line makes one)"},
      {"Ncust,,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number",
       "the header names no column for Med; a header names all eight inputs (Ncust Med "
       "ChldSuppt Cust Med2 ChldSuppt2 Children Number) or none of them"},
      {"case,pay,health,extra,pay,health,extra,kids,with",
       "the header has 9 columns and names none of the inputs; name the eight (Ncust Med "
       "ChldSuppt Cust Med2 ChldSuppt2 Children Number), or have just these eight in this order"},
      {"Note",
       "the header has 1 column and names none of the inputs; name the eight (Ncust "
       "Med ChldSuppt Cust Med2 ChldSuppt2 Children Number), or have just these eight "
       "in this order"},
      // Only the screen's own labels that it shows twice may stand twice.
      {"Med,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number",
       "the header names Med more than once; name each input in one column"},
      {"Income,Medical Insurance,Other Support/Maintenance,Cust,Medical Insurance,"
       "Other Support/Maintenance,Children,Number,Medical Insurance",
       "the header names Med2 more than once; name each input in one column"},
  };
  for (const Refused& c : cases) {
    CaseReader reader;
    const CaseRow row = readLine(reader, c.header);
    // A refused header has a kind of its own, apart from the kBad of a single row, since no row
    // under it could be mapped.
    EXPECT_EQ(row.kind, Kind::kRefusedHeader) << c.header;
    EXPECT_EQ(row.problem, c.problem) << c.header;
  }
}

// Reads the line under a header of the eight inputs in order, split as
// the separator is.
CaseRow underHeader(const std::string& line, char separator = ',') {
  std::string header = "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number";
  // Replacing every comma is enough because none of the eight names contains one.
  for (char& c : header) {
    if (c == ',') c = separator;
  }
  CaseReader reader;
  // An EXPECT, since gtest's ASSERT macros return without a value and so do not compile in a
  // function that returns a row.
  EXPECT_EQ(readLine(reader, header).kind, Kind::kSkipped);
  return readLine(reader, line);
}

TEST(CaseReader, ASpreadsheetsCurrencyAndThousandsAreReadUnderAHeader) {
  struct Read {
    const char* line;
    char separator;
    double Ncust;
  };
  // A comma in a figure must be quoted where commas separate fields, but may stand bare where
  // semicolons do. The last line is split at blanks although its header was split at commas.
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
    // Number is the last column, so a figure wrongly split at its thousands comma would shift it
    // or change the count of fields.
    EXPECT_EQ(row.inputs.Number, 1) << c.line;
  }
}

TEST(CaseReader, TextsThatMayMeanAnotherNumberAreRefusedWithWhatToWrite) {
  struct Refused {
    const char* field;
    char separator;
    const char* why;
  };
  // The separator changes what a comma may mean. In a comma file a quoted 2,480 is read as
  // thousands, but in a semicolon file 1,250 could also be a decimal comma, so it is refused
  // unless a decimal point settles it, as in 1,250.00. Groups that are not of three digits, as in
  // 12,50,000, are refused too.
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
    // The other seven figures are good, so the problem can only be about the first. Starting from
    // a std::string makes each + append; a char plus a literal would be pointer arithmetic.
    const std::string line = std::string(c.field) + c.separator + "20" + c.separator + "10" +
                             c.separator + "400" + c.separator + "10" + c.separator + "0" +
                             c.separator + "2" + c.separator + "1";
    const CaseRow row = underHeader(line, c.separator);
    EXPECT_EQ(row.kind, Kind::kBad) << line;
    std::string shown(c.field);
    // The message shows the field without its enclosing quotes: the six characters of "1,25"
    // become the four of 1,25.
    if (shown.front() == '"') shown = shown.substr(1, shown.size() - 2);
    // The spaces that hide themselves are shown by name.
    for (const auto& [space, name] :
         {std::pair{"\xC2\xA0", "<U+00A0>"}, std::pair{"\xE2\x80\x89", "<U+2009>"}}) {
      if (const auto at = shown.find(space); at != std::string::npos) {
        // The length is in bytes, two for U+00A0 and three for U+2009, so the whole character is
        // replaced: 1<U+00A0>250. One replacement is enough, as each field holds at most one such
        // space.
        shown.replace(at, std::string_view(space).size(), name);
      }
    }
    EXPECT_EQ(row.problem, "figure 1 (Ncust), \"" + shown + "\", " + c.why) << line;
  }
}

TEST(CaseReader, WithoutAHeaderEightFiguresAreACaseWhateverTheirCommas) {
  CaseReader reader;
  const std::vector<CaseRow> rows = readAll(
      reader, {"1,250,0,0,400,0,0,2", "600,20,10,400,10,0,2,1", "\"$600\",20,10,400,10,0,2,1"});
  // Eight fields are a case even if a person may have meant 1,250 as one figure: here Ncust is 1
  // and Med 250. Being figures, this line also settles that the reader has no header, which is why
  // the $ two records later is refused.
  ASSERT_EQ(rows[0].kind, Kind::kCase);
  EXPECT_EQ(rows[0].inputs.Ncust, 1);
  EXPECT_EQ(rows[0].inputs.Med, 250);
  ASSERT_EQ(rows[1].kind, Kind::kCase);
  EXPECT_EQ(valuesOf(rows[1].inputs), kWorkedCase);
  EXPECT_EQ(rows[2].kind, Kind::kBad) << "a $ needs a header";
}

TEST(CaseReader, TheScreensOwnLabelsMapInTheScreensOrder) {
  CaseReader reader;
  const std::vector<CaseRow> rows =
      readAll(reader, {"Non-Custodial Parent's Income...........,Medical Insurance..........,"
                       "Other Support/Maintenance..,Custodial Parent's Income...............,"
                       "Medical Insurance..........,Other Support/Maintenance..,"
                       "Number of Children (6 or more use 6).........................,"
                       "Number of Children with parent against whom order is sought...",
                       "600,20,10,400,10,0,2,1"});
  EXPECT_EQ(rows[0].kind, Kind::kSkipped) << rows[0].problem;
  ASSERT_EQ(rows[1].kind, Kind::kCase) << rows[1].problem;
  EXPECT_EQ(valuesOf(rows[1].inputs), kWorkedCase);
  // Among names of their own, the labels shown twice still go in order.
  CaseReader mixed;
  // The two Medical Insurance columns are told apart by which comes first, not by their place
  // beside Ncust or Cust: the first gives Med 20, the second Med2 10. Likewise Other
  // Support/Maintenance gives ChldSuppt 10 and then ChldSuppt2 0.
  const std::vector<CaseRow> mixedRows =
      readAll(mixed, {"Number,Other Support/Maintenance,Medical Insurance,Ncust,Cust,"
                      "Medical Insurance,Other Support/Maintenance,Children",
                      "1,10,20,600,400,10,0,2"});
  EXPECT_EQ(mixedRows[0].kind, Kind::kSkipped) << mixedRows[0].problem;
  ASSERT_EQ(mixedRows[1].kind, Kind::kCase) << mixedRows[1].problem;
  EXPECT_EQ(valuesOf(mixedRows[1].inputs), kWorkedCase);
}

// Reads the record as the row after a first line of figures, or under the
// header: the header's columns are the eight inputs in order, then a note.
CaseRow readRecord(std::string_view record, bool underHeader) {
  CaseReader reader;
  // The parameter hides the function of the same name in this body.
  if (underHeader) {
    EXPECT_EQ(readLine(reader, "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number").kind,
              Kind::kSkipped);
  } else {
    // A good case goes first so that the record under test is not itself judged as a possible
    // header.
    EXPECT_EQ(readLine(reader, "600 20 10 400 10 0 2 1").kind, Kind::kCase);
  }
  return readLine(reader, record);
}

TEST(CaseReader, AFaultIsToldInTheSameWordsWithAHeaderAndWithout) {
  for (const char* record :
       {"600,,10,400,10,0,2,1", "600,20,10,400,10,0,x,1", "600,20,10,400,10,0,2,\"1",
        "600,20,10,400,10,0,2,\"1\"x", "600,20,10,400,\"  \",0,2,1", "INF 20 10 400 10 0 2 1"}) {
    const CaseRow plain = readRecord(record, false);
    const CaseRow mapped = readRecord(record, true);
    EXPECT_EQ(plain.kind, Kind::kBad) << record;
    EXPECT_EQ(mapped.kind, Kind::kBad) << record;
    // Only faults that mean the same in both modes belong in this list. Dollar signs and thousands
    // commas do not, as a header changes how they are read.
    EXPECT_EQ(plain.problem, mapped.problem) << record;
  }
  EXPECT_EQ(readRecord("600,,10,400,10,0,2,1", true).problem, "figure 2 (Med) is empty");
}

TEST(CaseReader, BlanksInsideQuotesAreKeptForAColumnPassedThroughAlone) {
  CaseReader reader;
  const std::vector<CaseRow> rows =
      readAll(reader, {"Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,\" Note \"",
                       "\" 600\t\",20,10,400,10,0,2,1, \"  two  blanks \" ",
                       "600,20,10,400,10,0,2,1,\"call back\nre: Smith, Jones\""});
  EXPECT_EQ(reader.columnNames(), (std::vector<std::string>{"Note"}));
  ASSERT_EQ(rows[1].kind, Kind::kCase) << rows[1].problem;
  EXPECT_EQ(valuesOf(rows[1].inputs), kWorkedCase);
  EXPECT_EQ(rows[1].columns, (std::vector<std::string>{"  two  blanks "}));
  ASSERT_EQ(rows[2].kind, Kind::kCase) << rows[2].problem;
  EXPECT_EQ(rows[2].columns, (std::vector<std::string>{"call back\nre: Smith, Jones"}));
}

TEST(CaseReader, ARecordTooLongIsBadAndAsTheFirstOneEndsTheReading) {
  const std::string start(RecordReader::kMaxRecord, 'x');
  CaseReader first;
  // The flag marks the record as cut, as the text itself is just at the limit. A cut first line
  // cannot be judged as a header or as data, so it is refused as a header.
  const CaseRow refused = first.read(RecordReader::Record{1, 1, start, true});
  EXPECT_EQ(refused.kind, Kind::kRefusedHeader);
  EXPECT_EQ(refused.problem, "longer than 4096 bytes; the first line may be a header: shorten it");
  CaseReader later;
  EXPECT_EQ(later.read(RecordReader::Record{1, 1, "# " + start, true}).kind, Kind::kBad)
      << "a comment says nothing of a header";
  // The overlong comment was bad but left the first line still to come, so this line is read as
  // that one. After it, an overlong record spoils only its own row.
  EXPECT_EQ(readLine(later, "600 20 10 400 10 0 2 1").kind, Kind::kCase);
  const CaseRow bad = later.read(RecordReader::Record{3, 3, start, true});
  EXPECT_EQ(bad.kind, Kind::kBad);
  EXPECT_EQ(bad.problem, "longer than 4096 bytes");
  EXPECT_EQ(later.read(RecordReader::Record{4, 90, start, true}).problem,
            "longer than 4096 bytes, over lines held in quotes: is a quote not closed?");
}

TEST(CaseReader, AColumnPassedThroughMustBeValidUtf8) {
  CaseReader reader;
  readLine(reader, "Ncust,Med,ChldSuppt,Cust,Med2,ChldSuppt2,Children,Number,Name");
  EXPECT_EQ(readLine(reader, "600,20,10,400,10,0,2,1,Ren\xC3\xA9").kind, Kind::kCase);
  const CaseRow bad = readLine(reader, "600,20,10,400,10,0,2,1,Ren\xE9");
  EXPECT_EQ(bad.kind, Kind::kBad);
  // The field is counted among all the fields of the record, so the first one passed through after
  // the eight inputs is field 9.
  EXPECT_EQ(bad.problem, "field 9 is not valid UTF-8");
  // These three bytes have the shape of a UTF-8 sequence but encode U+D800, so checking lead and
  // continuation bytes alone would let them pass.
  EXPECT_EQ(readLine(reader, "600,20,10,400,10,0,2,1,\xED\xA0\x80").kind, Kind::kBad)
      << "a surrogate is no character";
}

}  // namespace
}  // namespace quellmark::calculate
