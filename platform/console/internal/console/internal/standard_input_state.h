// What standard input holds between reads: the typed line, where each of its
// characters was echoed, and how much of it earlier reads used up. The
// machine holds it; at power-on no text is pending.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "terminal/interface/screen.h"

namespace quellmark {

// Where a typed character was echoed and what that cell held before.
struct Echo {
  int row;
  int col;
  Cell before;
};

struct StandardInputState {
  // The typed line and its line end; echoes[i] belongs to line[i].
  std::string line;
  std::vector<Echo> echoes;
  // How much of the line earlier reads used up.
  std::size_t used = 0;
  // Where the read that is waiting began.
  HardwareCursor readStart;
};

// The state the reads act on, installed by the machine.
void installStandardInputState(StandardInputState* state);

}  // namespace quellmark
