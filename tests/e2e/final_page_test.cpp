// On a terminal without a screen of its own (the Linux console, a VT100)
// what the program leaves is what stays for the next person at the desk:
// the page as the program left it, cleared where it clears.
#include <gtest/gtest.h>

#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

Options on(std::string term) {
  Options options;
  options.term = std::move(term);
  return options;
}

// Ended with status 0, every row blank, the cursor shown for the shell.
::testing::AssertionResult leftCleared(PtySession& session) {
  const auto exit = session.waitForExit();
  if (!exit || exit->code != 0) return ::testing::AssertionFailure() << "did not end with 0";
  const std::string blank(80, ' ');
  for (int row = 0; row < 25; ++row) {
    if (session.rowText(row) != blank) {
      return ::testing::AssertionFailure() << "row " << row << " not cleared\n"
                                           << session.screenText();
    }
  }
  if (!session.cursor().visible) return ::testing::AssertionFailure() << "the cursor is hidden";
  return ::testing::AssertionSuccess();
}

class WithoutAlternateScreen : public ::testing::TestWithParam<std::string> {};

TEST_P(WithoutAlternateScreen, EscapeAtTheMainMenuLeavesItCleared) {
  PtySession session(on(GetParam()));
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_FALSE(session.alternateScreen());
  session.send("\x1b");
  EXPECT_TRUE(leftCleared(session));
}

TEST_P(WithoutAlternateScreen, NoAtTheExitDialogLeavesNoFigures) {
  PtySession session(on(GetParam()));
  ASSERT_TRUE(reach(session, Waiting::kNumberEntry));
  session.send("0\r20 10 400 10 0\r2\r0\r");
  ASSERT_TRUE(session.waitForText("$ 221.00")) << session.screenText();
  session.send("x");
  ASSERT_TRUE(session.waitForText("DO YOU WANT TO RETURN TO THE MAIN MENU?"));
  session.send("n");
  EXPECT_TRUE(leftCleared(session));
}

INSTANTIATE_TEST_SUITE_P(E2e, WithoutAlternateScreen, ::testing::Values("linux", "vt100"),
                         [](const auto& testCase) { return testCase.param; });

}  // namespace
}  // namespace quellmark::e2e
