// Which terminal the desktop launcher opens, as the system has them.
#pragma once

#include <optional>
#include <string>

#include "app/desktop/terminal_table.h"

namespace quellmark::desktop {

struct Terminal {
  std::string path;
  const KnownTerminal* known = nullptr;  // none: Debian's -e, without a size
};

// Debian's alternative x-terminal-emulator on PATH resolved to the terminal
// it is, known by its arguments where the table has it (a wrapper's
// terminal beside it taking its own); where the system has no such
// alternative, the first known terminal on PATH; none without either.
std::optional<Terminal> chosenTerminal();

}  // namespace quellmark::desktop
