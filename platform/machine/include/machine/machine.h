// The PC with the state of the kit that runs on it (console, standard input,
// window layer, forms), powered on for as long as the object lives: the PC
// and each part of the state are installed as what the platform functions
// act on, and the program's menu records are put back to their image at
// load, as a fresh start of the program would find them.
#pragma once

#include <memory>
#include <span>

#include "pc/pc.h"
#include "window/popup.h"

namespace quellmark {

struct KitState;

class Machine {
 public:
  Machine(Terminal& terminal, Printer& printer, std::span<const MenuRecord> menus = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Pc& pc() { return pc_; }
  const Pc& pc() const { return pc_; }

 private:
  Pc pc_;
  // The kit's state is the machine's alone: no layer above it sees it.
  std::unique_ptr<KitState> kit_;
};

}  // namespace quellmark
