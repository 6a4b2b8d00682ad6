/*
 * Plays prepared keys to the main menu and the exit dialog and checks the screen, the cursor and
 * the exit status that result. Each test queues its keys in a Session first, then runs either the
 * whole program or the dialog alone, and only then reads the page. The first key goes to a wait
 * that comes before the choice or answer under test. A run that uses up its keys without ending is
 * reported as waiting, which is how the tests tell an open menu from a finished program.
 */
#include <gtest/gtest.h>

#include "app/exit_dialog.h"
#include "harness/session/session.h"
#include "terminal/interface/bios_keys.h"
#include "window/window.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;

constexpr unsigned char kMenuItem = 14;
constexpr unsigned char kMenuHighlight = 104;
// Screen rows of the three choices of the main menu.
constexpr int kChoiceRows[] = {10, 12, 14};

// The keys follow the one that answers the opening. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct NavigationCase {
  const char* name;
  std::vector<KeyCode> keys;
  int highlighted;  // 0, 1 or 2: which choice
};

class MainMenuNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(MainMenuNavigation, MovesTheHighlightOnly) {
  Session session;
  session.keys().press('x');
  for (KeyCode key : GetParam().keys) session.keys().press(key);
  const auto outcome = session.runProgram();
  ASSERT_TRUE(outcome.waiting()) << "no key chooses: the menu still waits";
  // All three rows are checked, so a highlight left behind on the old choice fails as well; 31
  // cells are compared from column 27.
  for (int choice = 0; choice < 3; ++choice) {
    const unsigned char expected = choice == GetParam().highlighted ? kMenuHighlight : kMenuItem;
    EXPECT_TRUE(session.attrRun(kChoiceRows[choice], 27, 31, expected)) << "choice " << choice;
  }
}

// The choice starts at 0 and wraps at both ends: three times Down goes 1, 2, 0, and Up from 0
// gives 2. Right and Space move like Down, Left and Del like Up. In the plain numbers the low byte
// is the character, so 0x0433 is the digit 3, which moves the highlight without choosing.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuNavigation,
    ::testing::Values(
        NavigationCase{"Nothing", {}, 0}, NavigationCase{"Down", {keys::kDown}, 1},
        NavigationCase{"DownTwice", {keys::kDown, keys::kDown}, 2},
        NavigationCase{"DownWrapsToFirst", {keys::kDown, keys::kDown, keys::kDown}, 0},
        NavigationCase{"UpWrapsToLast", {keys::kUp}, 2}, NavigationCase{"Right", {keys::kRight}, 1},
        NavigationCase{"Space", {keys::kSpace}, 1}, NavigationCase{"Left", {keys::kLeft}, 2},
        NavigationCase{"Del", {keys::kDelete}, 2},
        NavigationCase{"UpThenDown", {keys::kUp, keys::kDown}, 0},
        NavigationCase{"DigitThree", {0x0433}, 2}, NavigationCase{"DigitTwo", {0x0332}, 1},
        NavigationCase{"DigitOneAfterDown", {keys::kDown, 0x0231}, 0},
        NavigationCase{"LetterIgnored", {0x2D78}, 0},
        NavigationCase{"FunctionKeyIgnored", {keys::kF1, keys::kPageDown}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MainMenu, EscapeEndsWithStatusZeroAndAClearedScreen) {
  Session session;
  session.keys().press({'x', keys::kDown, keys::kEscape});
  const auto outcome = session.runProgram();
  EXPECT_EQ(outcome.status, 0);
  for (int row = 0; row < kScreenRows; ++row) {
    EXPECT_EQ(session.text(row), std::string(80, ' '));
    EXPECT_TRUE(session.attrRun(row, 0, 80, 7));
  }
  EXPECT_EQ(session.pc().cursor.row, 0);
  EXPECT_EQ(session.pc().cursor.col, 0);
}

// Runs the exit dialog over a started window layer.
harness::Outcome runExitDialog(Session& session) {
  return session.run([] {
    wn_init();
    m6::exitDialog();
  });
}

TEST(ExitDialog, QuestionAndTitleBox) {
  Session session;
  session.keys().press('x');
  runExitDialog(session);
  // Only one key was queued, so the run stops at the second wait with the dialog still on the
  // screen for the checks below.
  ASSERT_EQ(session.keys().waits().size(), 2u) << "its first key, then the answer";
  // The arguments are row, column and length: 1 + 47 + 1 cells from column 15 end at column 63,
  // the corner checked at row 21.
  EXPECT_EQ(session.text(3, 15, 49), "\xC9" + std::string(47, '\xCD') + "\xBB");
  EXPECT_EQ(session.attr(3, 15), 23);
  EXPECT_EQ(session.attr(21, 63), 23);
  EXPECT_EQ(session.text(15, 20, 39), "DO YOU WANT TO RETURN TO THE MAIN MENU?");
  EXPECT_EQ(session.text(17, 27, 24), "If no, type the <N> key.");
  EXPECT_EQ(session.text(18, 26, 26), "Any other key to continue.");
  EXPECT_TRUE(session.attrRun(15, 16, 47, 112));
  EXPECT_EQ(session.text(5, 19, 42), "\xC9" + std::string(40, '\xCD') + "\xBB");
  EXPECT_EQ(session.attr(5, 19), 7);
  EXPECT_EQ(session.text(7, 24, 9), "QUELLMARK");
  EXPECT_EQ(session.text(8, 30, 7), "v. 3.20");
  EXPECT_TRUE(session.attrRun(7, 20, 40, 30));
}

TEST(ExitDialog, NInEitherCaseEndsTheProgram) {
  for (const char answer : {'n', 'N'}) {
    Session session;
    session.keys().press('x');
    session.keys().type(std::string(1, answer));
    const auto outcome = runExitDialog(session);
    EXPECT_EQ(outcome.status, 0) << answer;
    EXPECT_EQ(session.text(15), std::string(80, ' '));
  }
}

TEST(ExitDialog, TheSecondHalfOfAnExtendedKeyIsDroppedBeforeTheAnswer) {
  Session session;
  // The arrow arrives in two halves, and a second half left over would be taken as the answer. The
  // low byte of 0x316E is n, so status 0 shows that the n was the key read.
  session.keys().press({keys::kDown, 0x316E});
  EXPECT_EQ(runExitDialog(session).status, 0);
}

TEST(ExitDialog, AnyOtherKeyClosesItAndClearsTheScreen) {
  Session session;
  session.keys().press({'x', keys::kUp});
  const auto outcome = runExitDialog(session);
  // Waiting with the script used up means that the program was not ended, unlike after N.
  EXPECT_TRUE(outcome.waiting() && session.keys().scriptDone());
  EXPECT_EQ(session.text(15), std::string(80, ' '));
  EXPECT_TRUE(session.attrRun(15, 0, 80, 7));
  EXPECT_EQ(session.pc().cursor.row, 0);
}

}  // namespace
}  // namespace quellmark
