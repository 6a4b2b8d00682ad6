// The console's own state: the colours of direct output and the half of an
// extended key that getch has still to return. The machine holds it.
#pragma once

namespace quellmark {

class Pc;

struct ConsoleState {
  unsigned char foreground = 7;
  unsigned char background = 0;
  // The scan code that the next getch returns, after it returned 0.
  int pendingScan = -1;
};

// At start-up the colours are those of the cell under the cursor, blink
// dropped.
ConsoleState consoleAtStartUp(const Pc& machine);

// The state the console functions act on, installed by the machine.
void installConsoleState(ConsoleState* state);

}  // namespace quellmark
