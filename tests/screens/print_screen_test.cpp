// The print-screen key is the PC's: taken before the keyboard queue, at
// every wait, the page printed as it stands, and the program never sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/session/session.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {
namespace {

using harness::rowText;
using harness::Session;
using harness::typed;

constexpr unsigned char kMenuHighlight = 104;
constexpr KeyCode kPrintKeys[] = {keys::kCtrlP, keys::kPrintScreen};

std::string nameOf(KeyCode key) {
  return key == keys::kCtrlP ? "CtrlP" : "PrintScreen";
}

class PrintKey : public ::testing::TestWithParam<KeyCode> {
 protected:
  Session session;
};

TEST_P(PrintKey, BetweenTheDigitsOfANumberChangesNothingThere) {
  session.keys().press({'x', keys::kEnter});
  session.keys().type("15");
  session.keys().press(GetParam());
  session.keys().type("00\r0\r0\r");
  ASSERT_TRUE(session.runProgram().waiting());
  ASSERT_EQ(session.printer().pages().size(), 1u);
  EXPECT_EQ(rowText(session.printer().pages()[0], 2, 45, 5), "$ 15 ") << "printed as typed so far";
  EXPECT_EQ(session.text(2, 45, 7), "$ 1500 ");
  EXPECT_EQ(session.text(5, 54, 9), "$ 1500.00") << "the available income of 1500";
  EXPECT_EQ(session.keys().beeps(), 0);
}

TEST_P(PrintKey, InsideAFormFieldChangesNothingThere) {
  session.keys().press({'x', '2', keys::kEnter});
  // The print among keys typed ahead: a control character here would be
  // refused with a beep and the type-ahead dropped.
  session.keys().typeAhead({'M', 'A', GetParam(), 'R'});
  session.keys().type("ION");
  session.keys().press(keys::kEscape);
  ASSERT_TRUE(session.runProgram().waiting());
  ASSERT_EQ(session.printer().pages().size(), 1u);
  EXPECT_EQ(rowText(session.printer().pages()[0], 6, 24, 4), "____")
      << "the page as it stood when the keys came, before they acted";
  EXPECT_EQ(session.text(0),
            "STATE OF INDIANA                     IN THE MARION" + std::string(30, ' '));
  EXPECT_EQ(session.keys().beeps(), 0);
}

TEST_P(PrintKey, BehindOtherKeysPrintsThePageBeforeTheyAct) {
  session.keys().press('x');
  session.keys().typeAhead({keys::kDown, keys::kDown, GetParam(), keys::kDown});
  ASSERT_TRUE(session.runProgram().waiting());
  ASSERT_EQ(session.printer().pages().size(), 1u);
  const VideoPage& printed = session.printer().pages()[0];
  EXPECT_EQ(printed[10 * kScreenCols + 27].attr, kMenuHighlight) << "the first choice, as it stood";
  EXPECT_EQ(session.attr(10, 27), kMenuHighlight) << "three Downs from the third: the first";
  EXPECT_EQ(session.keys().notices(), std::vector<std::string>{"Printed screen 1"});
}

INSTANTIATE_TEST_SUITE_P(Screens, PrintKey, ::testing::ValuesIn(kPrintKeys),
                         [](const auto& testCase) { return nameOf(testCase.param); });

// Every wait of a run through the whole program, once with a print before
// each key and once without.
std::vector<std::vector<KeyCode>> throughEveryScreen() {
  return {
      {'x'},  // opening screen
      {'3'},
      {keys::kEnter},  // main menu
      {keys::kEnter},  // information menu
      {'x'},           // help screen 1
      {'2'},
      {keys::kEnter},  // information menu
      {'x'},           // help screen 2
      {'4'},
      {keys::kEnter},                           // information menu
      {'x'},                                    // opening screen
      {keys::kEnter},                           // main menu
      typed("1500\r0\r0\r1000\r0\r0\r2\r1\r"),  // number entries
      {'x'},                                    // the high-income note
      {'x'},                                    // full analysis
      {'y'},                                    // exit dialog
      {'x'},
      {'2'},
      {keys::kEnter},  // opening screen, main menu
      typed("MARION\t12\r"),
      {keys::kEscape},  // the form
      {'x'},            // caption
      {'x'},
      {keys::kEscape},  // opening screen, main menu
  };
}

TEST(PrintKey, AtEveryWaitPrintsAndLeavesTheRunAsItWas) {
  Session plain;
  for (const auto& keys : throughEveryScreen()) {
    for (const KeyCode key : keys) plain.keys().press(key);
  }
  const auto plainOutcome = plain.runProgram();
  ASSERT_EQ(plainOutcome.status, 0);

  Session printing;
  std::size_t prints = 0;
  for (const auto& keys : throughEveryScreen()) {
    for (const KeyCode key : keys) {
      printing.keys().press({keys::kCtrlP, key});
      ++prints;
    }
  }
  const auto outcome = printing.runProgram();
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(printing.printer().pages().size(), prints);
  EXPECT_EQ(printing.pc().video, plain.pc().video);
  EXPECT_EQ(printing.keys().beeps(), plain.keys().beeps());
  // A few of the pages, each as it stood at its wait.
  const auto& pages = printing.printer().pages();
  EXPECT_EQ(rowText(pages.at(0), 22, 33, 12), " HIT ANY KEY");
  EXPECT_EQ(rowText(pages.at(4), 6, 29, 19), "GENERAL INFORMATION");
  EXPECT_EQ(rowText(pages.at(7), 1, 27, 24), "QUICK CALCULATION SCREEN");
  const std::size_t note = 12 + typed("1500\r0\r0\r1000\r0\r0\r2\r1\r").size();
  EXPECT_EQ(rowText(pages.at(note), 20, 14, 44), " of $2,000.  TYPE ANY KEY FOR FULL ANALYSIS.");
  EXPECT_EQ(rowText(pages.at(note + 1), 1, 27, 30), " INCOME - SUPPORT INFORMATION ");
  EXPECT_EQ(rowText(pages.at(prints - 3), 0, 0, 16), "STATE OF INDIANA");
}

TEST(PrintKey, AFailedPrintBeepsSaysWhyAndTheProgramGoesOn) {
  Session session;
  session.printer().failWith("Print failed: Permission denied in /srv/court");
  session.keys().press({keys::kCtrlP, 'x'});
  ASSERT_TRUE(session.runProgram().waiting());
  EXPECT_EQ(session.keys().beeps(), 1);
  EXPECT_EQ(session.keys().notices(),
            std::vector<std::string>{"Print failed: Permission denied in /srv/court"});
  EXPECT_EQ(session.text(10, 27, 26), "1 Quick Calculation Screen") << "on at the main menu";
}

}  // namespace
}  // namespace quellmark
