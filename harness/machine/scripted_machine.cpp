/*
 * Runs a function against the scripted keys, turns the way it ended into an Outcome, and reads
 * rows and attributes back from the page.
 */
#include "harness/machine/scripted_machine.h"

#include "console/program_exit.h"

namespace quellmark::harness {

ScriptedMachine::ScriptedMachine(std::span<const MenuRecord> menus)
    : machine_(terminal_, printer_, menus) {}

// Only ProgramExit gives a status. A program that simply returns counts as waiting, just as when
// the script runs out; other exceptions pass through.
Outcome ScriptedMachine::run(const std::function<void()>& program) {
  try {
    program();
  } catch (const ProgramExit& exit) {
    return {exit.status, exit.message};
  } catch (const ScriptEnded&) {
  }
  return {};
}

std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string rowText(const VideoPage& page, int row, int col, int length) {
  std::string text;
  // Stops at the row's last column, so a longer length gives a shorter text.
  for (int c = col; c < col + length && c < kScreenCols; ++c) {
    text += static_cast<char>(page[static_cast<std::size_t>(row * kScreenCols + c)].ch);
  }
  return text;
}

std::string ScriptedMachine::text(int row, int col, int length) const {
  return rowText(machine_.pc().video, row, col, length);
}

bool ScriptedMachine::attrRun(int row, int col, int length, unsigned char attribute) const {
  for (int c = col; c < col + length; ++c) {
    if (attr(row, c) != attribute) return false;
  }
  return true;
}

}  // namespace quellmark::harness
