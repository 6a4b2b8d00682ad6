// One run of the program, as the process entry, the crash probe and the
// tests all make it: a terminal in, the way the run ended out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/exit_status/exit_status.h"
#include "terminal/interface/printer.h"
#include "terminal/interface/terminal.h"

namespace quellmark {

struct ProgramOutcome {
  int status = 0;
  // Shown on standard error once the terminal is given back.
  std::string message;
  // The signal that stopped the run, to end the process by; 0 for none.
  int signal = 0;
  // The terminal went away under the run: nobody is left to read it.
  bool terminalGone = false;
};

using TerminalOpener = std::function<std::unique_ptr<Terminal>()>;

// Opens the terminal, powers the machine on with the program's menus and
// the printer, runs the main loop and turns every way it ends into an
// outcome. The terminal has been given back by the time it returns.
ProgramOutcome runProgram(const TerminalOpener& openTerminal, Printer& printer);

class Machine;
// The same on a machine already powered on with the program's menus, for
// tests that set the machine up first and look at it afterwards.
ProgramOutcome runProgram(Machine& machine);

// Ends the process as the outcome says: its message on standard error, then
// by its signal or with its status.
int finishProcess(const ProgramOutcome& outcome);

}  // namespace quellmark
