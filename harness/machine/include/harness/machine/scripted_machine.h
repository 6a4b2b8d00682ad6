// A powered-on machine on the scripted terminal and printer, for tests of
// the platform: runs a part of the program against a script of keys and
// reads the screen back.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "terminal/scripted/scripted_printer.h"
#include "terminal/scripted/scripted_terminal.h"

namespace quellmark::harness {

// How a run ended: with an exit status, or waiting for a key after the
// script ran out.
struct Outcome {
  std::optional<int> status;
  std::string message;
  bool waiting() const { return !status.has_value(); }
};

class ScriptedMachine {
 public:
  explicit ScriptedMachine(std::span<const MenuRecord> menus = {});

  ScriptedTerminal& keys() { return terminal_; }
  ScriptedPrinter& printer() { return printer_; }
  Pc& pc() { return machine_.pc(); }
  const Pc& pc() const { return machine_.pc(); }
  Machine& machine() { return machine_; }

  Outcome run(const std::function<void()>& program);

  // The characters of a screen row, columns counted from 0.
  std::string text(int row, int col = 0, int length = kScreenCols) const;
  unsigned char attr(int row, int col) const { return machine_.pc().at(row, col).attr; }
  // True when every cell of the run has the attribute.
  bool attrRun(int row, int col, int length, unsigned char attribute) const;

 private:
  ScriptedTerminal terminal_;
  ScriptedPrinter printer_;
  Machine machine_;
};

// Joins key sequences: typed("ab") + std::vector<KeyCode>{keys::kHome}.
std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b);
inline std::vector<KeyCode> typed(std::string_view text) {
  return keysTyping(text);
}

// The text of a row of any page, e.g. of a kept frame.
std::string rowText(const VideoPage& page, int row, int col = 0, int length = kScreenCols);

}  // namespace quellmark::harness
