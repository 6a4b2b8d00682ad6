#include "command_line.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculate.h"
#include "print_service.h"
#include "printable.h"
#include "program_run.h"

namespace quellmark {

namespace {

constexpr const char* kUsage =
    "Usage: quellmark [--print-to PATH] [--printer[=DESTINATION]]\n"
    "       quellmark --calculate [--json | --csv] [F1 ... F8]\n"
    "       quellmark --help | --version\n"
    "Works out weekly child-support orders under the Indiana child support\n"
    "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
    "Ctrl-P, or the terminal's Print key, prints the screen into a PDF file.\n"
    "\n"
    "  --print-to PATH          print into this file, or into this folder, not\n"
    "                           into quellmark-DATE-TIME.pdf in the current one\n"
    "  --printer[=DESTINATION]  at the end, hand the printout to lp for the\n"
    "                           default printer or DESTINATION, and remove the\n"
    "                           file once lp has taken it\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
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
    "Without --calculate, --help or --version the program starts. See quellmark(1).\n";

// The printer's options, wherever they stand.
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
  if (argc > 1 && std::string_view(argv[1]) == calculate::kOption)
    return calculate::run(std::span<char* const>(argv + 2, argc - 2));
  std::optional<std::string> printTo;
  std::vector<std::string_view> others;
  for (int at = 1; at < argc; ++at) {
    switch (takePrintOption(argc, argv, at, print, printTo)) {
      case Taken::kRefused:
        return kUsageStatus;
      case Taken::kNotAPrintOption:
        others.push_back(argv[at]);
        break;
      case Taken::kTaken:
        break;
    }
  }
  if (!others.empty()) {
    const std::string_view first = others.front();
    const bool flag = first == "--help" || first == "--version";
    if (flag && others.size() == 1) {
      std::fputs(first == "--help" ? kUsage : "QUELLMARK 3.20\n", stdout);
      return 0;
    }
    std::fprintf(stderr, "quellmark: unexpected argument '%s'; try 'quellmark --help'\n",
                 printable(flag ? others[1] : others[0]).c_str());
    return kUsageStatus;
  }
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
