#include <gtest/gtest.h>

#include "bios_keys.h"
#include "exit_dialog.h"
#include "session.h"
#include "window.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;

constexpr unsigned char kMenuItem = 14;
constexpr unsigned char kMenuHighlight = 104;
// Screen rows of the three choices of the main menu.
constexpr int kChoiceRows[] = {10, 12, 14};

std::string shades(int count) {
  return std::string(static_cast<std::size_t>(count), '\xB0');
}

TEST(OpeningScreen, BackdropNoticeAndShadowedTitle) {
  Session session;
  session.runProgram();
  ASSERT_EQ(session.keys().frames().size(), 1u) << "the program waits for a key";
  const VideoPage& page = session.keys().frames()[0].video;
  auto at = [&](int row, int col) { return page[static_cast<std::size_t>(row * 80 + col)]; };

  EXPECT_EQ(rowText(page, 0), shades(80));
  EXPECT_EQ(rowText(page, 24), shades(80));
  EXPECT_EQ(rowText(page, 12, 0, 9), shades(9));
  EXPECT_EQ(at(0, 0).attr, 7);
  EXPECT_EQ(at(24, 79).attr, 7);

  // The notice window: frame at rows 1 to 23, columns 9 to 70.
  EXPECT_EQ(rowText(page, 1, 9, 62), "\xC9" + std::string(60, '\xCD') + "\xBB");
  EXPECT_EQ(rowText(page, 23, 9, 62), "\xC8" + std::string(60, '\xCD') + "\xBC");
  EXPECT_EQ(at(1, 9).attr, 7);
  EXPECT_EQ(rowText(page, 22, 10, 60),
            std::string(23, ' ') + " HIT ANY KEY" + std::string(25, ' '));
  EXPECT_EQ(at(22, 33).attr, 112);
  EXPECT_EQ(at(15, 69).attr, 112);
  EXPECT_EQ(rowText(page, 22, 71, 9), shades(9));

  // The title window: yellow on blue, frame included.
  EXPECT_EQ(rowText(page, 3, 17, 48), "\xC9" + std::string(46, '\xCD') + "\xBB");
  EXPECT_EQ(at(3, 17).attr, 30);
  EXPECT_EQ(rowText(page, 5, 18, 46), "  QUELLMARK  " + std::string(33, ' '));
  EXPECT_EQ(rowText(page, 6, 18, 46), "                  v. 3.20         " + std::string(12, ' '));
  EXPECT_EQ(at(5, 20).attr, 30);
  EXPECT_EQ(at(9, 63).attr, 30);

  // The shadow: rows 4 to 11 at columns 65 and 66, row 11 from 19 to 64.
  for (int row = 4; row <= 11; ++row) {
    for (int col : {65, 66}) EXPECT_EQ(at(row, col), (Cell{' ', 0})) << row << "," << col;
  }
  for (int col = 19; col <= 64; ++col) EXPECT_EQ(at(11, col), (Cell{' ', 0})) << col;
  EXPECT_EQ(at(3, 65).attr, 112) << "beside the top border lies the notice window";
  EXPECT_EQ(at(11, 18).attr, 112);
  EXPECT_EQ(at(12, 65).attr, 112);
}

TEST(MainMenu, LayoutOverTheOpeningScreen) {
  Session session;
  session.keys().press('x');
  session.runProgram();
  ASSERT_EQ(session.keys().frames().size(), 2u);
  EXPECT_EQ(session.text(3, 14, 53), "\xC9" + std::string(51, '\xCD') + "\xBB");
  EXPECT_EQ(session.text(21, 14, 53), "\xC8" + std::string(51, '\xCD') + "\xBC");
  EXPECT_EQ(session.attr(3, 14), 7);
  EXPECT_EQ(session.text(5, 15, 51),
            "    " + std::string("                  M E N U             ") + std::string(9, ' '));
  EXPECT_EQ(session.text(7, 19, 44), "(Use Arrow Keys or Type Number and <RETURN>)");
  EXPECT_EQ(session.text(10, 27, 31), "1 Quick Calculation Screen     ");
  EXPECT_EQ(session.text(12, 27, 31), "2 Create a Worksheet for Court ");
  EXPECT_EQ(session.text(14, 27, 31), "3 For Program Information      ");
  EXPECT_EQ(session.text(18, 28, 30), "Press: <ESC> to EXIT PROGRAM  ");
  EXPECT_TRUE(session.attrRun(10, 27, 31, kMenuHighlight));
  EXPECT_EQ(session.attr(10, 26), kMenuItem);
  EXPECT_EQ(session.attr(10, 58), kMenuItem);
  EXPECT_TRUE(session.attrRun(4, 15, 51, kMenuItem));
  // Under the menu the notice window and the title's shadow still show.
  EXPECT_EQ(session.text(22, 33, 12), " HIT ANY KEY");
  EXPECT_EQ(session.attr(11, 67), 112);
  EXPECT_EQ(session.text(0), shades(80));
}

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
  for (int choice = 0; choice < 3; ++choice) {
    const unsigned char expected = choice == GetParam().highlighted ? kMenuHighlight : kMenuItem;
    EXPECT_TRUE(session.attrRun(kChoiceRows[choice], 27, 31, expected)) << "choice " << choice;
  }
}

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
  ASSERT_EQ(session.keys().frames().size(), 2u);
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
  session.keys().press({keys::kDown, 0x316E});
  EXPECT_EQ(runExitDialog(session).status, 0);
}

TEST(ExitDialog, AnyOtherKeyClosesItAndClearsTheScreen) {
  Session session;
  session.keys().press({'x', keys::kUp});
  const auto outcome = runExitDialog(session);
  EXPECT_TRUE(outcome.waiting() && session.keys().scriptDone());
  EXPECT_EQ(session.text(15), std::string(80, ' '));
  EXPECT_TRUE(session.attrRun(15, 0, 80, 7));
  EXPECT_EQ(session.pc().cursor.row, 0);
}

}  // namespace
}  // namespace quellmark
