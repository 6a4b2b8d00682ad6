// Options read as getopt_long reads them, but a number is always an operand.
#include "app/options/option_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellmark {
namespace {

constexpr OptionSpec kSpecs[] = {
    {"print-to", 0, OptionSpec::Argument::kRequired, "a path"},
    {"printer", 0, OptionSpec::Argument::kOptional},
    {"calculate"},
    {"csv"},
    {"help", 'h'},
    {"version", 'V'},
    {"output", 'o', OptionSpec::Argument::kRequired, "a file"},
};

// The options as "name" or "name=value" in order, then "|" and the operands,
// then "!" and the error when there is one.
std::string parse(std::vector<std::string> words, bool posixlyCorrect = false) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  const ParsedArguments parsed = parseArguments(kSpecs, arguments, posixlyCorrect);
  std::string shown;
  for (const ParsedOption& option : parsed.options) {
    shown += std::string(kSpecs[option.spec].longName);
    if (option.value) shown += "=" + std::string(*option.value);
    shown += ' ';
  }
  shown += '|';
  for (const std::string_view operand : parsed.operands) shown += " " + std::string(operand);
  if (parsed.error) shown += " !" + *parsed.error;
  return shown;
}

struct Case {
  std::vector<std::string> words;
  std::string parsed;
};

TEST(OptionParser, ReadsAsGetoptLongDoes) {
  const Case cases[] = {
      {{"-h"}, "help |"},
      {{"-V", "--version"}, "version version |"},
      {{"-hV"}, "help version |"},
      // Abbreviations, and an exact name before the longer ones it begins.
      {{"--calc", "--hel", "--v"}, "calculate help version |"},
      {{"--printer"}, "printer |"},
      {{"--p"}, "| !option '--p' is ambiguous: it may be --print-to or --printer"},
      {{"--c"}, "| !option '--c' is ambiguous: it may be --calculate or --csv"},
      {{"--print"}, "| !option '--print' is ambiguous: it may be --print-to or --printer"},
      // Arguments: attached, separate (whatever the next one is), optional.
      {{"--print-to", "--csv", "--print-to=a=b", "--printer=x", "--printer", "y"},
       "print-to=--csv print-to=a=b printer=x printer | y"},
      {{"-ofile", "-o", "-h", "-ho"}, "output=file output=-h help | !-o needs a file"},
      {{"--print-to"}, "| !--print-to needs a path"},
      {{"--help=yes"}, "| !option --help takes no argument"},
      {{"--verbose=2"}, "| !unknown option '--verbose=2'"},
      {{"--=x"}, "| !unknown option '--=x'"},
      // Permuted, and ended by "--"; "-" is an operand.
      {{"1", "--csv", "2", "-", "--", "--help", "-h"}, "csv | 1 2 - --help -h"},
      // What is meant as a number is an operand, taken or not; anything
      // else with a dash is an option.
      {{"--calculate", "600", "-20", "-0.5", "-.5e3", "+3", "-1E-2"},
       "calculate | 600 -20 -0.5 -.5e3 +3 -1E-2"},
      {{"-1e999", "-inf", "-INFINITY", "-NaN", "-$5", "-1,5", "-.", "-1x"},
       "| -1e999 -inf -INFINITY -NaN -$5 -1,5 -. -1x"},
      {{"-e"}, "| !unknown option '-e'"},
      {{"-in"}, "| !unknown option '-i' in '-in'"},
      {{"-na"}, "| !unknown option '-n' in '-na'"},
      {{"-hx", "--csv"}, "help | !unknown option '-x' in '-hx'"},
      // The message shows what was typed, without its control characters.
      {{"--a\x1b[2Jb"}, "| !unknown option '--a\\033[2Jb'"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& word : c.words) line += word + ' ';
    EXPECT_EQ(parse(c.words), c.parsed) << line;
  }
}

TEST(OptionParser, PosixlyCorrectEndsTheOptionsAtTheFirstOperand) {
  EXPECT_EQ(parse({"--csv", "1", "--help", "-2"}, true), "csv | 1 --help -2");
  EXPECT_EQ(parse({"-5", "--csv"}, true), "| -5 --csv");
  EXPECT_EQ(parse({"--csv", "1", "--help"}, false), "csv help | 1");
}

}  // namespace
}  // namespace quellmark
