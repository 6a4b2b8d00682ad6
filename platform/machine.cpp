/*
 * Construction installs the PC before resetting the console, input, windows and forms; destruction
 * resets forms and windows before uninstalling it.
 */
#include "machine.h"

#include "console.h"
#include "form.h"
#include "standard_input.h"
#include "window.h"

namespace quellmark {

Machine::Machine(Terminal& terminal) : pc_(terminal) {
  installPc(&pc_);
  resetConsole();
  resetStandardInput();
  resetWindowLayer();
  resetForms();
}

Machine::~Machine() {
  resetForms();
  resetWindowLayer();
  installPc(nullptr);
}

}  // namespace quellmark
