// The linear mode end to end: transcripts written by hand from the screens'
// rules, typed through a pipe and through a pseudo-terminal of type dumb,
// which starts the mode by itself; its output holds no escape or control
// character, even where a printout's name holds them; a print holds the
// page Ctrl-P prints on the full screen, and a Ctrl-P prints in any line,
// at the leave question too; the end of input ends as a hang-up does and
// says so, the printout kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness/folder/folder.h"
#include "harness/printout/printout.h"
#include "harness/pty/pty_session.h"

namespace quellmark::e2e {
namespace {

using namespace harness;

// A transcript: lines told by the program, lines typed ("> " first), and
// the program's echo of a typed figure or field text ("= " first), told
// only where the terminal does not echo the line itself.
struct Step {
  bool typed;
  std::string text;
  bool echo = false;
};

std::vector<Step> transcript(const std::string& name) {
  std::ifstream file(std::string(LINEAR_TRANSCRIPTS) + "/" + name + ".txt");
  EXPECT_TRUE(file.good()) << name;
  std::vector<Step> steps;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('#')) continue;
    const bool typed = line.starts_with('>');
    const bool echo = line.starts_with("= ");
    const std::size_t mark = typed || echo ? std::min<std::size_t>(line.size(), 2) : 0;
    steps.push_back({typed, line.substr(mark), echo});
  }
  return steps;
}

// A terminal usually turns each newline into carriage return and newline; the transcripts' lines
// are compared with a newline alone.
std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The bytes that are neither printable nor the line end, in the locale's
// character set.
std::string strayBytes(const std::string& output, bool utf8) {
  std::string stray;
  for (const char c : output) {
    // Where char is signed, a byte from 0x80 would be negative and count as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    const bool control = (byte < 0x20 && byte != '\n') || byte == 0x7F;
    // In UTF-8 the bytes of é, 0xC3 and 0xA9, pass; in the C locale both are stray. Whether the
    // bytes form valid UTF-8 is not looked at.
    if (control || (!utf8 && byte >= 0x80)) stray += c;
  }
  return stray;
}

// Every told line has a letter or a digit: none is punctuation alone.
void expectEveryLineReadable(const std::string& told) {
  std::istringstream lines(told);
  for (std::string line; std::getline(lines, line);) {
    // An empty line fails as well, since any_of over nothing is false. The unsigned char matters
    // because isalnum is undefined for most negative values.
    EXPECT_TRUE(std::any_of(line.begin(), line.end(),
                            [](unsigned char ch) { return std::isalnum(ch) != 0; }))
        << "\"" << line << "\"";
  }
}

// The order is that of the names in nameOf, which uses the value as an index.
enum class Channel { kPipeUtf8, kPipeC, kDumbTerminal };

struct Run {
  const char* transcript;
  Channel channel;
};

// GoogleTest takes no hyphen in a test name, so they are taken out: help-screens through kPipeC
// becomes helpscreensThroughAPipeInTheCLocale.
std::string nameOf(const Run& run) {
  std::string name = run.transcript;
  std::erase(name, '-');
  const char* channel[] = {"ThroughAPipe", "ThroughAPipeInTheCLocale", "OnADumbTerminal"};
  return name + channel[static_cast<int>(run.channel)];
}

void PrintTo(const Run& run, std::ostream* os) {
  *os << nameOf(run);
}

class Transcript : public ::testing::TestWithParam<Run> {};

TEST_P(Transcript, TellsWhatTheScreensShowLineForLine) {
  const std::vector<Step> steps = transcript(GetParam().transcript);
  ASSERT_FALSE(steps.empty());
  Options options;
  if (GetParam().channel == Channel::kDumbTerminal) {
    // No --linear: the terminal's type starts the mode.
    options.term = "dumb";
    std::string soFar;
    PtySession session(options);
    for (const Step& step : steps) {
      if (step.typed) {
        ASSERT_TRUE(session.waitFor([&] {
          return withoutCarriageReturns(session.output()) == soFar;
        })) << "expected:\n"
            << soFar << "\ntold:\n"
            << withoutCarriageReturns(session.output());
        session.send(step.text + "\r");
      }
      // The terminal echoes what is typed, and the program does not again.
      if (!step.echo) soFar += step.text + "\n";
    }
    const auto exit = session.waitForExit();
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 0) << session.errorOutput();
    EXPECT_EQ(withoutCarriageReturns(session.output()), soFar);
    EXPECT_EQ(session.errorOutput(), "");
    return;
  }
  std::string typed;
  std::string told;
  for (const Step& step : steps) (step.typed ? typed : told) += step.text + "\n";
  options.arguments = {"--linear"};
  options.stdinText = typed;
  options.stdoutIsTerminal = false;
  const bool utf8 = GetParam().channel == Channel::kPipeUtf8;
  options.locale = utf8 ? "C.UTF-8" : "C";
  PtySession session(options);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0) << session.errorOutput();
  EXPECT_EQ(session.pipedOutput(), told);
  EXPECT_EQ(session.errorOutput(), "");
  EXPECT_EQ(session.output(), "") << "nothing written to the terminal";
  EXPECT_EQ(strayBytes(session.pipedOutput(), utf8), "");
  expectEveryLineReadable(session.pipedOutput());
}

std::vector<Run> everyRun() {
  std::vector<Run> runs;
  for (const char* name : {"quick-calculation-schedule", "quick-calculation-full-analysis",
                           "worksheet", "help-screens", "corrections-and-refusals"}) {
    for (const Channel channel : {Channel::kPipeUtf8, Channel::kPipeC, Channel::kDumbTerminal}) {
      runs.push_back({name, channel});
    }
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(E2e, Transcript, ::testing::ValuesIn(everyRun()),
                         [](const auto& testCase) { return nameOf(testCase.param); });

// Typed both on the full screen and in linear mode, so that the two printed pages can be compared;
// its order with partial custody comes to $ 65.61.
const std::vector<std::string> kWorkedCase{"600", "20", "10", "400", "10", "0", "2", "1"};

// Fails the test unless there is exactly one file; gives the first by name, or an empty string
// where there is none.
std::string onlyFile(const Folder& folder) {
  const std::vector<std::string> names = folder.names();
  EXPECT_EQ(names.size(), 1u);
  return names.empty() ? std::string() : folder.path() + "/" + names.front();
}

// The worked case's results printed with Ctrl-P on the full screen.
std::string printedOnTheFullScreen(const Folder& folder) {
  Options options;
  options.arguments = {"--print-to", folder.path()};
  PtySession session(options);
  EXPECT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  session.send("x");
  EXPECT_TRUE(session.waitForTextAt(10, 27, "1 Quick Calculation Screen"));
  session.send("\r");
  for (const std::string& figure : kWorkedCase) session.send(figure + "\r");
  EXPECT_TRUE(session.waitForTextAt(23, 4, "Support Order with Partial Custody"));
  session.send("\x10");
  // The print must have reached the folder before the next key starts the way out of the program.
  EXPECT_TRUE(session.waitFor([&] { return !folder.names().empty(); }));
  session.send("x");
  EXPECT_TRUE(session.waitForText("DO YOU WANT TO RETURN TO THE MAIN MENU?"));
  session.send("n");
  EXPECT_EQ(session.waitForExit().value_or(ExitStatus{}).code, 0);
  return onlyFile(folder);
}

TEST(LinearPrint, HoldsThePageCtrlPPrintsAndTheEndOfInputKeepsIt) {
  Folder fullScreen;
  const std::string expected = printedOnTheFullScreen(fullScreen);

  Folder linear;
  Options options;
  options.arguments = {"--linear", "--print-to", linear.path()};
  options.environment = {{"HOME", linear.path()}};
  std::string typed = "\n\n";
  for (const std::string& figure : kWorkedCase) typed += figure + "\n";
  // The input ends at the results, right after the print.
  options.stdinText = typed + "/print\n";
  options.stdoutIsTerminal = false;
  PtySession session(options);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 3) << "the end of input is a hang-up";
  const std::string printout = onlyFile(linear);
  ASSERT_FALSE(printout.empty());
  EXPECT_NE(session.errorOutput().find("the printout is in " + printout), std::string::npos)
      << session.errorOutput();
  // The notice is told after the results, and the prompt not again.
  const std::string told = session.pipedOutput();
  const std::string results = "Support Order with Partial Custody $ 65.61 (any key)\n";
  ASSERT_NE(told.find(results), std::string::npos) << told;
  const std::string after = told.substr(told.find(results) + results.size());
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 1) << after;
  // The same words as on the full screen, the folder named.
  EXPECT_EQ(after, "Printed screen 1 to ~" + printout.substr(linear.path().size()) + "\n");
  EXPECT_EQ(strayBytes(told, true), "");

  // The printed screen's lines, above the sheet's foot.
  constexpr std::size_t kPrintedLines = 53;
  const Grid want = gridOf(expected);
  const Grid got = gridOf(printout);
  ASSERT_EQ(want.sheets.size(), 1u);
  ASSERT_EQ(got.sheets.size(), 1u);
  ASSERT_GE(want.sheets[0].size(), kPrintedLines);
  ASSERT_GE(got.sheets[0].size(), kPrintedLines);
  const std::vector<std::string> wantLines(want.sheets[0].begin(),
                                           want.sheets[0].begin() + kPrintedLines);
  const std::vector<std::string> gotLines(got.sheets[0].begin(),
                                          got.sheets[0].begin() + kPrintedLines);
  EXPECT_EQ(gotLines, wantLines);
  EXPECT_NE(std::find_if(gotLines.begin(), gotLines.end(),
                         [](const std::string& line) {
                           return line.find("Support Order with Partial Custody") !=
                                  std::string::npos;
                         }),
            gotLines.end());
}

TEST(LinearMode, AFullScreenTerminalStartsTheFullScreen) {
  Options options;
  options.term = "xterm";
  PtySession session(options);
  ASSERT_TRUE(session.waitForTextAt(22, 33, " HIT ANY KEY")) << session.screenText();
  EXPECT_EQ(session.output().find("Linear mode"), std::string::npos);
  EXPECT_NE(session.output().find('\x1b'), std::string::npos);
}

TEST(LinearMode, AHangUpKeepsThePrintoutAndSaysWhereItIs) {
  Folder folder;
  Options options;
  options.term = "dumb";
  options.arguments = {"--print-to", folder.path()};
  PtySession session(options);
  ASSERT_TRUE(
      session.waitFor([&] { return session.output().find("(any key)") != std::string::npos; }));
  session.send("/print\r");
  ASSERT_TRUE(session.waitFor([&] { return !folder.names().empty(); }));
  session.hangUp();
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->signal, SIGHUP) << "status " << exit->code << ", " << session.errorOutput();
  EXPECT_NE(session.errorOutput().find("the printout is in " + onlyFile(folder)), std::string::npos)
      << session.errorOutput();
}

TEST(LinearMode, TheEndOfInputEndsAsAHangUpAndSaysSo) {
  Options options;
  options.arguments = {"--linear"};
  options.stdinText = "\n";
  options.stdoutIsTerminal = false;
  PtySession session(options);
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 3);
  EXPECT_EQ(session.errorOutput(), "quellmark: the input ended\n");
  // The last wait was told, the main menu.
  EXPECT_NE(session.pipedOutput().find("1 Quick Calculation Screen (highlighted)"),
            std::string::npos);
}

}  // namespace
}  // namespace quellmark::e2e

namespace quellmark::e2e {
namespace {

using namespace harness;

// The linear mode through a pipe, its prints going to the path, the text
// typed.
Options printingThroughAPipe(const std::string& printTo, std::string typed) {
  Options options;
  options.arguments = {"--linear", "--print-to", printTo};
  options.stdinText = std::move(typed);
  options.stdoutIsTerminal = false;
  return options;
}

// The told output holds no escape or control byte even where the printout's
// name, which the print's notice tells, holds ESC and BEL.
TEST(LinearNoEscape, APrintoutNamedWithEscapeAndBellIsToldWithoutThem) {
  Folder folder;
  PtySession session(printingThroughAPipe(folder.path() + "/court\x1b[31mred\x07", "/print\n"));
  ASSERT_TRUE(session.waitForExit().has_value());
  const std::string told = session.pipedOutput();
  ASSERT_NE(told.find("court?[31mred?"), std::string::npos) << told;
  EXPECT_EQ(told.find('\x1b'), std::string::npos);
  EXPECT_EQ(told.find('\x07'), std::string::npos);
}

TEST(LinearPrint, PrintAtTheLeaveQuestionPrintsAndAsksAgain) {
  Folder folder;
  PtySession session(printingThroughAPipe(folder.path(), "\n/esc\n/print\nn\n/esc\nmore\x10\ny\n"));
  const auto exit = session.waitForExit();
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->code, 0) << session.errorOutput();
  EXPECT_EQ(folder.names().size(), 1u) << "two prints, one printout";
  const std::string told = session.pipedOutput();
  const std::string asked = "leave? (y/n)\n";
  const std::size_t first = told.find(asked);
  ASSERT_NE(first, std::string::npos) << told;
  // The print's notice, the question again; n keeps the main menu.
  const std::string after = told.substr(first + asked.size());
  EXPECT_TRUE(after.starts_with("Printed screen 1 to ")) << after;
  EXPECT_NE(after.find(asked + "1 Quick Calculation Screen (highlighted)\n"), std::string::npos)
      << after;
  EXPECT_NE(after.find("Printed screen 2 to "), std::string::npos) << "Ctrl-P in an answer";
}

TEST(LinearPrint, ACtrlPInAWordThatIsNonePrintsAllTheSame) {
  Folder folder;
  PtySession session(printingThroughAPipe(folder.path(), "/x\x10\n"));
  ASSERT_TRUE(session.waitForExit().has_value());
  EXPECT_EQ(folder.names().size(), 1u);
  EXPECT_NE(session.pipedOutput().find("(not understood"), std::string::npos);
}

}  // namespace
}  // namespace quellmark::e2e
