// Where the program cannot run, it says why in one line on standard error
// and ends with status 3 before it touches the terminal.
#include <gtest/gtest.h>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;
namespace {

struct Refusal {
  const char* name;
  Options options;
  std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, SaysWhyAndLeavesTheTerminalAlone) {
  PtySession session(GetParam().options);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 3);
  EXPECT_EQ(session.errorOutput(), GetParam().message);
  EXPECT_EQ(session.output(), "");
  EXPECT_EQ(session.pipedOutput(), "");
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
}

Options withTerm(std::optional<std::string> term) {
  Options options;
  options.term = std::move(term);
  return options;
}

Options withoutTerminalInput() {
  Options options;
  options.stdinIsTerminal = false;
  return options;
}

// A terminal without cursor addressing is served a line at a time, but only
// where both standard input and output are the terminal.
Options dumbWithoutTerminalInput() {
  Options options = withoutTerminalInput();
  options.term = "dumb";
  return options;
}

Options withoutTerminalOutput(bool terminalInput = true) {
  Options options;
  options.stdoutIsTerminal = false;
  options.stdinIsTerminal = terminalInput;
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Refused,
    ::testing::Values(Refusal{"TermUnset", withTerm(std::nullopt), "quellmark: TERM is not set\n"},
                      Refusal{"TermEmpty", withTerm(""), "quellmark: TERM is not set\n"},
                      Refusal{"TermUnknown", withTerm("no-such-terminal"),
                              "quellmark: unknown terminal type \"no-such-terminal\"\n"},
                      Refusal{"TermDumbInputNotATerminal", dumbWithoutTerminalInput(),
                              "quellmark: standard input is not a terminal\n"},
                      Refusal{"StdinNotATerminal", withoutTerminalInput(),
                              "quellmark: standard input is not a terminal\n"},
                      Refusal{"StdoutNotATerminal", withoutTerminalOutput(),
                              "quellmark: standard output is not a terminal\n"},
                      Refusal{"NeitherATerminal", withoutTerminalOutput(false),
                              "quellmark: standard input is not a terminal\n"}),
    [](const ::testing::TestParamInfo<Refusal>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace quellmark::e2e
