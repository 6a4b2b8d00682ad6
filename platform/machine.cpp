#include "machine.h"

#include "console.h"
#include "window.h"

namespace quellmark {

Machine::Machine(Terminal& terminal) : pc_(terminal) {
  installPc(&pc_);
  resetConsole();
  resetWindowLayer();
}

Machine::~Machine() {
  resetWindowLayer();
  installPc(nullptr);
}

}  // namespace quellmark
