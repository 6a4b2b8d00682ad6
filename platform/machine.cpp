#include "machine.h"

#include "console.h"
#include "standard_input.h"
#include "window.h"

namespace quellmark {

Machine::Machine(Terminal& terminal) : pc_(terminal) {
  installPc(&pc_);
  resetConsole();
  resetStandardInput();
  resetWindowLayer();
}

Machine::~Machine() {
  resetWindowLayer();
  installPc(nullptr);
}

}  // namespace quellmark
