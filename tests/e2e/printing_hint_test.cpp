// The help screens that speak of printing tell the DOS Shift-PrtSc; the
// terminal shows which key prints here, on the row below their text, in
// the print notice's look: on row 25, or on row 26 of a taller terminal.
// The notice takes its place while it shows; the printout never holds it.
#include <gtest/gtest.h>

#include <string>

#include "harness/folder/folder.h"
#include "harness/printout/printout.h"
#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using harness::Folder;

constexpr std::string_view kHint = "Ctrl-P prints this screen";
constexpr int kBlack = 0, kLightGrey = 7;

// From the main menu to help screen 1, 2 or 3, by the information menu.
::testing::AssertionResult openHelpScreen(PtySession& session, int screen) {
  session.send("3\r");
  if (!session.waitForTextAt(10, 25, "1 General Operation Information ")) {
    return ::testing::AssertionFailure() << "no information menu\n" << session.screenText();
  }
  session.send(std::to_string(screen) + "\r");
  if (!session.waitForText("TO RETURN TO PROGRAM INFORMATION MENU")) {
    return ::testing::AssertionFailure() << "no help screen " << screen << "\n"
                                         << session.screenText();
  }
  session.settle(50ms);
  return ::testing::AssertionSuccess();
}

// From a help screen back to the main menu.
::testing::AssertionResult leaveHelpScreen(PtySession& session) {
  session.send("x");
  if (!session.waitForTextAt(16, 25, "4 Exit to Main Menu")) {
    return ::testing::AssertionFailure() << "no information menu\n" << session.screenText();
  }
  session.send("4\r");
  if (!session.waitForTextAt(22, 33, " HIT ANY KEY")) {
    return ::testing::AssertionFailure() << "no opening screen\n" << session.screenText();
  }
  session.send("x");
  if (!session.waitForTextAt(10, 27, "1 Quick Calculation Screen")) {
    return ::testing::AssertionFailure() << "no main menu\n" << session.screenText();
  }
  session.settle(50ms);
  return ::testing::AssertionSuccess();
}

std::string hintRow() {
  std::string row(kHint);
  row.resize(80, ' ');
  return row;
}

bool showsNoHint(const PtySession& session) {
  return session.screenText().find(kHint) == std::string::npos;
}

struct Terminal {
  const char* name;
  int rows;
  bool noColor;
};

class PrintingHint : public ::testing::TestWithParam<Terminal> {};

// Exactly help screens 2 and 3 have it; the opening screen, the menus and
// help screen 1 do not, and it goes with the screen.
TEST_P(PrintingHint, OnlyOnTheHelpScreensThatSpeakOfPrinting) {
  Options options;
  options.rows = GetParam().rows;
  if (GetParam().noColor) options.environment = {{"NO_COLOR", "1"}};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kOpeningScreen));
  EXPECT_TRUE(showsNoHint(session)) << session.screenText();
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  EXPECT_TRUE(showsNoHint(session)) << session.screenText();
  const int hintAt = GetParam().rows > 25 ? 25 : 24;
  for (int screen : {1, 2, 3}) {
    SCOPED_TRACE("help screen " + std::to_string(screen));
    ASSERT_TRUE(openHelpScreen(session, screen));
    if (screen == 1) {
      EXPECT_TRUE(showsNoHint(session)) << session.screenText();
    } else {
      ASSERT_TRUE(session.waitFor([&] { return session.rowText(hintAt) == hintRow(); }))
          << session.screenText();
      // The help screen's own bottom row stays as it has it: blank.
      if (hintAt == 25) {
        EXPECT_EQ(session.rowText(24), std::string(80, ' '));
      }
      for (int col : {0, 30, 79}) {
        const CellLook look = session.cell(hintAt, col);
        if (GetParam().noColor) {
          EXPECT_TRUE(look.reverse) << "column " << col;
        } else {
          EXPECT_EQ(look.foreground, kBlack) << "column " << col;
          EXPECT_EQ(look.background, kLightGrey) << "column " << col;
        }
      }
    }
    ASSERT_TRUE(leaveHelpScreen(session));
    EXPECT_TRUE(showsNoHint(session)) << session.screenText();
  }
  EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
}

INSTANTIATE_TEST_SUITE_P(E2e, PrintingHint,
                         ::testing::Values(Terminal{"TwentyFiveRows", 25, false},
                                           Terminal{"ThirtyRows", 30, false},
                                           Terminal{"NoColor", 25, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Ctrl-P on such a screen: the notice takes the hint's row while it shows,
// the hint then comes back, and the printout holds the screen without it.
TEST(PrintingHintAndPrint, TheNoticeReplacesItAndThePrintoutLacksIt) {
  Folder folder;
  Options options;
  options.arguments = {"--print-to", folder.path()};
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  ASSERT_TRUE(openHelpScreen(session, 2));
  ASSERT_TRUE(session.waitFor([&] { return session.rowText(24) == hintRow(); }));
  session.send("\x10");
  ASSERT_TRUE(session.waitFor([&] {
    return session.rowText(24) != hintRow() && session.rowText(24).find_first_not_of(' ') == 0;
  })) << session.screenText();
  EXPECT_TRUE(showsNoHint(session)) << "the notice replaces it\n" << session.screenText();
  EXPECT_TRUE(session.waitFor([&] { return session.rowText(24) == hintRow(); }))
      << "back after the notice\n"
      << session.screenText();

  ASSERT_EQ(folder.names().size(), 1u);
  const std::string text =
      popplerSays("pdftotext", {"-layout"}, folder.path() + "/" + folder.names()[0]);
  EXPECT_NE(text.find("QUICK CALCULATION SCREEN"), std::string::npos) << text;
  EXPECT_NE(text.find("the DOS <shift><print screen> command."), std::string::npos) << text;
  EXPECT_EQ(text.find("Ctrl-P"), std::string::npos) << text;
  ASSERT_TRUE(leaveHelpScreen(session));
  session.send("\x1b");
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0);
}

}  // namespace
}  // namespace quellmark::e2e
