// The PC the program runs on, held in memory: an 80x25 text video page of
// code page 437 bytes with attribute bytes, the hardware cursor, the BIOS
// keyboard queue, the timer and the speaker. A Terminal shows it.
#pragma once

#include <deque>

#include "screen.h"

namespace quellmark {

class Terminal;

class Pc {
 public:
  explicit Pc(Terminal& terminal) : terminal_(terminal) {}

  VideoPage video{};
  HardwareCursor cursor;

  Cell& at(int row, int col) { return video[row * kScreenCols + col]; }
  const Cell& at(int row, int col) const { return video[row * kScreenCols + col]; }

  // Waits for a key: the page is shown on the terminal first, since every
  // wait is where the user needs to see the screen as it stands.
  KeyCode readKey();
  // Shows the page as it stands, as when the program ends.
  void showPage();
  // Reports a waiting key without blocking.
  bool keyWaiting();
  // Drops every key already typed ahead.
  void discardTypeAhead();
  void beep();
  // Shows the page and pauses for the given fraction of a tick.
  void pauseTicks(double fraction);

  Terminal& terminal() { return terminal_; }

 private:
  // Where the keys typed join the keyboard queue.
  void queueTyped(const std::deque<KeyCode>& typed);

  Terminal& terminal_;
  std::deque<KeyCode> keyboard_;
};

// The one PC the platform functions act on, as video memory was global on
// the real machine. The entry point, or a test, installs it.
Pc& pc();
void installPc(Pc* machine);

}  // namespace quellmark
