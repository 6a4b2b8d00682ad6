/*
 * Drives the whole program by scripted keys from its opening screen into the information menu and
 * checks what the screen holds at a later wait. A test queues its keys first, then calls
 * runProgram, which comes back either waiting for a key the script no longer has or with an exit
 * status; text, colours, cursor and recorded waits are read after that. Colours matter as much as
 * text here, because those a help screen leaves current carry over into later screens and into the
 * final clearing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "harness/golden/golden_screens.h"
#include "harness/session/session.h"
#include "screens/info_menu.h"
#include "terminal/interface/bios_keys.h"
#include "window/window.h"

namespace quellmark {
namespace {

using harness::Session;

// A key code carries the BIOS scan code in its high byte and the character in its low byte: 0x2D78
// is scan code 0x2D with 0x78, the letter x.
constexpr KeyCode kAnyKey = 0x2D78;  // x
constexpr KeyCode kOne = 0x0231;
constexpr KeyCode kTwo = 0x0332;
constexpr KeyCode kThree = 0x0433;
constexpr KeyCode kFour = 0x0534;

// An attribute byte is background times 16 plus foreground, so black on cyan is 3 * 16 + 0 = 48;
// the highlight swaps the two and gives 3.
constexpr unsigned char kMenuInterior = 48;  // black on cyan
constexpr unsigned char kMenuHighlight = 3;  // cyan on black
constexpr unsigned char kYellowOnBlack = 14;
// Screen rows of the four choices; their texts start at screen column 25.
constexpr int kChoiceRows[] = {10, 12, 14, 16};

// Each test gets a session with its own key script. openInfoMenu only queues keys, so it must come
// before the test's other keys and before runProgram.
class FreshProgram : public ::testing::Test {
 protected:
  // The opening key, then choice 3 of the main menu.
  void openInfoMenu() { session.keys().press({kAnyKey, kThree, keys::kEnter}); }

  Session session;
};

using InfoMenu = FreshProgram;

struct NavigationCase {
  const char* name;
  std::vector<KeyCode> keys;
  int highlighted;  // 0 to 3: which choice
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failures instead
// of raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* out) {
  *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class InfoMenuNavigation : public FreshProgram,
                           public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(InfoMenuNavigation, MovesTheHighlightOnly) {
  openInfoMenu();
  for (KeyCode key : GetParam().keys) session.keys().press(key);
  ASSERT_TRUE(session.runProgram().waiting()) << "no key chooses: the menu still waits";
  // All four rows are checked, so a highlight left behind on the old choice fails just as a
  // missing one does.
  for (int choice = 0; choice < 4; ++choice) {
    const unsigned char expected =
        choice == GetParam().highlighted ? kMenuHighlight : kMenuInterior;
    EXPECT_TRUE(session.attrRun(kChoiceRows[choice], 25, 32, expected)) << "choice " << choice;
  }
}

// Choices count from 0: four Downs go 1, 2, 3 and back to 0. DigitFiveIgnored moves to choice 2
// first, so that a jump to either end would show.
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

// The screens themselves are golden screens (tests/screens/golden).
struct HelpCase {
  const char* name;
  KeyCode choice;
};

constexpr HelpCase kHelpCases[] = {
    {"GeneralInformation", kOne},
    {"QuickCalculation", kTwo},
    {"CourtWorksheet", kThree},
};

void PrintTo(const HelpCase& c, std::ostream* out) {
  *out << c.name;
}

class HelpScreens : public FreshProgram, public ::testing::WithParamInterface<HelpCase> {};

// The help item differs from case to case, yet the menu must come back on choice 0 and not on the
// one just used.
TEST_P(HelpScreens, AKeyBringsBackTheMenuOnItsFirstChoice) {
  openInfoMenu();
  session.keys().press({GetParam().choice, keys::kEnter, kAnyKey});
  ASSERT_TRUE(session.runProgram().waiting());
  // The help menu as it first came up.
  const harness::GoldenComparison golden =
      harness::compareWithKeptGolden(harness::goldenScreen("information-menu"), session);
  EXPECT_TRUE(golden.same) << golden.differences;
  EXPECT_TRUE(session.attrRun(kChoiceRows[0], 25, 32, kMenuHighlight));
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpScreens, ::testing::ValuesIn(kHelpCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InfoMenu, AHelpScreenLeavesItsFooterColoursCurrent) {
  openInfoMenu();
  session.keys().press({kOne, keys::kEnter, kAnyKey, kTwo, keys::kEnter});
  ASSERT_TRUE(session.runProgram().waiting());
  // The first screen's footer set yellow on black; the second clears in it:
  // its golden, with the blanks of the start-up colours in yellow on black.
  harness::GoldenPage expected = harness::keptGolden("help-quick-calculation");
  for (Cell& cell : expected.video) {
    // Cells with colours of their own are left alone and must still match the golden.
    if (cell.attr == 7) cell.attr = kYellowOnBlack;
  }
  // The title is taken from the golden itself, so only the page and the cursor can differ.
  const harness::GoldenComparison golden = harness::compareWithGolden(
      expected, {expected.title, session.pc().video, session.pc().cursor});
  EXPECT_TRUE(golden.same) << golden.differences;
}

TEST_F(InfoMenu, ChoiceFourStartsTheNextPassOfTheMainLoop) {
  openInfoMenu();
  session.keys().press({kFour, keys::kEnter});
  // The number of keys queued so far is the index of the wait that takes the next one: 3 + 2 keys
  // use waits 0 to 4, so wait 5 is the opening screen.
  const std::size_t nextPass = session.keys().scripted();
  session.keys().press(kAnyKey);
  ASSERT_TRUE(session.runProgram().waiting());
  // The whole opening screen again, then the main menu on its first choice.
  const Frame& opening = session.keys().waits().at(nextPass);
  const harness::GoldenComparison again =
      harness::compareWithKeptGolden("opening", opening.video, opening.cursor);
  EXPECT_TRUE(again.same) << again.differences;
  const harness::GoldenComparison menu =
      harness::compareWithKeptGolden(harness::goldenScreen("main-menu"), session);
  EXPECT_TRUE(menu.same) << menu.differences;
}

TEST_F(InfoMenu, TheWindowLayerKeepsTheScreenSavedAtTheFirstPass) {
  // The pattern must be in place before the run, since the layer saves what it finds; neighbouring
  // cells differ, so a blank or shifted restore cannot match.
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    session.pc().video[static_cast<std::size_t>(i)] = {static_cast<unsigned char>('a' + i % 26),
                                                       static_cast<unsigned char>(i % 128)};
  }
  const VideoPage before = session.pc().video;
  openInfoMenu();
  session.keys().press({kFour, keys::kEnter});
  ASSERT_TRUE(session.runProgram().waiting()) << "at the opening screen of the next pass";
  // This has to come before the comparison below: ending the layer puts back the saved screen. A
  // second save on the next pass would have replaced the pattern.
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
  // Leaving too early would strand keys in the script, so an empty script shows that the last
  // Escape ended the run.
  EXPECT_TRUE(session.keys().scriptDone());
  for (int row = 0; row < kScreenRows; ++row) {
    EXPECT_EQ(session.text(row), std::string(80, ' ')) << row;
    EXPECT_TRUE(session.attrRun(row, 0, 80, GetParam().clearedIn)) << row;
  }
  EXPECT_EQ(session.pc().cursor.row, 0);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

// The paths pair up: Escape at either menu is tried with and without an earlier help screen, and
// only the help screen turns the final 7 into yellow on black.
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
