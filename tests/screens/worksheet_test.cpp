/*
 * Plays scripted keys into the court worksheet form and checks what it leaves behind: the ten
 * strings, the page and the hardware cursor. A test queues its keys first and then runs the form,
 * which goes on until it waits for a key the script no longer has. The session then holds the last
 * page, and atWait(n) gives the page as it stood before key n took effect, so the wait numbers in
 * the checks are counts of the keys before them. The form's path is ten fields, an accept prompt,
 * then the caption, and Escape cuts it short.
 */
#include "screens/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "harness/golden/golden_screens.h"
#include "harness/session/session.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;
using harness::typed;
using harness::operator+;

// Foreground 3 on background 0, cyan on black. The cells the caption does not write keep attribute
// 7 in most tests, which shows where each written line ends.
constexpr unsigned char kCaption = 0x03;
constexpr CursorShape kEditing{4, 7};
constexpr CursorShape kRefused{0, 4};
constexpr CursorShape kNormal{6, 7};

std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// Also cuts a text longer than the width, so an expected row of more than 80 characters would lose
// its end unnoticed.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The ten strings in the order of the form: each with the width of its
// field, and the window row and column of the field's first cell.
struct WorksheetField {
  // The key for field() and the label in failure messages.
  const char* name;
  // Gives the whole array with its terminator, so a test can fill it and check its bounds as well
  // as read it.
  std::span<char> (*of)(m6::Worksheet& sheet);
  // Does not count the terminator: a field that was entered is stored as exactly this many
  // characters, padded with blanks.
  std::size_t width;
  int row, col;
};

// The order is the one Enter steps through. Tests rely on it when they count waits or skip the
// court with subspan(1).
const WorksheetField kFields[] = {
    {"court", [](m6::Worksheet& s) { return std::span<char>(s.court); }, 44, 4, 14},
    {"cause", [](m6::Worksheet& s) { return std::span<char>(s.cause); }, 38, 6, 20},
    {"county", [](m6::Worksheet& s) { return std::span<char>(s.county); }, 15, 8, 34},
    {"matter", [](m6::Worksheet& s) { return std::span<char>(s.matter); }, 40, 11, 18},
    {"pet", [](m6::Worksheet& s) { return std::span<char>(s.pet); }, 39, 13, 19},
    {"resp", [](m6::Worksheet& s) { return std::span<char>(s.resp); }, 39, 15, 19},
    {"chldrn", [](m6::Worksheet& s) { return std::span<char>(s.chldrn); }, 41, 17, 17},
    {"month", [](m6::Worksheet& s) { return std::span<char>(s.month); }, 8, 19, 10},
    {"day", [](m6::Worksheet& s) { return std::span<char>(s.day); }, 2, 19, 25},
    {"year", [](m6::Worksheet& s) { return std::span<char>(s.year); }, 4, 19, 35},
};

// The name must be in the table, since the result of the search is dereferenced as it is.
const WorksheetField& field(std::string_view name) {
  return *std::find_if(std::begin(kFields), std::end(kFields),
                       [&](const WorksheetField& f) { return f.name == name; });
}

// The editing cursor on a cell of a field: the window's interior starts at
// screen row 2, column 10.
HardwareCursor editing(std::string_view name, int cell = 0, CursorShape shape = kEditing) {
  // The first cell of the court, window row 4, column 14, is screen row 6, column 24; its cell 43
  // is column 67.
  return {field(name).row + 2, field(name).col + 10 + cell, shape};
}

// Reads up to the first NUL, so the array must hold one, and whatever stands behind it is not
// compared.
std::string text(m6::Worksheet& sheet, const WorksheetField& f) {
  return f.of(sheet).data();
}

// The worksheet entered as the main loop enters it, over the notice and
// title windows.
harness::Outcome runWorksheet(Session& session, m6::Worksheet& sheet) {
  // The lambda holds the sheet by reference, so the strings can be read after the run, even when
  // the script ends inside the form.
  return session.run([&sheet] {
    wn_init();
    WINDOWPTR w1 = wn_open(kPlainWindow, 1, 9, 60, 21, 112, 7);
    wn_puts(w1, 20, 23, " HIT ANY KEY");
    WINDOWPTR w2 = wn_open(kShadowedWindow, 3, 17, 46, 6, 30, 30);
    m6::courtWorksheet(w1, w2, sheet);
  });
}

// With strings left from an earlier run.
class WorksheetTest : public ::testing::Test {
 protected:
  WorksheetTest() {
    for (const WorksheetField& f : kFields) {
      const std::span<char> stale = f.of(sheet);
      // Leftovers that fill the array tell a string the form emptied from one it never touched.
      // The last byte stays NUL so that text() stops inside the array even then.
      std::memset(stale.data(), 'Q', stale.size() - 1);
      stale.back() = '\0';
    }
  }

  // Keys must be queued before this call; the run ends at the first wait without one.
  harness::Outcome run() { return runWorksheet(session, sheet); }

  void enter(int times) {
    for (int i = 0; i < times; ++i) keys().press(keys::kEnter);
  }
  ScriptedTerminal& keys() { return session.keys(); }
  // The page as it was at the program's n-th wait for a key, which takes
  // the n-th key of the script.
  const Frame& atWait(int n) { return session.keys().waits().at(static_cast<std::size_t>(n)); }

  Session session;
  m6::Worksheet sheet;
};

// The form over the backdrop as the golden of its first wait has it.
TEST_F(WorksheetTest, ExplodingWindowWithTheFormOverTheCyanBackdrop) {
  // With no keys the run stops at the first wait, so the session's own page is the empty form.
  run();
  EXPECT_EQ(keys().pauses(), 5) << "the 11 frames of a 21-row window, paused after every second";
  const harness::GoldenComparison golden = harness::compareWithKeptGolden(
      "worksheet-empty-form", session.pc().video, session.pc().cursor);
  EXPECT_TRUE(golden.same) << golden.differences;
}

TEST_F(WorksheetTest, EnterEverywhereLeavesBlanksOfEachWidth) {
  // Ten Enters for the fields and one for the prompt. They take waits 0 to 10, so the prompt is
  // wait 10 and the caption the page at the end.
  enter(11);
  run();
  const Frame& prompt = atWait(10);
  const harness::GoldenComparison golden =
      harness::compareWithKeptGolden("accept-prompt", prompt.video, prompt.cursor);
  EXPECT_TRUE(golden.same) << golden.differences;

  // A field passed with Enter alone is stored as blanks, not as an empty string.
  for (const WorksheetField& f : kFields) EXPECT_EQ(text(sheet, f), blanks(f.width)) << f.name;

  // The court starts at column 44 (16 + 21 + 7), so 36 of its 44 characters fit on this row and 8
  // run on to the next.
  EXPECT_EQ(session.text(0), "STATE OF INDIANA" + blanks(21) + "IN THE " + blanks(36));
  EXPECT_TRUE(session.attrRun(0, 0, 80, kCaption));
  EXPECT_TRUE(session.attrRun(1, 0, 8, kCaption)) << "the court line's tail";
  EXPECT_EQ(session.attr(1, 8), 7) << "cleared in the colours that stood before";
  // The cause number starts at column 49, which leaves room for 31 of its 38 characters; the other
  // 7 go to row 4.
  EXPECT_EQ(session.text(3, 39, 41), "CAUSE NO. " + blanks(31));
  EXPECT_TRUE(session.attrRun(4, 0, 7, kCaption)) << "the cause line's tail";
  EXPECT_EQ(session.attr(4, 7), 7);
  // The caption writes 32 cells here, columns 9 to 40. The 33rd character is a cleared blank, as
  // its attribute shows below.
  EXPECT_EQ(session.text(22, 9, 33),
            "CASE FILED ON: " + blanks(8) + " " + blanks(2) + ", " + blanks(4) + " ");
  EXPECT_TRUE(session.attrRun(22, 9, 32, kCaption));
  EXPECT_EQ(session.attr(22, 41), 7);
  EXPECT_EQ(session.text(16, 29, 23), "CHILD SUPPORT WORKSHEET");
}

TEST_F(WorksheetTest, EscapeInTheFirstFieldLeavesTheOthersEmpty) {
  // The only key of the script, yet the run ends on the caption: Escape skips the other fields and
  // the prompt.
  keys().press(keys::kEscape);
  run();
  // The field being edited is still stored at full width when Escape leaves it.
  EXPECT_EQ(std::string(sheet.court), blanks(44));
  for (const WorksheetField& f : std::span(kFields).subspan(1)) {
    EXPECT_EQ(text(sheet, f), "") << f.name;
  }
  EXPECT_EQ(session.text(2, 0, 11), "COUNTY OF  ");
  EXPECT_TRUE(session.attrRun(2, 0, 10, kCaption));
  EXPECT_EQ(session.attr(2, 10), 7) << "nothing after COUNTY OF";
  EXPECT_EQ(session.text(3, 39, 11), "CAUSE NO.  ");
  EXPECT_EQ(session.attr(3, 49), 7);
  EXPECT_EQ(session.text(4, 0, 7), blanks(7));
  EXPECT_EQ(session.attr(4, 0), 7) << "an empty cause number has no tail";
  EXPECT_EQ(session.text(7, 2, 6), "THE   ");
  // "THE " takes columns 2 to 5 and the empty string nothing; column 6 is the blank written after
  // it.
  EXPECT_EQ(session.attr(7, 6), kCaption);
  EXPECT_EQ(session.attr(7, 7), 7);
  EXPECT_TRUE(session.attrRun(12, 0, 80, 7)) << "an empty respondent writes nothing";
  EXPECT_EQ(session.text(22, 9, 19), "CASE FILED ON:  ,  ");
  // Even with an empty month, day and year the blank and the ", " between them are written, which
  // ends the line at column 26.
  EXPECT_EQ(session.attr(22, 26), kCaption);
  EXPECT_EQ(session.attr(22, 27), 7);
}

TEST_F(WorksheetTest, AFullCaseReadsBackFromTheCaption) {
  const std::string court = "MARION SUPERIOR COURT, CIVIL DIVISION 12";  // 40 characters
  const std::string cause = "49D12-9405-DR-01234 / 49D12-9406-DR";       // 35 characters
  // One text for each field in form order. None fills its field, so each needs its own Enter.
  for (const std::string& text :
       {court, cause, std::string("Marion"), std::string("DISSOLUTION OF MARRIAGE"),
        std::string("JANE_Q DOE"), std::string("JOHN DOE"), std::string("AMY DOE AND BEN DOE"),
        std::string("MAY"), std::string("5"), std::string("1994")}) {
    keys().type(text);
    enter(1);
  }
  // The eleventh Enter accepts the form at the prompt.
  enter(1);
  run();
  EXPECT_EQ(std::string(sheet.pet), padded("JANE Q DOE", 39)) << "a typed underscore is a blank";
  EXPECT_EQ(std::string(sheet.county), padded("Marion", 15)) << "stored as typed";
  EXPECT_EQ(std::string(sheet.day), "5 ");

  // All 25 rows. The court and the cause number break at column 80 in the middle of a word, and
  // the 35 blanks in row 4 reach from the cause's tail to column 39.
  const std::vector<std::pair<int, std::string>> rows = {
      {0, "STATE OF INDIANA" + blanks(21) + "IN THE MARION SUPERIOR COURT, CIVIL DIVISIO"},
      {1, "N 12"},
      {2, "COUNTY OF Marion"},
      {3, blanks(39) + "CAUSE NO. 49D12-9405-DR-01234 / 49D12-940"},
      {4, "6-DR" + blanks(35) + "CONTINUOUS TERM"},
      {5, ""},
      {6, "IN THE MATTER OF:"},
      {7, "  THE DISSOLUTION OF MARRIAGE"},
      {8, "  OF:   JANE Q DOE"},
      {9, "      Petitioner,"},
      {10, ""},
      {11, ""},
      {12, "  JOHN DOE"},
      {13, ""},
      {14, "      Respondent."},
      {15, ""},
      {16, blanks(29) + "CHILD SUPPORT WORKSHEET"},
      {17, ""},
      {18, "         CUSTODIAL PARENT:  JANE Q DOE"},
      {19, "         NONCUSTODIAL PARENT:  JOHN DOE"},
      {20, "         NAMES OF CHILD(REN):  AMY DOE AND BEN DOE"},
      {21, ""},
      {22, "         CASE FILED ON: MAY      5 , 1994"},
      {23, ""},
      {24, ""},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(session.text(row), padded(text, 80)) << row;
  // Each line is written with its trailing blanks in the caption colours.
  EXPECT_TRUE(session.attrRun(1, 0, 8, kCaption));
  // "COUNTY OF " and the 15 cells of the county, so the colours reach column 24.
  EXPECT_TRUE(session.attrRun(2, 0, 25, kCaption));
  EXPECT_EQ(session.attr(2, 25), 7);
  EXPECT_TRUE(session.attrRun(4, 0, 7, kCaption));
  // Four cells for "THE ", 40 for the string and one blank after it: columns 2 to 46.
  EXPECT_TRUE(session.attrRun(7, 2, 45, kCaption));
  EXPECT_EQ(session.attr(7, 47), 7);
  // A label of 22 cells and a string of 41: columns 9 to 71.
  EXPECT_TRUE(session.attrRun(20, 9, 63, kCaption));
  EXPECT_EQ(session.attr(20, 72), 7);
}

// Each key takes one wait, so wait 3 shows what A, B and Up did, and wait 8 what the keys up to
// Tab did.
TEST_F(WorksheetTest, UpAndShiftTabGoBackAndStayOnTheFirstField) {
  keys().type("AB");
  keys().press(keys::kUp);
  keys().type("X");
  keys().press(keys::kShiftTab);
  keys().press(keys::kEnter);  // on to the cause number
  keys().type("9");
  keys().press({keys::kTab, keys::kShiftTab, keys::kUp, keys::kEscape});
  run();
  EXPECT_EQ(atWait(3).cursor, editing("court")) << "Up on the first field";
  EXPECT_EQ(rowText(atWait(3).video, 6, 24, 3), "AB_");
  EXPECT_EQ(atWait(5).cursor, editing("court")) << "Shift-Tab on the first";
  // Up went to the first cell, and the X typed there replaced the A instead of pushing it along.
  EXPECT_EQ(rowText(atWait(5).video, 6, 24, 3), "XB_");
  EXPECT_EQ(atWait(6).cursor, editing("cause"));
  EXPECT_EQ(atWait(8).cursor, editing("county")) << "Tab to the county";
  EXPECT_EQ(atWait(9).cursor, editing("cause")) << "Shift-Tab from the county";
  EXPECT_EQ(atWait(10).cursor, editing("court")) << "Up from the cause number";
  EXPECT_EQ(std::string(sheet.court), padded("XB", 44));
  // Kept although Escape was pressed in another field.
  EXPECT_EQ(std::string(sheet.cause), padded("9", 38));
}

TEST_F(WorksheetTest, AnotherKeyAtThePromptEditsAgainWithBlanksAsUnderscores) {
  keys().type("A B");
  enter(1);
  keys().type("C  D");
  // From the cause number to the year, which brings the form to the prompt at wait 17.
  enter(9);
  keys().press(keys::kRight);  // at the prompt: a key without a character
  enter(1);
  // End goes to the last of the 38 cells, not behind the D, because the stored blanks count as
  // text. The E therefore lands at index 37.
  keys().press(keys::kEnd);
  keys().type("E");
  enter(10);
  run();
  // The first wait after the key at the prompt: the form is back on its first field with the
  // strings kept.
  const Frame& again = atWait(18);
  EXPECT_EQ(rowText(again.video, 24, 0, 46), std::string(46, '\xB0')) << "the prompt is closed";
  EXPECT_EQ(rowText(again.video, 6, 24, 44), "A_B" + std::string(41, '_'));
  EXPECT_EQ(again.cursor, editing("court"));
  // Without a drawing pass, a field is shown afresh only when it is entered.
  EXPECT_EQ(rowText(again.video, 8, 30, 38), "C  D" + std::string(34, '_'));
  EXPECT_EQ(rowText(atWait(19).video, 8, 30, 38), "C__D" + std::string(34, '_'));
  EXPECT_EQ(std::string(sheet.court), padded("A B", 44));
  EXPECT_EQ(std::string(sheet.cause), padded("C  D", 37) + "E");
  EXPECT_EQ(session.text(0, 44, 3), "A B");
}

TEST_F(WorksheetTest, EscapeAtThePromptShowsTheCaption) {
  keys().type("KNOX");
  enter(10);
  keys().press(keys::kEscape);
  run();
  EXPECT_EQ(session.text(0, 44, 4), "KNOX");
  EXPECT_EQ(session.text(16, 29, 23), "CHILD SUPPORT WORKSHEET");
}

TEST_F(WorksheetTest, The45thCharacterOfTheCourtIsRefused) {
  const std::string court(44, 'C');
  keys().type(court);
  // The three keys arrive together at wait 44. The refused X drops the two behind it, so Z takes
  // wait 45; had Enter survived, the cursor would have moved to the cause number.
  keys().typeAhead({*keys::keyForCharacter('X'), *keys::keyForCharacter('Y'), keys::kEnter});
  keys().type("Z");
  keys().press(keys::kLeft);
  keys().press(keys::kEscape);
  run();
  EXPECT_EQ(keys().beeps(), 2) << "X and Z; Y and Enter were typed ahead and dropped";
  // The last cell and the end position show the cursor on the last cell.
  EXPECT_EQ(atWait(43).cursor, editing("court", 43));
  EXPECT_EQ(atWait(44).cursor, editing("court", 43)) << "the end position";
  EXPECT_EQ(atWait(45).cursor, editing("court", 43, kRefused));
  EXPECT_EQ(atWait(46).cursor, editing("court", 43, kRefused));
  // The cell is the same as at the end position, so only the shape shows that Left was accepted.
  EXPECT_EQ(atWait(47).cursor, editing("court", 43)) << "Left onto the last cell";
  EXPECT_EQ(std::string(sheet.court), court);
}

struct EditCase {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::vector<KeyCode> keys;
  // The expected text without its padding.
  std::string court;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

class CourtFieldEditing : public WorksheetTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(CourtFieldEditing, StoresWhatTheKeysLeft) {
  for (KeyCode key : GetParam().keys) keys().press(key);
  // Stores the court and leaves the form, so the cases need no keys for the other nine fields.
  keys().press(keys::kEscape);
  run();
  EXPECT_EQ(std::string(sheet.court), padded(GetParam().court, 44));
}

INSTANTIATE_TEST_SUITE_P(
    MiddleOfAWord, CourtFieldEditing,
    ::testing::Values(
        EditCase{"BackspaceLeavesAGap",
                 typed("SMITH") + std::vector<KeyCode>{keys::kLeft, keys::kLeft, keys::kBackspace},
                 "SM TH"},
        EditCase{"DelClosesUp",
                 typed("SMIITH JR") +
                     std::vector<KeyCode>{keys::kHome, keys::kRight, keys::kRight, keys::kDelete},
                 "SMITH JR"},
        EditCase{"InsOpensABlank",
                 typed("SMTH") + std::vector<KeyCode>{keys::kLeft, keys::kLeft, keys::kInsert} +
                     typed("I"),
                 "SMITH"},
        EditCase{"UnderscoreIsABlank", typed("NEW_CASTLE"), "NEW CASTLE"},
        EditCase{"LowercaseKept", typed("Circuit"), "Circuit"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WorksheetTest, CursorShapesFromFieldToPromptToCaption) {
  keys().type("A");
  // These Enters take waits 1 to 10, from the court to the year; the next one answers the prompt
  // at wait 11.
  enter(10);
  enter(1);
  run();
  EXPECT_EQ(atWait(0).cursor, editing("court"));
  EXPECT_EQ(atWait(1).cursor, editing("court", 1));
  EXPECT_EQ(atWait(2).cursor, editing("cause"));
  EXPECT_EQ(atWait(10).cursor, editing("year"));
  // Back where it was before the field: parked off the page by the window.
  EXPECT_EQ(atWait(11).cursor, (HardwareCursor{kScreenRows, kScreenCols, kNormal}));
  EXPECT_EQ(atWait(12).cursor.shape, kNormal) << "the caption";
}

TEST_F(WorksheetTest, HelpKeyShowsNothing) {
  keys().press(keys::kF1);
  run();
  // The page and the cursor after F1 must equal those before it, so even a changed colour would
  // fail.
  EXPECT_EQ(atWait(1).video, atWait(0).video);
  EXPECT_EQ(atWait(1).cursor, atWait(0).cursor);
}

// Whatever is typed, each string ends within its array, empty or as long as
// its field.
TEST(WorksheetStrings, RandomKeysNeverOverrunAString) {
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random(1994);
  const std::vector<KeyCode> pool = {keys::kEnter,    keys::kTab,    keys::kShiftTab, keys::kUp,
                                     keys::kDown,     keys::kLeft,   keys::kRight,    keys::kHome,
                                     keys::kEnd,      keys::kDelete, keys::kInsert,   keys::kF1,
                                     keys::kBackspace};
  for (int round = 0; round < 40; ++round) {
    Session session;
    m6::Worksheet sheet;
    // Unlike the fixture this leaves no NUL at all, so a string the form fails to end is found
    // below.
    std::memset(&sheet, 'Q', sizeof sheet);
    for (int press = 0; press < 400; ++press) {
      // Of ten keys about one is an arbitrary code, two are editing keys and seven are characters,
      // so that fields fill up and their ends are reached.
      const int pick = std::uniform_int_distribution<int>(0, 9)(random);
      if (pick == 0) {
        session.keys().press(static_cast<KeyCode>(random()));
      } else if (pick <= 2) {
        session.keys().press(pool[random() % pool.size()]);
      } else {
        // The low byte runs from 32 to 126, the printable ASCII characters; the high byte is the
        // same for all of them.
        session.keys().press(static_cast<KeyCode>(0x1E00 | (32 + random() % 95)));
      }
    }
    // The outcome is not looked at: the keys may finish the form early or run out inside it, and
    // the strings must hold either way.
    runWorksheet(session, sheet);
    for (const WorksheetField& f : kFields) {
      const std::span<char> string = f.of(sheet);
      // Searches only within the array. Without a NUL the length equals the array's size and the
      // next check fails, where strlen would read on.
      const auto length =
          static_cast<std::size_t>(std::ranges::find(string, '\0') - string.begin());
      EXPECT_LT(length, string.size()) << f.name;
      EXPECT_TRUE(length == 0 || length == f.width) << f.name << " " << length;
    }
  }
}

TEST(WorksheetInTheMainLoop, ChoiceTwoShowsTheCaptionThenTheNextPass) {
  Session session;
  ScriptedTerminal& keys = session.keys();
  // One key for the opening screen, then Down and Enter for the second choice of the menu.
  keys.press({'x', keys::kDown, keys::kEnter});
  // Past the court and the cause number to the county.
  keys.press({keys::kEnter, keys::kEnter});
  keys.type("Marion");
  keys.press(keys::kEscape);
  keys.press('x');  // leaves the caption
  keys.press({'x', keys::kDown, keys::kEnter, keys::kEscape});
  // The checks below take the last wait as the second caption, so the test stops here if the
  // program has ended.
  ASSERT_TRUE(session.runProgram().waiting());

  const auto& waits = keys.waits();
  const auto isCaption = [](const Frame& frame) {
    return rowText(frame.video, 0, 0, 16) == "STATE OF INDIANA";
  };
  const auto first = std::find_if(waits.begin(), waits.end(), isCaption);
  ASSERT_NE(first, waits.end());
  EXPECT_EQ(rowText(first->video, 2, 0, 25), "COUNTY OF Marion         ");
  // Row 2, column 25: the first cell behind the 15 of the county.
  EXPECT_EQ(first->video[2 * 80 + 25].attr, 7);
  // A key, and the next pass draws the opening screen and waits again.
  ASSERT_NE(first + 1, waits.end());
  EXPECT_EQ(rowText(first[1].video, 22, 33, 12), " HIT ANY KEY");
  EXPECT_EQ(rowText(first[1].video, 0), std::string(80, '\xB0'));

  // The second worksheet empties the strings again, and its clear uses the
  // colours the first caption left.
  EXPECT_TRUE(isCaption(waits.back()));
  EXPECT_EQ(session.text(2, 0, 25), "COUNTY OF " + blanks(15));
  // The county is empty, so the caption did not write this cell; on a fresh page it would have
  // attribute 7.
  EXPECT_EQ(session.attr(2, 10), kCaption);
  EXPECT_EQ(session.attr(24, 79), kCaption);
}

}  // namespace
}  // namespace quellmark
