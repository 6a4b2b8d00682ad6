#include "app/program_run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/main_loop.h"
#include "console/program_exit.h"
#include "machine/machine.h"
#include "pc/pc.h"
#include "text/printable.h"

namespace quellmark {

namespace {

// The main loop on the installed machine. The ends the program chose leave
// their page on the terminal before it is given back: where the terminal
// has no screen of its own, that page is what stays, cleared or not as the
// program left it; where it has, its own screen comes back instead.
void runMainLoop() {
  try {
    m6::main();
  } catch (const ProgramExit&) {
    pc().showLastPage();
    throw;
  }
}

// Every way out of a run, caught where the run began. A terminal's own
// exceptions that are not std::exception (a test script running out) pass
// through.
ProgramOutcome outcomeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramExit& exit) {
    return {exit.status, exit.message, 0, false};
  } catch (const TerminalGone& gone) {
    if (gone.signal == 0) {
      return {kNoTerminalStatus,
              gone.inputEnded ? "the input ended\n" : "the terminal has gone away\n", 0, true};
    }
    return {0, {}, gone.signal, false};
  } catch (const std::exception& error) {
    return {kInternalErrorStatus, std::string("internal error: ") + error.what() + "\n", 0, false};
  }
  return {};
}

}  // namespace

ProgramOutcome runProgram(const TerminalOpener& openTerminal, Printer& printer) {
  return outcomeOf([&] {
    const std::unique_ptr<Terminal> terminal = openTerminal();
    const auto menus = m6::menuRecords();
    Machine machine(*terminal, printer, menus);
    runMainLoop();
  });
}

ProgramOutcome runProgram(Machine& machine) {
  // The platform functions act on the installed machine: it must be this one.
  if (&pc() != &machine.pc())
    throw std::logic_error("the machine to run is not the one powered on");
  return outcomeOf(runMainLoop);
}

int finishProcess(const ProgramOutcome& outcome) {
  if (outcome.signal != 0) {
    std::signal(outcome.signal, SIG_DFL);
    std::raise(outcome.signal);
  }
  // Each line as the user's terminal can show it: an exception's text may
  // quote anything.
  std::string shown;
  for (std::size_t at = 0; at < outcome.message.size();) {
    const std::size_t end = std::min(outcome.message.find('\n', at), outcome.message.size());
    shown += printable(outcome.message.substr(at, end - at)) + "\n";
    at = end + 1;
  }
  if (!shown.empty()) std::fprintf(stderr, "quellmark: %s", shown.c_str());
  return outcome.status;
}

}  // namespace quellmark
