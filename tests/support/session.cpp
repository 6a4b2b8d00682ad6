/*
 * Runs a piece of the program on a scripted terminal and turns its end into an Outcome: a program
 * exit gives its status and message, while a script that runs out, or a plain return, gives the
 * default one. The page stays readable afterwards.
 */
#include "session.h"

#include "info_menu.h"
#include "m6.h"
#include "main_menu.h"
#include "program_exit.h"

namespace quellmark::testing {

// The menus are globals, so without this a session would start with the selection the one before
// it left.
Session::Session() : machine_(terminal_) {
  for (pmenu* menu : {&m6::intelc, &m6::info}) {
    menu->wpsave = nullptr;
    menu->winopn = 0;
    menu->lndx = 0;
  }
}

Outcome Session::run(const std::function<void()>& program) {
  try {
    program();
  } catch (const ProgramExit& exit) {
    return {exit.status, exit.message};
  } catch (const ScriptEnded&) {
  }
  return {};
}

Outcome Session::runProgram() {
  return run([] { m6::main(); });
}

std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string rowText(const VideoPage& page, int row, int col, int length) {
  std::string text;
  // Stops at the right edge instead of running into the next row.
  for (int c = col; c < col + length && c < kScreenCols; ++c) {
    text += static_cast<char>(page[static_cast<std::size_t>(row * kScreenCols + c)].ch);
  }
  return text;
}

std::string Session::text(int row, int col, int length) const {
  return rowText(machine_.pc().video, row, col, length);
}

bool Session::attrRun(int row, int col, int length, unsigned char attribute) const {
  for (int c = col; c < col + length; ++c) {
    if (attr(row, c) != attribute) return false;
  }
  return true;
}

}  // namespace quellmark::testing
