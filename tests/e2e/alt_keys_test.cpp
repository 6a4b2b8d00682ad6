// Alt with a control key as terminals send it, Escape and then the key's
// byte: it never leaves the form or the program. And the Escape delay that
// tells it from a lone Escape, set by ESCDELAY for a slow link.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Alt-Backspace as most terminals send it and as some do, Alt-Enter and
// Alt-Tab.
constexpr std::string_view kAltControls[] = {"\x1b\x7f", "\x1b\b", "\x1b\r", "\x1b\t"};

void sendAltControls(PtySession& session) {
  for (std::string_view alt : kAltControls) session.send(alt);
}

TEST(AltKeys, InTheWorksheetFormEveryFieldIsKept) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
  // In the middle of a field, and at the start of the next: the field's
  // text neither loses a character nor moves on.
  session.send(" SUPERIOR COURT");
  sendAltControls(session);
  session.send("\r");
  sendAltControls(session);
  session.send("49D01-9401-DR-0001\rMARION\rMARRIAGE OF\rJANE DOE\rJOHN DOE\r");
  sendAltControls(session);
  session.send("BABY DOE\rMAY\r5\r1994\r");
  ASSERT_TRUE(session.waitForTextAt(24, 0, "[Press ENTER to Accept, any other key to Edit]"))
      << session.screenText();
  session.send("\r");
  ASSERT_TRUE(session.waitForTextAt(
      0, 0, "STATE OF INDIANA                     IN THE MARION SUPERIOR COURT"))
      << session.screenText();
  EXPECT_TRUE(session.waitForTextAt(3, 39, "CAUSE NO. 49D01-9401-DR-0001"));
  EXPECT_TRUE(session.waitForTextAt(8, 2, "OF:   JANE DOE"));
  EXPECT_TRUE(session.waitForTextAt(12, 2, "JOHN DOE"));
  EXPECT_TRUE(session.waitForTextAt(20, 9, "NAMES OF CHILD(REN):  BABY DOE"));
  EXPECT_TRUE(session.waitForTextAt(22, 9, "CASE FILED ON: MAY      5 , 1994"));
  EXPECT_EQ(session.bells(), 0) << "a key without a character is ignored, not refused";
}

TEST(AltKeys, AtTheMainMenuTheProgramGoesOn) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  sendAltControls(session);
  // Keys are taken in order: once Down has moved the highlight, the Alt
  // keys before it were taken and left the program where it was.
  session.send("\x1b[B");
  ASSERT_TRUE(session.waitFor([&] { return session.cell(12, 27).background == 6; }))
      << session.screenText();
  EXPECT_FALSE(session.waitForExit(0ms).has_value());
  EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
}

// How long a lone Escape takes to leave the worksheet form for the caption.
std::chrono::milliseconds escapeTime(PtySession& session) {
  const auto sent = Clock::now();
  session.send("\x1b");
  EXPECT_TRUE(session.waitForTextAt(2, 0, "COUNTY OF")) << session.screenText();
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
}

Options withEscDelay(std::optional<std::string> setting) {
  Options options;
  if (setting) options.environment = {{"ESCDELAY", *setting}};
  return options;
}

struct DelayCase {
  std::string name;
  std::optional<std::string> setting;
  std::chrono::milliseconds least;
  // The delay, and what a busy machine may add to the redraw.
  std::chrono::milliseconds most;
};

class EscapeDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(EscapeDelay, ALoneEscapeWaitsThatLong) {
  PtySession session(withEscDelay(GetParam().setting));
  ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
  const auto waited = escapeTime(session);
  std::printf("measured: ESCDELAY %s: a lone Escape acted after %lld ms\n",
              GetParam().setting.value_or("unset").c_str(), static_cast<long long>(waited.count()));
  EXPECT_GE(waited, GetParam().least);
  EXPECT_LT(waited, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(E2e, EscapeDelay,
                         ::testing::Values(DelayCase{"Unset", std::nullopt, 25ms, 175ms},
                                           DelayCase{"Zero", "0", 25ms, 175ms},
                                           DelayCase{"NotANumber", "fast", 25ms, 175ms},
                                           DelayCase{"TwoHundred", "200", 200ms, 300ms}),
                         [](const auto& testCase) { return testCase.param.name; });

// Alt-Backspace from a slow link: its two bytes 400 ms apart. Within the
// delay ESCDELAY gives, they are one key, and the form keeps its field;
// with the short delay of a local terminal the Escape has left the form for
// the caption before the second byte comes.
TEST(EscapeDelay, DecidesWhetherEscapeAndAControlKeyAreOneKey) {
  for (const bool slowLink : {true, false}) {
    SCOPED_TRACE(slowLink ? "ESCDELAY=2000" : "ESCDELAY unset");
    PtySession session(withEscDelay(slowLink ? std::optional<std::string>("2000") : std::nullopt));
    ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
    session.send("\x1b");
    // What the program shows meanwhile is read.
    session.waitFor([] { return false; }, 400ms);
    const bool leftTheForm = session.contains("COUNTY OF");
    if (!slowLink) {
      EXPECT_TRUE(leftTheForm) << session.screenText();
      continue;
    }
    EXPECT_FALSE(leftTheForm) << session.screenText();
    session.send("\x7f\r");
    // The next field, the cause number's, takes the cursor with the first
    // field whole.
    ASSERT_TRUE(session.waitFor([&] { return session.cursor().row == 8; })) << session.screenText();
    EXPECT_TRUE(session.waitForTextAt(6, 24, "MARION"));
    EXPECT_FALSE(session.contains("COUNTY OF"));
  }
}

}  // namespace
}  // namespace quellmark::e2e
