// The process entry: answers --help and --version, checks the terminal,
// runs the program on it and gives the terminal back as it found it on every
// way out.
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "curses_terminal.h"
#include "m6.h"
#include "machine.h"
#include "program_exit.h"

namespace {

constexpr int kNoTerminalStatus = 3;
constexpr int kUsageStatus = 2;
constexpr int kInternalErrorStatus = 70;  // EX_SOFTWARE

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

// The two flags beside the program; without arguments it runs. Returns the
// exit status when the command line has been answered instead.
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

}  // namespace

int main(int argc, char** argv) {
  using namespace quellmark;
  if (const auto answered = answerCommandLine(argc, argv)) return *answered;
  if (const auto reason = CursesTerminal::unusableReason()) {
    std::fprintf(stderr, "quellmark: %s\n", reason->c_str());
    return kNoTerminalStatus;
  }
  ProgramExit outcome{0, {}};
  int stoppedBySignal = 0;
  try {
    CursesTerminal terminal;
    Machine machine(terminal);
    m6::main();
  } catch (const ProgramExit& exit) {
    outcome = exit;
  } catch (const TerminalGone& gone) {
    if (gone.signal == 0) outcome = {kNoTerminalStatus, "the terminal has gone away\n"};
    stoppedBySignal = gone.signal;
  } catch (const std::exception& error) {
    outcome = {kInternalErrorStatus, std::string("internal error: ") + error.what() + "\n"};
  }
  // The terminal is restored by now: the CursesTerminal has been destroyed.
  if (stoppedBySignal != 0) {
    std::signal(stoppedBySignal, SIG_DFL);
    std::raise(stoppedBySignal);
  }
  if (!outcome.message.empty()) std::fprintf(stderr, "quellmark: %s", outcome.message.c_str());
  return outcome.status;
}
