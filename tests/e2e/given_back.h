// What every way out of the program must leave: the terminal as it was
// before it started.
#pragma once

#include "pty_session.h"

namespace quellmark::e2e {

// Modes, screen, cursor and colours as before the program.
void expectTerminalGivenBack(const PtySession& session);

}  // namespace quellmark::e2e
