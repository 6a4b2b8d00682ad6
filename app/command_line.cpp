#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "package_maintainer.h"
#include "program_run.h"

namespace quellmark {

namespace {

// When --help or --version cannot write their text.
constexpr int kWriteErrorStatus = 1;

std::string usage() {
  return std::string(
             "Usage: quellmark [--help | --version]\n"
             "Works out weekly child-support orders under the Indiana child support\n"
             "guidelines, full screen in a terminal of at least 80 columns and 25 rows.\n"
             "\n"
             "The schedule and formulas are the ones the DOS program carried, written for\n"
             "the Indiana guidelines of about 1989, not today's, and not checked against\n"
             "the official text: an order made today needs the current guidelines.\n"
             "\n"
             "  --help     show this help and exit\n"
             "  --version  show the version and exit\n"
             "  --         end the options\n"
             "\n"
             "Without an argument the program starts. See quellmark(1).\n"
             "Report bugs to the package's maintainer: ") +
         kPackageMaintainer + "\n";
}

constexpr const char* kVersion =
    "QUELLMARK 3.20\n"
    "Copyright (c) 2026 the QUELLMARK developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// An argument as one printable line, whatever it holds.
std::string printable(std::string_view argument) {
  std::string text;
  for (const char c : argument) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return text;
}

// The text on standard output, which may be full or closed: that is said
// on standard error, not passed over.
int answer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) {
    std::fprintf(stderr, "quellmark: cannot write to standard output: %s\n", std::strerror(errno));
    return kWriteErrorStatus;
  }
  return 0;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  std::optional<std::string_view> flag;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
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
  if (!flag) return std::nullopt;
  return answer(*flag == "--help" ? usage() : kVersion);
}

}  // namespace quellmark
