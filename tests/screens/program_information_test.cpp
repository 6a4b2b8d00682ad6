#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "bios_keys.h"
#include "info_menu.h"
#include "main_menu.h"
#include "session.h"
#include "window.h"

namespace quellmark {
namespace {

using harness::Session;

constexpr KeyCode kAnyKey = 0x2D78;  // x
constexpr KeyCode kOne = 0x0231;
constexpr KeyCode kTwo = 0x0332;
constexpr KeyCode kThree = 0x0433;
constexpr KeyCode kFour = 0x0534;

constexpr unsigned char kMenuInterior = 48;  // black on cyan
constexpr unsigned char kMenuHighlight = 3;  // cyan on black
constexpr unsigned char kLightCyanOnBlack = 11;
constexpr unsigned char kYellowOnBlack = 14;
// Screen rows of the four choices; their texts start at screen column 25.
constexpr int kChoiceRows[] = {10, 12, 14, 16};

std::string shades(int count) {
  return std::string(static_cast<std::size_t>(count), '\xB0');
}

class FreshProgram : public ::testing::Test {
 protected:
  // The opening key, then choice 3 of the main menu.
  void openInfoMenu() { session.keys().press({kAnyKey, kThree, keys::kEnter}); }

  Session session;
};

using InfoMenu = FreshProgram;

TEST_F(InfoMenu, ShadowedMenuOverTheBackdrop) {
  openInfoMenu();
  ASSERT_TRUE(session.runProgram().waiting());

  // The notice and title windows are gone: the backdrop shows around the menu.
  for (int row : {0, 1, 2, 23, 24}) {
    EXPECT_EQ(session.text(row), shades(80)) << row;
    EXPECT_TRUE(session.attrRun(row, 0, 80, 7)) << row;
  }
  EXPECT_EQ(session.text(12, 0, 14), shades(14));
  EXPECT_EQ(session.text(12, 69, 11), shades(11));

  // Frame at rows 3 to 21, columns 14 to 66, in light grey on black.
  EXPECT_EQ(session.text(3, 14, 53), "\xC9" + std::string(51, '\xCD') + "\xBB");
  EXPECT_EQ(session.text(21, 14, 53), "\xC8" + std::string(51, '\xCD') + "\xBC");
  EXPECT_TRUE(session.attrRun(3, 14, 53, 7));
  EXPECT_TRUE(session.attrRun(21, 14, 53, 7));
  for (int row = 4; row <= 20; ++row) {
    EXPECT_EQ(session.text(row, 14, 1), "\xBA") << row;
    EXPECT_EQ(session.text(row, 66, 1), "\xBA") << row;
    EXPECT_EQ(session.attr(row, 14), 7) << row;
    EXPECT_EQ(session.attr(row, 66), 7) << row;
  }

  // Interior rows 4 to 20, columns 15 to 65; texts at interior (r, c).
  const std::string blank(51, ' ');
  auto interiorRow = [&](int col, const std::string& text) {
    std::string row = blank;
    row.replace(static_cast<std::size_t>(col), text.size(), text);
    return row;
  };
  EXPECT_EQ(session.text(4, 15, 51), blank);
  EXPECT_EQ(session.text(5, 15, 51), interiorRow(14, "  PROGRAM HELP SCREENS"));
  EXPECT_EQ(session.text(7, 15, 51),
            interiorRow(4, " (Use Arrow Keys or Type Number and <RETURN>)"));
  EXPECT_EQ(session.text(10, 15, 51), interiorRow(10, "1 General Operation Information "));
  EXPECT_EQ(session.text(12, 15, 51), interiorRow(10, "2 Quick Calculation Screen      "));
  EXPECT_EQ(session.text(14, 15, 51), interiorRow(10, "3 Create a Worksheet for Court  "));
  EXPECT_EQ(session.text(16, 15, 51), interiorRow(10, "4 Exit to Main Menu             "));
  EXPECT_EQ(session.text(18, 15, 51), interiorRow(11, "Press: <ESC> to Quit to DOS     "));
  EXPECT_EQ(session.text(20, 15, 51), blank);
  for (int row = 4; row <= 20; ++row) {
    if (row == kChoiceRows[0]) continue;
    EXPECT_TRUE(session.attrRun(row, 15, 51, kMenuInterior)) << row;
  }
  // The first choice is highlighted across its text only.
  EXPECT_TRUE(session.attrRun(10, 25, 32, kMenuHighlight));
  EXPECT_TRUE(session.attrRun(10, 15, 10, kMenuInterior));
  EXPECT_TRUE(session.attrRun(10, 57, 9, kMenuInterior));

  // Shadow: columns 67 and 68 from row 4 to 22, and row 22 from column 16 to 66.
  for (int row = 4; row <= 22; ++row) {
    for (int col : {67, 68}) EXPECT_EQ(session.pc().at(row, col), (Cell{' ', 0})) << row;
  }
  for (int col = 16; col <= 66; ++col) EXPECT_EQ(session.pc().at(22, col), (Cell{' ', 0})) << col;
  EXPECT_EQ(session.pc().at(3, 67), (Cell{0xB0, 7}));
  EXPECT_EQ(session.pc().at(22, 15), (Cell{0xB0, 7}));
  EXPECT_EQ(session.pc().at(23, 68), (Cell{0xB0, 7}));
  EXPECT_EQ(session.pc().at(4, 69), (Cell{0xB0, 7}));
}

struct NavigationCase {
  const char* name;
  std::vector<KeyCode> keys;
  int highlighted;  // 0 to 3: which choice
};

void PrintTo(const NavigationCase& c, std::ostream* out) {
  *out << c.name;
}

class InfoMenuNavigation : public FreshProgram,
                           public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(InfoMenuNavigation, MovesTheHighlightOnly) {
  openInfoMenu();
  for (KeyCode key : GetParam().keys) session.keys().press(key);
  ASSERT_TRUE(session.runProgram().waiting()) << "no key chooses: the menu still waits";
  for (int choice = 0; choice < 4; ++choice) {
    const unsigned char expected =
        choice == GetParam().highlighted ? kMenuHighlight : kMenuInterior;
    EXPECT_TRUE(session.attrRun(kChoiceRows[choice], 25, 32, expected)) << "choice " << choice;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InfoMenuNavigation,
    ::testing::Values(
        NavigationCase{"Nothing", {}, 0}, NavigationCase{"DigitFour", {kFour}, 3},
        NavigationCase{"DigitTwoAfterDown", {keys::kDown, kTwo}, 1},
        NavigationCase{"UpWrapsToLast", {keys::kUp}, 3},
        NavigationCase{"DownWrapsToFirst", {keys::kDown, keys::kDown, keys::kDown, keys::kDown}, 0},
        NavigationCase{"DigitFiveIgnored", {kThree, 0x0635}, 2},
        NavigationCase{"LetterIgnored", {kAnyKey}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// One line of a help screen as it must stand on the screen.
struct ExpectedLine {
  int column;  // console position, counted from 1
  int row;
  unsigned char attr;
  const char* text;
};

constexpr ExpectedLine kGeneralInformation[] = {
    {30, 7, kYellowOnBlack, "GENERAL INFORMATION"},
    {7, 9, kLightCyanOnBlack, "The \"Quellmark\" Version 3.20 is"},
    {1, 10, kLightCyanOnBlack,
     "a simple to use program for calculating child support orders under the"},
    {1, 11, kLightCyanOnBlack,
     "Indiana Guidelines.  There are three parts to this program.  The first"},
    {1, 12, kLightCyanOnBlack,
     "option presented by the menu is the QUICK CALCULATION SCREEN.  The second"},
    {1, 13, kLightCyanOnBlack,
     "is the CREATE A WORKSHEET FOR COURT, and the third is this general"},
    {1, 14, kLightCyanOnBlack,
     "help program.  All of the direction you need to run the program will be"},
    {1, 15, kLightCyanOnBlack,
     "displayed on the screen.  It is very important to remember that once you"},
    {1, 16, kLightCyanOnBlack,
     "enter a worksheet, you MUST enter numbers wherever a number is required."},
    {29, 23, kYellowOnBlack, "HIT A KEY TO CONTINUE"},
    {22, 24, kYellowOnBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

constexpr ExpectedLine kQuickCalculation[] = {
    {28, 2, kYellowOnBlack, "QUICK CALCULATION SCREEN"},
    {7, 4, kLightCyanOnBlack,
     "This option is probably what you will use most often.  It summarizes"},
    {1, 5, kLightCyanOnBlack,
     "on a single screen (or two screens if combined income is in excess of $2,000)"},
    {1, 6, kLightCyanOnBlack,
     "the basic information needed to determine a support amount under the Indiana"},
    {1, 7, kLightCyanOnBlack,
     "Guidelines.  In order to fit on a single screen, it was necessary to generalize"},
    {1, 8, kLightCyanOnBlack,
     "the items that are considered as deductions from gross income for support"},
    {1, 9, kLightCyanOnBlack,
     "purposes.   This option can be most helpful if you are negotiating and need"},
    {1, 10, kLightCyanOnBlack, "to see the entire picture quickly without printing a worksheet."},
    {7, 12, kLightCyanOnBlack,
     "As with the other options, the information can be printed by using"},
    {1, 13, kLightCyanOnBlack,
     "the DOS <shift><print screen> command.  If the combined gross income does"},
    {1, 14, kLightCyanOnBlack,
     "not exceed $2,000, the information will fit on half of an 8 1/2 by 11 inch"},
    {1, 15, kLightCyanOnBlack,
     "piece of paper.  If the combined gross income exceeds $2,000, an entire"},
    {1, 16, kLightCyanOnBlack,
     "8 1/2 by 11 inch paper is needed.  See CREATE A WORKSHEET FOR COURT for more"},
    {1, 17, kLightCyanOnBlack, "information about printing worksheets for use in Court."},
    {7, 19, kLightCyanOnBlack,
     "When the worksheet has been completed, if you touch a key, an exit"},
    {1, 20, kLightCyanOnBlack,
     "window will open.  If you type the \"n\" key, the program will end.  Any"},
    {1, 21, kLightCyanOnBlack, "other key will return you to the opening screen."},
    {29, 23, kYellowOnBlack, "HIT ANY KEY TO CONTINUE"},
    {22, 24, kYellowOnBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

constexpr ExpectedLine kCourtWorksheet[] = {
    {27, 4, kYellowOnBlack, "CREATE A WORKSHEET FOR COURT"},
    {7, 6, kLightCyanOnBlack, "This option allows the user to create a caption and other infor- "},
    {1, 7, kLightCyanOnBlack,
     "mation needed for court.  It includes the names of both custodial and   "},
    {1, 8, kLightCyanOnBlack,
     "non-custodial parents, the full name of the child, and the date the case was "},
    {1, 9, kLightCyanOnBlack,
     "filed.  This information can be printed by using the DOS <shift><print "},
    {1, 10, kLightCyanOnBlack,
     "screen> command.  Once it has been printed, follow the screens till you get"},
    {1, 11, kLightCyanOnBlack,
     "to the QUICK CALCULATION SCREEN to complete the information needed for the "},
    {1, 12, kLightCyanOnBlack,
     "worksheet.  Most of it is self explanatory... except the following:"},
    {1, 14, kLightCyanOnBlack, "COMPLETE NAME OF COURT: "},
    {3, 15, kLightCyanOnBlack,
     "Here, you must set out everything, including county if it is in the title "},
    {3, 16, kLightCyanOnBlack,
     "of the Court or the caption will not be right.  (ex. LAPORTE SUPERIOR COURT"},
    {3, 17, kLightCyanOnBlack, "NO. 2)"},
    {1, 18, kLightCyanOnBlack, "TYPE OF CASE: "},
    {3, 19, kLightCyanOnBlack,
     "Use the same caption you would if filing an action.  (ex. MARRIAGE OF [omit"},
    {3, 20, kLightCyanOnBlack,
     "name since it will appear on next line], or PATERNITY OF JOHN QUINCY DOE [do"},
    {3, 21, kLightCyanOnBlack, "not omit child's name since it will not appear on next line]."},
    {29, 23, kYellowOnBlack, "HIT ANY KEY TO CONTINUE"},
    {22, 24, kYellowOnBlack, "TO RETURN TO PROGRAM INFORMATION MENU"},
};

// Checks the whole page: the lines in their colours, every other cell a blank
// in the colours that the help screen's clrscr used.
void expectHelpPage(const Session& session, std::span<const ExpectedLine> lines,
                    unsigned char clearedIn) {
  std::vector<std::string> texts(kScreenRows, std::string(kScreenCols, ' '));
  std::vector<std::vector<int>> attrs(kScreenRows, std::vector<int>(kScreenCols, clearedIn));
  for (const ExpectedLine& line : lines) {
    const std::string text = line.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto row = static_cast<std::size_t>(line.row - 1);
      const auto col = static_cast<std::size_t>(line.column - 1) + i;
      texts[row][col] = text[i];
      attrs[row][col] = line.attr;
    }
  }
  for (int row = 0; row < kScreenRows; ++row) {
    std::vector<int> actual;
    for (int col = 0; col < kScreenCols; ++col) actual.push_back(session.attr(row, col));
    EXPECT_EQ(session.text(row), texts[static_cast<std::size_t>(row)]) << "row " << row + 1;
    EXPECT_EQ(actual, attrs[static_cast<std::size_t>(row)]) << "row " << row + 1;
  }
}

struct HelpCase {
  const char* name;
  KeyCode choice;
  std::span<const ExpectedLine> lines;
};

constexpr HelpCase kHelpCases[] = {
    {"GeneralInformation", kOne, kGeneralInformation},
    {"QuickCalculation", kTwo, kQuickCalculation},
    {"CourtWorksheet", kThree, kCourtWorksheet},
};

void PrintTo(const HelpCase& c, std::ostream* out) {
  *out << c.name;
}

class HelpScreens : public FreshProgram, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpScreens, TextsPositionsAndColours) {
  openInfoMenu();
  session.keys().press({GetParam().choice, keys::kEnter});
  ASSERT_TRUE(session.runProgram().waiting()) << "the help screen waits for a key";
  // Nothing has set colours before: the screen clears in the start-up colours.
  expectHelpPage(session, GetParam().lines, 7);
}

TEST_P(HelpScreens, AKeyBringsBackTheMenuOnItsFirstChoice) {
  openInfoMenu();
  session.keys().press({GetParam().choice, keys::kEnter, kAnyKey});
  ASSERT_TRUE(session.runProgram().waiting());
  const auto& frames = session.keys().frames();
  // Frames: opening, main menu twice, help menu twice, help screen, help menu.
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(frames[6].video, frames[3].video) << "the help menu as it first came up";
  EXPECT_TRUE(session.attrRun(kChoiceRows[0], 25, 32, kMenuHighlight));
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpScreens, ::testing::ValuesIn(kHelpCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InfoMenu, AHelpScreenLeavesItsFooterColoursCurrent) {
  openInfoMenu();
  session.keys().press({kOne, keys::kEnter, kAnyKey, kTwo, keys::kEnter});
  ASSERT_TRUE(session.runProgram().waiting());
  // The first screen's footer set yellow on black; the second clears in it.
  expectHelpPage(session, kQuickCalculation, kYellowOnBlack);
}

TEST_F(InfoMenu, ChoiceFourStartsTheNextPassOfTheMainLoop) {
  openInfoMenu();
  session.keys().press({kFour, keys::kEnter, kAnyKey});
  ASSERT_TRUE(session.runProgram().waiting());
  const auto& frames = session.keys().frames();
  // Frames: opening, main menu twice, help menu twice, opening, main menu.
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(frames[5].video, frames[0].video) << "the whole opening screen again";
  EXPECT_EQ(frames[5].cursor, frames[0].cursor);
  EXPECT_EQ(frames[6].video, frames[1].video) << "the main menu on its first choice";
}

TEST_F(InfoMenu, TheWindowLayerKeepsTheScreenSavedAtTheFirstPass) {
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    session.pc().video[static_cast<std::size_t>(i)] = {static_cast<unsigned char>('a' + i % 26),
                                                       static_cast<unsigned char>(i % 128)};
  }
  const VideoPage before = session.pc().video;
  openInfoMenu();
  session.keys().press({kFour, keys::kEnter});
  ASSERT_TRUE(session.runProgram().waiting()) << "at the opening screen of the next pass";
  EXPECT_EQ(wn_exit(), 1) << "the layer still runs";
  EXPECT_EQ(session.pc().video, before);
}

struct LeavingCase {
  const char* name;
  std::vector<KeyCode> keys;  // after the help menu has come up
  unsigned char clearedIn;    // the colours current at the end
};

void PrintTo(const LeavingCase& c, std::ostream* out) {
  *out << c.name;
}

class LeavingTheProgram : public FreshProgram, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheProgram, EndsWithStatusZeroAndAClearedScreen) {
  openInfoMenu();
  for (KeyCode key : GetParam().keys) session.keys().press(key);
  const auto outcome = session.runProgram();
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(session.keys().scriptDone());
  for (int row = 0; row < kScreenRows; ++row) {
    EXPECT_EQ(session.text(row), std::string(80, ' ')) << row;
    EXPECT_TRUE(session.attrRun(row, 0, 80, GetParam().clearedIn)) << row;
  }
  EXPECT_EQ(session.pc().cursor.row, 0);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LeavingTheProgram,
    ::testing::Values(
        LeavingCase{"EscapeAtTheHelpMenu", {keys::kEscape}, 7},
        LeavingCase{"EscapeAfterAHelpScreen",
                    {kThree, keys::kEnter, kAnyKey, keys::kEscape},
                    kYellowOnBlack},
        LeavingCase{
            "EscapeAtTheMainMenuAfterChoiceFour", {kFour, keys::kEnter, kAnyKey, keys::kEscape}, 7},
        LeavingCase{"EscapeAtTheMainMenuAfterAHelpScreen",
                    {kTwo, keys::kEnter, kAnyKey, kFour, keys::kEnter, kAnyKey, keys::kEscape},
                    kYellowOnBlack}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace quellmark
