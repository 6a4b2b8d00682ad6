// The program on a scripted machine, for tests of the screens and of the
// main loop: powered on with the program's menus, run through the same
// entry as the process.
#pragma once

#include "harness/machine/scripted_machine.h"

namespace quellmark::harness {

class Session : public ScriptedMachine {
 public:
  Session();

  // The whole program from power-on.
  Outcome runProgram();
};

}  // namespace quellmark::harness
