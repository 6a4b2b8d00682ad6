// The PC with the state of the kit that runs on it (console, standard input,
// window layer, forms), powered on for as long as the object lives: the PC
// and each part of the state are installed as what the platform functions
// act on, and the program's menu records are put back to their image at
// load, as a fresh start of the program would find them.
#pragma once

#include <initializer_list>
#include <span>

#include "console_state.h"
#include "form_table.h"
#include "pc.h"
#include "popup.h"
#include "standard_input_state.h"
#include "window_layer_state.h"

namespace quellmark {

struct KitState {
  ConsoleState console;
  StandardInputState input;
  WindowLayerState windows;
  FormTable forms;
};

class Machine {
 public:
  Machine(Terminal& terminal, Printer& printer, std::span<pmenu* const> menus = {});
  Machine(Terminal& terminal, Printer& printer, std::initializer_list<pmenu*> menus)
      : Machine(terminal, printer, std::span<pmenu* const>(menus.begin(), menus.size())) {}
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Pc& pc() { return pc_; }
  const Pc& pc() const { return pc_; }

 private:
  Pc pc_;
  KitState kit_;
};

}  // namespace quellmark
