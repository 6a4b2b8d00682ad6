/*
 * Owns the PC and the kit's state and points the platform functions at them; the destructor clears
 * those pointers in reverse order, before the members they point to are destroyed.
 */
#include "machine/machine.h"

#include "console/internal/console_state.h"
#include "console/internal/standard_input_state.h"
#include "pc/internal/installed_pc.h"
#include "window/internal/form_table.h"
#include "window/internal/window_layer_state.h"

namespace quellmark {

struct KitState {
  ConsoleState console;
  StandardInputState input;
  WindowLayerState windows;
  FormTable forms;
};

// The console's starting state is taken from pc_, so pc_ must stay declared before kit_ to be
// built first.
Machine::Machine(Terminal& terminal, Printer& printer, std::span<const MenuRecord> menus)
    : pc_(terminal, printer),
      kit_(std::make_unique<KitState>(KitState{consoleAtStartUp(pc_), {}, {}, {}})) {
  installPc(&pc_);
  installConsoleState(&kit_->console);
  installStandardInputState(&kit_->input);
  installWindowLayerState(&kit_->windows);
  installFormTable(&kit_->forms);
  for (const MenuRecord& menu : menus) *menu.record = *menu.asLoaded;
}

Machine::~Machine() {
  installFormTable(nullptr);
  installWindowLayerState(nullptr);
  installStandardInputState(nullptr);
  installConsoleState(nullptr);
  installPc(nullptr);
}

}  // namespace quellmark
