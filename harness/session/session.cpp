#include "session.h"

#include "main_loop.h"
#include "program_run.h"

namespace quellmark::harness {

namespace {

const std::array<pmenu*, 2> kMenus = m6::menuRecords();

}  // namespace

Session::Session() : ScriptedMachine(kMenus) {}

Outcome Session::runProgram() {
  try {
    const ProgramOutcome outcome = quellmark::runProgram(machine());
    return {outcome.status, outcome.message};
  } catch (const ScriptEnded&) {
  }
  return {};
}

}  // namespace quellmark::harness
