// The window's title: set after the terminal's own entry has pushed the
// title stack, and so given back by the pop as the program leaves, however
// it leaves; never where the entry keeps no stack to give it back.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <string_view>

#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

// xterm-256color's smcup and rmcup end with these.
constexpr std::string_view kPushTitles = "\x1b[22;0;0t";
constexpr std::string_view kPopTitles = "\x1b[23;0;0t";
constexpr std::string_view kTitle = "\x1b]2;QUELLMARK 3.20 (Ctrl-P prints the screen)\a";

struct WayOut {
  const char* name;
  std::function<void(PtySession&)> leave;
};

void PrintTo(const WayOut& way, std::ostream* out) {
  *out << way.name;
}

class WindowTitle : public ::testing::TestWithParam<WayOut> {};

TEST_P(WindowTitle, SetAfterThePushAndPoppedOnTheWayOut) {
  PtySession session;
  ASSERT_TRUE(reach(session, Waiting::kMainMenu));
  const std::string& bytes = session.output();
  const std::size_t push = bytes.find(kPushTitles);
  const std::size_t title = bytes.find(kTitle);
  ASSERT_NE(push, std::string::npos);
  ASSERT_NE(title, std::string::npos) << "no title in the first frames";
  EXPECT_LT(push, title);
  EXPECT_EQ(bytes.find("\x1b]", title + 1), std::string::npos) << "a second title";
  EXPECT_EQ(bytes.find(kPopTitles), std::string::npos) << "popped while running";

  GetParam().leave(session);
  ASSERT_TRUE(session.waitForExit());
  const std::size_t pop = session.output().rfind(kPopTitles);
  ASSERT_NE(pop, std::string::npos) << "the terminal's title not given back";
  EXPECT_GT(pop, title);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, WindowTitle,
    ::testing::Values(WayOut{"Escape", [](PtySession& s) { s.send("\x1b"); }},
                      WayOut{"Sigterm", [](PtySession& s) { s.sendSignal(SIGTERM); }},
                      WayOut{"Sighup", [](PtySession& s) { s.sendSignal(SIGHUP); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The terminal's input hung up while its screen is still read.
TEST(WindowTitleOnAHangUp, PoppedWhenTheInputGoesAway) {
  Options options;
  options.stdinOnOtherTerminal = true;
  PtySession session(options);
  ASSERT_TRUE(session.waitForText("HIT ANY KEY"));
  ASSERT_NE(session.output().find(kTitle), std::string::npos);
  session.closeInput();
  ASSERT_TRUE(session.waitForExit());
  const std::size_t pop = session.output().rfind(kPopTitles);
  ASSERT_NE(pop, std::string::npos) << "the terminal's title not given back";
  EXPECT_GT(pop, session.output().find(kTitle));
}

// An entry with status line strings of its own sets the title with them:
// both have tsl=\E]2; fsl=^G and the title stack, and iTerm2.app does not
// say it is xterm-like (no XT), so only its strings can set it.
TEST(WindowTitleByTheEntrysStrings, TslAndFsl) {
  for (const char* term : {"alacritty", "iTerm2.app"}) {
    SCOPED_TRACE(term);
    Options options;
    options.term = term;
    PtySession session(options);
    ASSERT_TRUE(session.waitForText("HIT ANY KEY"));
    ASSERT_NE(session.output().find(kTitle), std::string::npos);
    EXPECT_LT(session.output().find(kPushTitles), session.output().find(kTitle));
    session.sendSignal(SIGTERM);
    ASSERT_TRUE(session.waitForExit());
    const std::size_t pop = session.output().rfind(kPopTitles);
    ASSERT_NE(pop, std::string::npos) << "the terminal's title not given back";
    EXPECT_GT(pop, session.output().find(kTitle));
  }
}

// Entries without a title stack to give the title back, or without a way
// to set one: no title is set at all.
TEST(WindowTitleWithoutAStack, NoneSet) {
  for (const char* term : {"linux", "vt100", "screen-256color", "tmux-256color"}) {
    Options options;
    options.term = term;
    PtySession session(options);
    ASSERT_TRUE(session.waitForText("HIT ANY KEY")) << term;
    session.send("\r\x1b");
    ASSERT_TRUE(session.waitForExit()) << term;
    EXPECT_EQ(session.output().find("\x1b]"), std::string::npos) << term;
    EXPECT_EQ(session.output().find("QUELLMARK 3.20 ("), std::string::npos) << term;
  }
}

// A line at a time, even on an xterm, no title: the terminal keeps its own.
TEST(WindowTitleUnderLinear, NoneSet) {
  Options options;
  options.arguments = {"--linear"};
  PtySession session(options);
  ASSERT_TRUE(session.waitForText("HIT ANY KEY")) << session.screenText();
  session.sendSignal(SIGTERM);
  ASSERT_TRUE(session.waitForExit()) << session.screenText();
  EXPECT_EQ(session.output().find("\x1b]"), std::string::npos);
  EXPECT_EQ(session.output().find("QUELLMARK 3.20 ("), std::string::npos);
}

}  // namespace
}  // namespace quellmark::e2e
