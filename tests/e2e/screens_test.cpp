// Each function of the main menu used through the real terminal: figures
// typed and read back, the worksheet filled in, a help screen opened.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

// The Down arrow as xterm sends it: ESC, then [B.
constexpr std::string_view kDown = "\x1b[B";

// googletest builds a new fixture for each test, so each one drives a program of its own and no
// answers or menu position carry over.
class Screens : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so a body can count on the main menu
  // being up.
  void SetUp() override {
    ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
    session.send("x");
    ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"))
        << session.screenText();
  }

  // Rows and columns count from 0, so row 24 is the page's last. A miss is not fatal: the test
  // goes on and reports later mismatches too.
  void expectText(int row, int col, std::string_view text) {
    EXPECT_TRUE(session.waitForTextAt(row, col, text))
        << "row " << row << " col " << col << ": " << text << "\n"
        << session.screenText();
  }

  // A key after the results opens the exit dialog.
  void openExitDialog() {
    session.send("x");
    expectText(15, 20, "DO YOU WANT TO RETURN TO THE MAIN MENU?");
  }

  // The assertion guards the dereference, but it returns only from this helper; the calling test
  // continues.
  void expectExitStatus(int expected) {
    const auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, expected);
  }

  // The ways back to the main menu pass the opening screen first, so this takes a key there, then
  // Escape at the menu, which ends the program with status 0.
  void leaveFromMainMenu() {
    ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
    session.send("x");
    ASSERT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
    session.send("\x1b");
    expectExitStatus(0);
  }

  PtySession session;
};

// The figures can be checked by hand: 600 - 20 - 10 = 570, 400 - 10 - 0 = 390, together 960. 570 /
// 960 is 59.375%, shown as 59.38%, and the two shown shares add up to 100.00%. 221.00 times the
// unrounded share gives 131.22; the rounded one would give 131.23.
TEST_F(Screens, QuickCalculationScheduleCase) {
  session.send("\r");
  expectText(2, 45, "$ ");
  session.send("600\r20\r10\r400\r10\r0\r");
  expectText(5, 54, "$ 570.00");
  expectText(9, 54, "$ 390.00");
  expectText(10, 63, "$ 960.00");
  session.send("2\r0\r");
  expectText(17, 61, " 59.38%");
  expectText(18, 61, " 40.62%");
  expectText(21, 62, " $ 221.00");
  expectText(22, 62, " $ 131.22");
  expectText(23, 62, " Does not Apply");
  EXPECT_EQ(session.cell(21, 62).foreground, 7) << "standard output keeps the start-up colours";
  EXPECT_EQ(session.cell(21, 5).foreground, 12) << "the labels are light red";
  openExitDialog();
  session.send("n");
  expectExitStatus(0);
}

// The exit dialog drops a key typed ahead with the one that opens it: an
// Escape in the same write (pasted, repeated, or late on a slow link) is
// still within its delay when the dialog asks, yet is dropped as a letter
// is, and the dialog waits for a key of its own.
struct TypedAhead {
  const char* name;
  std::string_view bytes;
};

// googletest calls this to print the parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const TypedAhead& typed, std::ostream* out) {
  *out << typed.name;
}

// Screens already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ExitDialogTypedAhead : public Screens, public ::testing::WithParamInterface<TypedAhead> {};

TEST_P(ExitDialogTypedAhead, IsDroppedAndTheDialogWaits) {
  session.send("\r");
  expectText(2, 45, "$ ");
  // One line with spaces answers the six prompts that the schedule case answers with an Enter
  // each, and leads to the same $ 221.00.
  session.send("600 20 10 400 10 0\r2\r0\r");
  expectText(21, 62, " $ 221.00");
  // The first byte opens the dialog; the second is the one that must be dropped.
  session.send(GetParam().bytes);
  expectText(15, 20, "DO YOU WANT TO RETURN TO THE MAIN MENU?");
  // Gives a late Escape time to act, so that the checks below would catch it.
  session.settle(300ms);
  EXPECT_FALSE(session.waitForExit(0ms).has_value());
  EXPECT_TRUE(session.contains("DO YOU WANT TO RETURN TO THE MAIN MENU?")) << session.screenText();
  session.send("n");
  expectExitStatus(0);
}

INSTANTIATE_TEST_SUITE_P(E2e, ExitDialogTypedAhead,
                         ::testing::Values(TypedAhead{"Letter", "xy"},
                                           TypedAhead{"Escape", "x\x1b"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// 1500 + 500 gives the $2000.00 total, and 1500 / 2000 the 75.00% share.
TEST_F(Screens, QuickCalculationFullAnalysisWithSplitCustody) {
  session.send("\r");
  expectText(2, 45, "$ ");
  session.send("1500 0 0 500 0 0\r3\r1\r");
  expectText(19, 10, "  Case involves Total Adjusted Gross Income in Excess");
  // The notice stays until a key is hit; only then does the analysis appear.
  session.send(" ");
  expectText(1, 27, " INCOME - SUPPORT INFORMATION ");
  expectText(3, 49, "................ $2000.00");
  expectText(5, 64, "$268");
  expectText(6, 64, "$403");
  expectText(7, 64, "$503");
  expectText(8, 64, "$566");
  expectText(9, 64, "$661");
  expectText(13, 56, "........75.00%");
  expectText(14, 52, "............25.00%");
  expectText(18, 51, "$201.35");
  expectText(18, 64, "$134.23");
  expectText(22, 51, "$496.08");
  expectText(22, 64, "$330.72");
  EXPECT_EQ(session.cell(3, 60).foreground, 11) << "standard output in the cleared light cyan";
  openExitDialog();
  session.send("y");
  leaveFromMainMenu();
}

TEST_F(Screens, WorksheetCaption) {
  session.send("2\r");
  expectText(6, 17, "filed: ");
  // Each Enter ends one field. The county is typed third, after the cause number, yet stands above
  // it in the caption.
  session.send("MARION SUPERIOR COURT\r49D01-9401-DR-0001\rMARION\r");
  session.send("MARRIAGE OF\rJANE DOE\rJOHN DOE\rBABY DOE\rMAY\r5\r1994\r");
  expectText(24, 0, "[Press ENTER to Accept, any other key to Edit]");
  session.send("\r");
  expectText(0, 0, "STATE OF INDIANA                     IN THE MARION SUPERIOR COURT");
  expectText(2, 0, "COUNTY OF MARION");
  expectText(3, 39, "CAUSE NO. 49D01-9401-DR-0001");
  expectText(8, 2, "OF:   JANE DOE");
  expectText(12, 2, "JOHN DOE");
  expectText(20, 9, "NAMES OF CHILD(REN):  BABY DOE");
  expectText(22, 9, "CASE FILED ON: MAY      5 , 1994");
  EXPECT_EQ(session.cell(0, 0).foreground, 3) << "the caption is cyan";
  session.send("x");
  leaveFromMainMenu();
}

TEST_F(Screens, HelpScreenAndBackToTheMainLoop) {
  session.send("3\r");
  expectText(10, 25, "1 General Operation Information ");
  session.send("\r");
  expectText(6, 29, "GENERAL INFORMATION");
  expectText(22, 28, "HIT A KEY TO CONTINUE");
  EXPECT_EQ(session.cell(6, 29).foreground, 14);
  EXPECT_EQ(session.cell(8, 6).foreground, 11);
  session.send("x");
  expectText(16, 25, "4 Exit to Main Menu");
  // Three Downs go from item 1 to item 4, so this also relies on the highlight being on the first
  // item after the help screen.
  session.send(std::string(kDown) + std::string(kDown) + std::string(kDown) + "\r");
  leaveFromMainMenu();
}

}  // namespace
}  // namespace quellmark::e2e
