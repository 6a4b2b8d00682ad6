// The process entry: checks the terminal, runs the program on it and gives
// the terminal back as it found it on every way out.
#include <csignal>
#include <cstdio>
#include <exception>

#include "curses_terminal.h"
#include "m6.h"
#include "machine.h"
#include "program_exit.h"

namespace {

constexpr int kNoTerminalStatus = 3;

}  // namespace

int main() {
  using namespace quellmark;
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
    outcome = {70, std::string("internal error: ") + error.what() + "\n"};
  }
  // The terminal is restored by now: the CursesTerminal has been destroyed.
  if (stoppedBySignal != 0) {
    std::signal(stoppedBySignal, SIG_DFL);
    std::raise(stoppedBySignal);
  }
  if (!outcome.message.empty()) std::fprintf(stderr, "quellmark: %s", outcome.message.c_str());
  return outcome.status;
}
