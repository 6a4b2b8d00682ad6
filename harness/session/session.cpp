/*
 * Runs the whole program on the scripted machine and reports how it ended.
 */
#include "harness/session/session.h"

#include "app/main_loop.h"
#include "app/program_run.h"

namespace quellmark::harness {

namespace {

const std::array<MenuRecord, 2> kMenus = m6::menuRecords();

}  // namespace

Session::Session() : ScriptedMachine(kMenus) {}

Outcome Session::runProgram() {
  try {
    const ProgramOutcome outcome = quellmark::runProgram(machine());
    return {outcome.status, outcome.message};
  } catch (const ScriptEnded&) {
  }
  // The script ran out before the program ended: a default Outcome.
  return {};
}

}  // namespace quellmark::harness
