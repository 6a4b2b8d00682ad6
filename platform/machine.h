// Powers the PC on for as long as the object lives: installs it as the PC
// the platform functions act on and starts the console and the window layer
// afresh.
#pragma once

#include "pc.h"

namespace quellmark {

class Machine {
 public:
  explicit Machine(Terminal& terminal);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Pc& pc() { return pc_; }
  const Pc& pc() const { return pc_; }

 private:
  Pc pc_;
};

}  // namespace quellmark
