// The one run of the program, as the process entry makes it, with terminals
// that fail: what comes out is the internal-error status and its message,
// the terminal given back.
#include "app/program_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "harness/machine/scripted_machine.h"

namespace quellmark {
namespace {

// Shows pages like any terminal, but fails the first time the program waits
// for a key; tells when it has been given back.
class FailingTerminal : public Terminal {
 public:
  FailingTerminal(VideoPage& shown, bool& givenBack) : shown_(shown), givenBack_(givenBack) {}
  ~FailingTerminal() override { givenBack_ = true; }

  void present(const VideoPage& page, const HardwareCursor&, const PageNotes&) override {
    shown_ = page;
  }
  bool showsPage() const override { return true; }
  void waitForKeys(std::deque<KeyCode>&, const Wait&) override {
    throw std::runtime_error("the keyboard stopped answering");
  }
  bool pollKeys(std::deque<KeyCode>&) override { return false; }
  void beep() override {}
  void sleepFor(std::chrono::microseconds) override {}
  void showNotice(std::string) override {}

 private:
  VideoPage& shown_;
  bool& givenBack_;
};

TEST(ProgramRun, ATerminalThatFailsEndsTheRunWithTheInternalErrorStatusAndItsMessage) {
  VideoPage shown{};
  bool givenBack = false;
  ScriptedPrinter printer;
  const ProgramOutcome outcome =
      runProgram([&] { return std::make_unique<FailingTerminal>(shown, givenBack); }, printer);
  EXPECT_EQ(outcome.status, 70);
  EXPECT_EQ(outcome.message, "internal error: the keyboard stopped answering\n");
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_TRUE(givenBack) << "the terminal is given back before the run returns";
  EXPECT_EQ(harness::rowText(shown, 22, 33, 12), " HIT ANY KEY") << "at the opening's wait";
}

TEST(ProgramRun, AnOpenerThatThrowsEndsTheSameWay) {
  ScriptedPrinter printer;
  const ProgramOutcome outcome = runProgram(
      []() -> std::unique_ptr<Terminal> { throw std::runtime_error("no terminal to open"); },
      printer);
  EXPECT_EQ(outcome.status, kInternalErrorStatus);
  EXPECT_EQ(outcome.message, "internal error: no terminal to open\n");
  EXPECT_EQ(outcome.signal, 0);
}

}  // namespace
}  // namespace quellmark
