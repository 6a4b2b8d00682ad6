// The terminfo terminal on its own, through a stand-in program that shows the
// BIOS code of every key it reads: key decoding from real terminal bytes,
// the cursor, the bell, pauses and what a small change costs.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "harness/pty/pty_session.h"

namespace quellmark {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

Options probe(std::string term = "xterm-256color") {
  Options options;
  options.program = TERMINAL_PROBE;
  options.term = std::move(term);
  return options;
}

class TerminfoTerminal : public ::testing::Test {
 protected:
  void start(Options options = probe()) {
    session.emplace(options);
    ASSERT_TRUE(session->waitForTextAt(0, 0, "keys:")) << session->screenText();
    session->settle(50ms);
  }

  // Types the bytes and waits for these codes to be the last ones read.
  void expectKeys(std::string_view bytes, const std::string& codes) {
    session->send(bytes);
    EXPECT_TRUE(session->waitFor([&] { return keysShown().ends_with(codes); }))
        << "sent " << testing::PrintToString(std::string(bytes)) << ", shown " << keysShown();
  }

  std::string keysShown() const {
    std::string row = session->rowText(0);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }

  std::optional<PtySession> session;
};

TEST_F(TerminfoTerminal, KeysArriveAsBiosCodes) {
  start();
  expectKeys(
      "\r\t \x7f\b"
      "a"
      "A"
      "1",
      "1C0D 0F09 3920 0E08 0E08 1E61 1E41 0231");
  expectKeys("\x1b[A\x1bOB\x1b[1;5C\x1b[D\x1b[H\x1bOF", "4800 5000 4D00 4B00 4700 4F00");
  expectKeys("\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[Z", "5200 5300 4900 5100 0F00");
  expectKeys("\x1bOP\x1b[12~\x1b[15~\x1b[21~\x1b[[B", "3B00 3C00 3F00 4400 3C00");
  expectKeys("\xc3\xa9\xe2\x96\x91\xe2\x82\xac", "0082 00B0");
  // An unknown sequence leaves no trace.
  expectKeys("\x1b[99~z", "2C7A");
  EXPECT_FALSE(keysShown().ends_with("2C7A 2C7A"));
}

TEST_F(TerminfoTerminal, EscapeAloneAnswersAfterAShortWait) {
  start();
  expectKeys("\x1b", "011B");
  // With a character it is Alt with it: Alt-X.
  expectKeys("\x1bx", "011B 2D00");
  // Escape then a sequence's start a moment later is still the sequence.
  session->send("\x1b[");
  std::this_thread::sleep_for(2ms);
  expectKeys("B", "2D00 5000");
  // Alone for longer, it is Alt with the opener: Alt-[.
  expectKeys("\x1b[", "5000 1A00");
}

TEST_F(TerminfoTerminal, TheTerminalsOwnKeySequences) {
  // cons25 sends "ESC [ M" for F1, "ESC [ L" for Ins and "ESC [ G" for
  // PgDn, which only its terminfo entry tells.
  start(probe("cons25"));
  expectKeys("\x1b[M\x1b[L\x1b[G", "3B00 5200 5100");
}

TEST_F(TerminfoTerminal, TheCursorFollowsThePc) {
  start();
  EXPECT_FALSE(session->cursor().visible);
  session->send("u");
  ASSERT_TRUE(session->waitFor([&] { return session->cursor().visible; }));
  session->settle(50ms);
  EXPECT_EQ(session->cursor().row, 5);
  EXPECT_EQ(session->cursor().col, 10);
  EXPECT_EQ(session->cursor().shape, 2);  // underline for scan lines 6 to 7
  session->send("b");
  ASSERT_TRUE(session->waitFor([&] { return session->cursor().row == 6; }));
  session->settle(50ms);
  EXPECT_EQ(session->cursor().col, 20);
  EXPECT_EQ(session->cursor().shape, 1);  // block for the half block 4 to 7
  EXPECT_TRUE(session->cursor().visible);
  session->send("h");
  EXPECT_TRUE(session->waitFor([&] { return !session->cursor().visible; }));
}

TEST_F(TerminfoTerminal, Bell) {
  start();
  expectKeys("e", "1265");
  EXPECT_TRUE(session->waitFor([&] { return session->bells() == 1; }));
}

TEST_F(TerminfoTerminal, PausesSleepAndStopSignalsEndThemAtOnce) {
  start();
  const auto before = std::chrono::steady_clock::now();
  session->send("p");
  ASSERT_TRUE(session->waitForTextAt(1, 0, "paused"));
  // Two ticks of the BIOS clock.
  EXPECT_GE(std::chrono::steady_clock::now() - before, 100ms);
  session->send("p");
  session->settle(10ms);
  session->sendSignal(SIGTERM);
  const auto exit = session->waitForExit(50ms);
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGTERM);
  EXPECT_TRUE(sameModes(session->modesNow(), session->modesAtStart()));
}

TEST_F(TerminfoTerminal, ASmallChangeCostsAFewBytes) {
  start();
  expectKeys("a", "1E61");
  session->settle(50ms);
  const std::size_t before = session->output().size();
  expectKeys("b", "3062");
  session->settle(50ms);
  // Five new cells and the cursor: nothing like the 2000 cells of the page.
  EXPECT_LT(session->output().size() - before, 100u);
}

}  // namespace
}  // namespace quellmark
