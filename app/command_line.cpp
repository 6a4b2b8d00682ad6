#include "command_line.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "app/calculate/calculate.h"
#include "app/calculate/output_sink.h"
#include "app/program_run.h"
#include "package_maintainer.h"
#include "terminal/paper/print_service.h"
#include "text/printable.h"

namespace quellmark {

namespace {

std::string usage() {
  return std::string(
             "Usage: quellmark [--print-to PATH] [--printer[=DESTINATION]] [--hold]\n"
             "       quellmark --calculate [--json | --csv] [F1 ... F8]\n"
             "       quellmark --help | --version\n"
             "Works out weekly child-support orders under the Indiana child support\n"
             "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
             "Ctrl-P, or the terminal's Print key, prints the screen into a PDF file.\n"
             "\n"
             "The schedule and formulas are the ones the DOS program carried, written for\n"
             "the Indiana guidelines of about 1989, not today's, and not checked against\n"
             "the official text: an order made today needs the current guidelines.\n"
             "\n"
             "  --print-to PATH          print into this file, or into this folder, not\n"
             "                           into quellmark-DATE-TIME.pdf in the current one\n"
             "  --printer[=DESTINATION]  at the end, hand the printout to lp for the\n"
             "                           default printer or DESTINATION, and remove the\n"
             "                           file once lp has taken it\n"
             "  --hold                   when the run printed, a print failed or the run\n"
             "                           failed, keep what it says until a key is pressed\n"
             "  --help                   show this help and exit\n"
             "  --version                show the version and exit\n"
             "  --                       end the options\n"
             "\n"
             "  --calculate  work out cases without the screen, for scripts: the eight\n"
             "               figures of a case as the quick calculation asks for them\n"
             "               (Ncust Med ChldSuppt Cust Med2 ChldSuppt2 Children Number)\n"
             "               on each line of standard input, split at blanks or commas,\n"
             "               or as the eight arguments; out come the figures the screens\n"
             "               show, and each bad line is named on standard error\n"
             "  --json       with --calculate: one JSON object a case (JSON Lines)\n"
             "  --csv        with --calculate: one CSV row a case, under one header\n"
             "\n"
             "Without --calculate, --help or --version the program starts; it prints\n"
             "into the current folder. From the desktop menu, quellmark-desktop opens a\n"
             "terminal window of 80x25 (sized by the terminal's own options) and starts\n"
             "the program in it with --print-to the documents folder and --hold.\n"
             "See quellmark(1).\n"
             "Report bugs to the package's maintainer: ") +
         kPackageMaintainer + "\n";
}

constexpr const char* kVersion =
    "QUELLMARK 3.20\n"
    "Copyright (c) 2026 the QUELLMARK developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The text on standard output, which may be full or closed: that is said
// on standard error, not passed over.
int answer(const std::string& text) {
  try {
    calculate::OutputSink out(STDOUT_FILENO);
    out.write(text);
    out.flush();
  } catch (const calculate::OutputError& error) {
    std::fprintf(stderr, "quellmark: cannot write the output: %s\n", std::strerror(error.error));
    return kInputOutputStatus;
  }
  return 0;
}

// The printer's options, wherever they stand among the others.
enum class Taken { kNotAPrintOption, kTaken, kRefused };

Taken takePrintOption(int argc, char** argv, int& at, PrintOptions& print,
                      std::optional<std::string>& printTo) {
  const std::string_view argument = argv[at];
  if (argument == "--print-to") {
    if (at + 1 == argc) {
      std::fputs("quellmark: --print-to needs a path; try 'quellmark --help'\n", stderr);
      return Taken::kRefused;
    }
    printTo = argv[++at];
    return Taken::kTaken;
  }
  if (argument.starts_with("--print-to=")) {
    printTo = std::string(argument.substr(std::string_view("--print-to=").size()));
    return Taken::kTaken;
  }
  if (argument == "--hold") {
    print.holdEndLine = true;
    return Taken::kTaken;
  }
  if (argument == "--printer") {
    print.toPrintService = true;
    print.destination.reset();
    return Taken::kTaken;
  }
  if (argument.starts_with("--printer=")) {
    const std::string destination(argument.substr(std::string_view("--printer=").size()));
    if (const auto whyNot = refusedDestination(destination)) {
      std::fprintf(stderr, "quellmark: printer destination '%s' refused: it %s\n",
                   printable(destination).c_str(), whyNot->c_str());
      return Taken::kRefused;
    }
    print.toPrintService = true;
    print.destination = destination;
    return Taken::kTaken;
  }
  return Taken::kNotAPrintOption;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, PrintOptions& print) {
  if (argc > 1 && argv[1] == calculate::kOption) {
    return calculate::run(std::span<char* const>(argv + 2, argc - 2));
  }
  std::optional<std::string_view> flag;
  std::optional<std::string> printTo;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const Taken taken =
        optionsEnded ? Taken::kNotAPrintOption : takePrintOption(argc, argv, i, print, printTo);
    if (taken == Taken::kRefused) return kUsageStatus;
    if (taken == Taken::kTaken) continue;
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && !flag && (argument == "--help" || argument == "--version")) {
      flag = argument;
    } else {
      std::fprintf(stderr, "quellmark: unexpected argument '%s'; try 'quellmark --help'\n",
                   printable(argument).c_str());
      return kUsageStatus;
    }
  }
  if (flag) return answer(*flag == "--help" ? usage() : kVersion);
  PrintTargetOrWhyNot target = printTargetFor(printTo);
  if (!target.target) {
    std::fprintf(stderr, "quellmark: cannot print to '%s': %s\n", printable(*printTo).c_str(),
                 target.whyNot.c_str());
    return kUsageStatus;
  }
  print.target = std::move(*target.target);
  return std::nullopt;
}

}  // namespace quellmark
