/*
 * Turns the argument vector into either an exit status or the settings a run starts with. The
 * parser matches the arguments against one option table, then a walk over the results writes
 * screen settings straight into the caller's options and gathers what can only be judged once all
 * are read. After the walk come the parser's error, the checks on combinations, and then either
 * the calculation or the choice of a print target. An empty result alone means that the program
 * should start; after any other the options may be partly filled in.
 */
#include "command_line.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "app/calculate/calculate.h"
#include "app/calculate/case_inputs.h"
#include "app/options/option_parser.h"
#include "app/output_sink/output_sink.h"
#include "app/program_run.h"
#include "identity/program_identity.h"
#include "package_maintainer.h"
#include "paper/print_service.h"
#include "text/printable.h"

namespace quellmark {

namespace {

// The warning and the maintainer are joined in from their constants at each call. Nothing ties
// this text to kOptions, so a new or changed option needs its line here too.
std::string usage() {
  return std::string(
             "Usage: quellmark [--linear] [--print-to PATH] [--printer[=DESTINATION]] [--hold]\n"
             "       quellmark --calculate [--json | --csv] [F1 ... F8]\n"
             "       quellmark -h | --help | -V | --version\n"
             "Works out weekly child-support orders under the Indiana child support\n"
             "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
             "With --linear, or by itself on a terminal that cannot move its cursor\n"
             "(TERM=dumb), the screens are told a line at a time, for screen readers\n"
             "and braille displays; standard input and output may then be pipes.\n"
             "\n") +
         std::string(kGuidelinesWarning) +
         "\n"
         "\n"
         "Ctrl-P, or the terminal's Print key, prints the screen into a PDF file. Each\n"
         "sheet's footer names the program and its version, says the sheet is not a\n"
         "court form, gives the local date and time of the sheet's first print and\n"
         "\"sheet N of M\", and carries the warning above.\n"
         "\n"
         "  --linear                 tell the screens a line at a time and read\n"
         "                           lines; /help lists the words it takes\n"
         "  --print-to PATH          print into this file, or into this folder, not\n"
         "                           into quellmark-DATE-TIME.pdf in the current one\n"
         "  --printer[=DESTINATION]  at the end, hand the printout to lp for the\n"
         "                           default printer or DESTINATION, and remove the\n"
         "                           file once lp has taken it\n"
         "  --hold                   when the run printed, a print failed or the run\n"
         "                           failed, keep what it says until a key is pressed\n"
         "  -h, --help               show this help and exit\n"
         "  -V, --version            show the version and exit\n"
         "  --                       end the options\n"
         "\n"
         "  --calculate  work out cases without the screen, for scripts: the eight\n"
         "               figures of a case as the quick calculation asks for them\n"
         "               (Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number)\n"
         "               on each line of standard input, split at blanks, commas or\n"
         "               semicolons, under a header naming them in any order or none,\n"
         "               or as the eight arguments; out come the figures the screens\n"
         "               show and the order for the case, and each bad line is named\n"
         "               on standard error\n"
         "  --json       with --calculate: one JSON object a case (JSON Lines)\n"
         "  --csv        with --calculate: one CSV row a case, under one header\n"
         "\n"
         "Options may be abbreviated (--calc) and given in any order, before or after\n"
         "the figures; a figure such as -20 is never taken for an option.\n"
         "Without --calculate, --help or --version the program starts; it prints\n"
         "into the current folder. From the desktop menu, quellmark-desktop opens a\n"
         "terminal window of 80x25 (sized by the terminal's own options) and starts\n"
         "the program in it with --print-to the documents folder and --hold.\n"
         "See quellmark(1); its OUTPUT NAMES explain every name --calculate writes.\n"
         "Report bugs to the package's maintainer: " +
         kPackageMaintainer + "\n";
}

constexpr const char* kVersionText =
    "QUELLMARK 3.20\n"
    "Copyright (c) 2026 the QUELLMARK developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The text on standard output, which may be full or closed: that is said
// on standard error, not passed over.
int answer(const std::string& text) {
  try {
    OutputSink out(STDOUT_FILENO);
    out.write(text);
    // Flushed inside the try, so that an OutputError raised only now still reaches the catch and
    // turns the exit status into a failure.
    out.flush();
  } catch (const OutputError& error) {
    std::fprintf(stderr, "quellmark: cannot write the output: %s\n", std::strerror(error.error));
    return kInputOutputStatus;
  }
  return 0;
}

// Every option, in one table: a new one is a name here, its line in
// kOptions at the same place, and a case below.
enum class Option { kLinear, kPrintTo, kPrinter, kHold, kCalculate, kJson, kCsv, kHelp, kVersion };
// The assertion below counts from this name: kVersion is 8, so the table must have 9 lines. It has
// to move along when an Option is added after kVersion, or a missing line goes unnoticed.
constexpr auto kLastOption = Option::kVersion;

// The place of a line is the number the parser reports and the walk casts back to Option: "json"
// stands at index 5, and kJson is 5. The assertion checks the number of lines, not their order, so
// two swapped lines would compile and make each option act as the other.
constexpr OptionSpec kOptions[] = {
    {"linear"},
    {"print-to", 0, OptionSpec::Argument::kRequired, "a path"},
    {"printer", 0, OptionSpec::Argument::kOptional},
    {"hold"},
    {"calculate"},
    {"json"},
    {"csv"},
    {"help", 'h'},
    {"version", 'V'},
};
static_assert(std::size(kOptions) == static_cast<std::size_t>(kLastOption) + 1,
              "one line of kOptions for each Option");

int refuse(const std::string& text) {
  std::fprintf(stderr, "quellmark: %s; try 'quellmark --help'\n", text.c_str());
  return kUsageStatus;
}

// What the options asked for, once every one is read.
struct Asked {
  bool calculate = false;
  // Empty when neither --json nor --csv was given, which is how plain text under --calculate is
  // told from a format asked for without it.
  std::optional<calculate::OutputFormat> format;
  std::optional<std::string> printTo;
  // The first option given that goes with the screen only.
  std::optional<std::string_view> screenOption;
};

// The options and what is left of the command line checked together: the
// exit status when they are refused.
std::optional<int> refusedCombination(const Asked& asked, std::size_t operands,
                                      std::string_view firstOperand) {
  if (asked.calculate) {
    if (asked.screenOption) {
      return refuse(std::string(*asked.screenOption) + " does not go with --calculate");
    }
    // No figures at all is accepted too, since the cases then come from standard input; 7 or 9 are
    // refused.
    if (operands != 0 && operands != calculate::kCaseFigures) {
      return refuse("a case takes " + std::to_string(calculate::kCaseFigures) + " figures, not " +
                    std::to_string(operands));
    }
    return std::nullopt;
  }
  if (asked.format) {
    return refuse(std::string(asked.format == calculate::OutputFormat::kJson ? "--json" : "--csv") +
                  " goes with --calculate");
  }
  if (operands != 0) return refuse("unexpected argument '" + printable(firstOperand) + "'");
  return std::nullopt;
}

}  // namespace

// A status of 0 is an answer as well, as after --help, so the caller must ask whether the result
// holds a value and not whether it is zero.
std::optional<int> answerCommandLine(int argc, char** argv, ProgramOptions& options) {
  PrintOptions& print = options.print;
  // The program's name is skipped. An argc of 0 gives an empty span, where a plain argc - 1 would
  // turn into a huge size. POSIXLY_CORRECT counts as soon as it is set, even to nothing.
  const ParsedArguments parsed =
      parseArguments(kOptions, std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0),
                     std::getenv("POSIXLY_CORRECT") != nullptr);
  Asked asked;
  // Each option acts in its order, as with getopt: --help and --version
  // answer at once, and an option that cannot be read is refused only when
  // neither came before it.
  for (const ParsedOption& option : parsed.options) {
    switch (static_cast<Option>(option.spec)) {
      case Option::kHelp:
        // Leaving here passes over whatever follows and the checks after the loop: --calculate
        // --linear --help shows the help, though the first two would be refused without it.
        return answer(usage());
      case Option::kVersion:
        return answer(kVersionText);
      case Option::kCalculate:
        asked.calculate = true;
        break;
      case Option::kJson:
      case Option::kCsv: {
        const auto format = static_cast<Option>(option.spec) == Option::kJson
                                ? calculate::OutputFormat::kJson
                                : calculate::OutputFormat::kCsv;
        // The same format twice is accepted; only two different ones are refused. That happens
        // during the walk, so --json --csv --help is refused while --help --json --csv shows the
        // help.
        if (asked.format && *asked.format != format) {
          std::fputs("quellmark: --json and --csv cannot go together\n", stderr);
          return kUsageStatus;
        }
        asked.format = format;
        break;
      }
      case Option::kLinear:
        options.linear = true;
        // The first screen option keeps its place, so --hold --linear --calculate is refused by
        // naming --hold. The field is only a view, so what it is given must outlast it, as these
        // literals do.
        if (!asked.screenOption) asked.screenOption = "--linear";
        break;
      case Option::kPrintTo:
        // Read without a check because kOptions marks the argument as required. A later --print-to
        // replaces an earlier one.
        asked.printTo = std::string(*option.value);
        if (!asked.screenOption) asked.screenOption = "--print-to";
        break;
      case Option::kHold:
        print.holdEndLine = true;
        if (!asked.screenOption) asked.screenOption = "--hold";
        break;
      case Option::kPrinter:
        if (option.value) {
          const std::string destination(*option.value);
          if (const auto whyNot = refusedDestination(destination)) {
            std::fprintf(stderr, "quellmark: printer destination '%s' refused: it %s\n",
                         printable(destination).c_str(), whyNot->c_str());
            return kUsageStatus;
          }
          print.destination = destination;
        } else {
          // The last --printer decides: after --printer=office a bare --printer goes back to lp's
          // default.
          print.destination.reset();
        }
        print.toPrintService = true;
        if (!asked.screenOption) asked.screenOption = "--printer";
        break;
    }
  }
  if (parsed.error) return refuse(*parsed.error);
  const std::string_view firstOperand = parsed.operands.empty() ? "" : parsed.operands.front();
  if (const auto refused = refusedCombination(asked, parsed.operands.size(), firstOperand)) {
    return refused;
  }
  if (asked.calculate) {
    return calculate::run(asked.format.value_or(calculate::OutputFormat::kText), parsed.operands);
  }
  // Reached only for a run with the screen, so --help and --calculate never get as far as choosing
  // a print target.
  PrintTargetOrWhyNot target = printTargetFor(asked.printTo);
  if (!target.target) {
    std::fprintf(stderr, "quellmark: cannot print to '%s': %s\n", printable(*asked.printTo).c_str(),
                 target.whyNot.c_str());
    return kUsageStatus;
  }
  print.target = std::move(*target.target);
  return std::nullopt;
}

}  // namespace quellmark
