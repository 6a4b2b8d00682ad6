// What every way out of the program must leave: the terminal as it was
// before it started.
#pragma once

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;

// Modes, screen, cursor and colours as before the program.
void expectTerminalGivenBack(const PtySession& session);

}  // namespace quellmark::e2e
