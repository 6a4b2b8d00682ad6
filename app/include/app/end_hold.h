// The end of a run in a window of its own: the lines that tell where the
// printout went, or why the run failed, stay on the screen until a key is
// pressed.
#pragma once

#include "app/program_run.h"

namespace quellmark {

// Whether the user can still read the end's line: not after a hang-up or
// an ending signal, which ask for the process to go at once.
bool canHoldEndLine(const ProgramOutcome& outcome);

// Asks for a key on standard input's terminal and waits for it, any key,
// Ctrl-C included; returns at once when the terminal hangs up.
void holdUntilKey();

}  // namespace quellmark
