// Whatever a terminal sends is one key or nothing: Alt with a key is one key
// without a character, strings the terminal sends unasked and mouse reports
// are dropped whole, and the PC's F11, F12 and keypad 5 are keys.
#include <gtest/gtest.h>

#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

constexpr int kBrown = 6;
constexpr int kMenuRows[] = {10, 12, 14};

struct Stray {
  const char* name;
  std::string bytes;
};

void PrintTo(const Stray& stray, std::ostream* out) {
  *out << stray.name;
}

// The main menu still runs with its highlight on the row and no other.
::testing::AssertionResult highlightOnlyOn(PtySession& session, int highlighted) {
  if (session.waitForExit(0ms)) return ::testing::AssertionFailure() << "the program ended";
  for (int row : kMenuRows) {
    if ((session.cell(row, 27).background == kBrown) != (row == highlighted)) {
      return ::testing::AssertionFailure() << "highlight wrong at row " << row << "\n"
                                           << session.screenText();
    }
  }
  return ::testing::AssertionSuccess();
}

// Down first, so that a stray digit, Escape or Space shows.
void reachSecondItem(PtySession& session) {
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  session.send("\x1b[B");
  ASSERT_TRUE(session.waitFor([&] { return session.cell(12, 27).background == kBrown; }));
  session.settle();
}

class AtTheMainMenu : public ::testing::TestWithParam<Stray> {};

TEST_P(AtTheMainMenu, NothingMovesAndTheProgramGoesOn) {
  PtySession session;
  reachSecondItem(session);
  session.send(GetParam().bytes);
  // Longer than the wait for the rest of a sequence.
  session.settle(200ms);
  EXPECT_TRUE(highlightOnlyOn(session, 12));
  EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
}

INSTANTIATE_TEST_SUITE_P(
    E2e, AtTheMainMenu,
    ::testing::Values(
        Stray{"AltX", "\x1bx"}, Stray{"AltShiftX", "\x1bX"},
        Stray{"AltOne",
              "\x1b"
              "1"},
        Stray{"AltLeftBracket", "\x1b["}, Stray{"AltRightBracket", "\x1b]"}, Stray{"AltO", "\x1bO"},
        Stray{"AltTwiceAndAHyphen",
              "\x1bq\x1b"
              "3\x1b-"},
        Stray{"OscColourReplyEndedBySt", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
        Stray{"OscColourReplyEndedByBel", "\x1b]10;rgb:ffff/ffff/ffff\a"},
        Stray{"OscWithoutItsEnd", "\x1b]11;rgb:1111/2222/3333"},
        Stray{"DcsReply", "\x1bP1$r0;1m\x1b\\"}, Stray{"ApcReply", "\x1b_Gi=1;OK 1\x1b\\"},
        Stray{"PmString", "\x1b^private 1\x1b\\"}, Stray{"SosString", "\x1bXstring 1\x1b\\"},
        Stray{"MousePress", "\x1b[M !!"}, Stray{"MouseRelease", "\x1b[M#1!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Where the locale is not UTF-8, a terminal may send the 8-bit forms.
TEST(NotUtf8, EightBitStringsAreDroppedWhole) {
  Options options;
  options.locale = "C";
  PtySession session(options);
  reachSecondItem(session);
  session.send(
      "\x9d"
      "11;rgb:0000/0000/0000\x9c");
  session.send(
      "\x90"
      "1$r0m\x9c");
  session.settle(200ms);
  EXPECT_TRUE(highlightOnlyOn(session, 12));
  EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
}

TEST(NumberEntry, AColourReplyTypesNothing) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kNumberEntry));
  session.send("\x1b]11;rgb:0000/0000/0000\x1b\\");
  session.send("\x1b]10;rgb:ffff/ffff/ffff\a");
  session.settle(200ms);
  EXPECT_TRUE(session.waitForTextAt(2, 45, "$ 60" + std::string(31, ' '))) << session.screenText();
  EXPECT_TRUE(leaveFrom(session, Waiting::kNumberEntry));
}

// Alt-F types nothing into the field and leaves nothing.
TEST(WorksheetForm, AltWithALetterIsNoKeyOfTheForm) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
  session.send(
      "\x1b"
      "f");
  session.settle(200ms);
  session.send("X");
  EXPECT_TRUE(session.waitForTextAt(6, 24, "MARIONX")) << session.screenText();
  EXPECT_TRUE(leaveFrom(session, Waiting::kWorksheetForm));
}

// Keys without a character still end a wait for any key: the caption's.
class AnyKey : public ::testing::TestWithParam<Stray> {};

TEST_P(AnyKey, EndsTheCaption) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
  session.send("\x1b");
  ASSERT_TRUE(session.waitForTextAt(0, 0, "STATE OF INDIANA")) << session.screenText();
  session.settle();
  session.send(GetParam().bytes);
  EXPECT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  EXPECT_TRUE(leaveFrom(session, Waiting::kOpeningScreen));
}

INSTANTIATE_TEST_SUITE_P(E2e, AnyKey,
                         ::testing::Values(Stray{"F11", "\x1b[23~"}, Stray{"F12", "\x1b[24~"},
                                           Stray{"Keypad5", "\x1b[E"},
                                           Stray{"Keypad5Application", "\x1bOE"},
                                           Stray{"Keypad5LinuxConsole", "\x1b[G"},
                                           Stray{"AltX", "\x1bx"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace quellmark::e2e
