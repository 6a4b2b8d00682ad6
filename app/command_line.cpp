#include "command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "program_run.h"

namespace quellmark {

namespace {

constexpr const char* kUsage =
    "Usage: quellmark [--help | --version]\n"
    "Works out weekly child-support orders under the Indiana child support\n"
    "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Without an argument the program starts. See quellmark(1).\n";

// An argument as one printable line, whatever it holds.
std::string printable(std::string_view argument) {
  std::string text;
  for (const char c : argument) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return text;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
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
