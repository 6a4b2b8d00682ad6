#include "command_line.h"

#include <cstdio>
#include <span>
#include <string_view>

#include "calculate.h"
#include "printable.h"
#include "program_run.h"

namespace quellmark {

namespace {

constexpr const char* kUsage =
    "Usage: quellmark [--help | --version]\n"
    "       quellmark --calculate [--json | --csv] [F1 ... F8]\n"
    "Works out weekly child-support orders under the Indiana child support\n"
    "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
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
    "Without an argument the program starts. See quellmark(1).\n";

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (first == calculate::kOption)
    return calculate::run(std::span<char* const>(argv + 2, argc - 2));
  const bool flag = first == "--help" || first == "--version";
  if (flag && argc == 2) {
    std::fputs(first == "--help" ? kUsage : "QUELLMARK 3.20\n", stdout);
    return 0;
  }
  std::fprintf(stderr, "quellmark: unexpected argument '%s'; try 'quellmark --help'\n",
               printable(flag ? argv[2] : argv[1]).c_str());
  return kUsageStatus;
}

}  // namespace quellmark
