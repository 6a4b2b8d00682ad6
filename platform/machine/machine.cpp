#include "machine.h"

#include <map>

namespace quellmark {

namespace {

// Each menu record as the program image held it, seen before any run in
// this process could change it.
void putBackAsLoaded(pmenu& menu) {
  static std::map<const pmenu*, pmenu> asLoaded;
  const auto [image, first] = asLoaded.try_emplace(&menu, menu);
  if (!first) menu = image->second;
}

}  // namespace

Machine::Machine(Terminal& terminal, Printer& printer, std::span<pmenu* const> menus)
    : pc_(terminal, printer), kit_{consoleAtStartUp(pc_), {}, {}, {}} {
  installPc(&pc_);
  installConsoleState(&kit_.console);
  installStandardInputState(&kit_.input);
  installWindowLayerState(&kit_.windows);
  installFormTable(&kit_.forms);
  for (pmenu* menu : menus) putBackAsLoaded(*menu);
}

Machine::~Machine() {
  installFormTable(nullptr);
  installWindowLayerState(nullptr);
  installStandardInputState(nullptr);
  installConsoleState(nullptr);
  installPc(nullptr);
}

}  // namespace quellmark
