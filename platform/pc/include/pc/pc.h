// The PC the program runs on, held in memory: an 80x25 text video page of
// code page 437 bytes with attribute bytes, the hardware cursor, the BIOS
// keyboard queue, the timer, the speaker and the print-screen key with its
// printer. A Terminal shows it.
#pragma once

#include <deque>
#include <string>

#include "terminal/interface/screen.h"

namespace quellmark {

class Printer;
class Terminal;

class Pc {
 public:
  Pc(Terminal& terminal, Printer& printer) : terminal_(terminal), printer_(printer) {}

  VideoPage video{};
  HardwareCursor cursor;

  Cell& at(int row, int col) { return video[row * kScreenCols + col]; }
  const Cell& at(int row, int col) const { return video[row * kScreenCols + col]; }

  // Waits for a key: the page is shown on the terminal first, since every
  // wait is where the user needs to see the screen as it stands.
  KeyCode readKey();
  // What the next key read waits for; after it, a read waits for one key
  // again unless told otherwise.
  void expect(const Wait& wait) { nextWait_ = wait; }
  // What the page as drawn says of itself, until the next key is read: the
  // screen that drew it tells before it waits.
  void note(const PageNotes& notes) { notes_ = notes; }
  // Shows the page the program ends on, where the terminal keeps it.
  void showLastPage();
  // Reports a waiting key without blocking.
  bool keyWaiting();
  // Drops every key already typed ahead.
  void discardTypeAhead();
  void beep();
  // Refuses what was typed: the beep, and the reason, which goes with the
  // next wait.
  void refuse(std::string reason);
  // The reason alone, for keys already refused with a beep each and known
  // as refused only after the last of them: it goes with the next wait.
  void explainRefusal(std::string reason);
  // A new page begins: the screen cleared or a window opened.
  void turnPage() { ++page_; }
  // Shows the page and pauses for the given fraction of a tick.
  void pauseTicks(double fraction);

 private:
  // Shows the page as it stands.
  void showPage();
  // Moves the keys a terminal delivered into the keyboard queue, printing
  // the page at each print-screen key as the PC's own interrupt did: before
  // the keys behind it act, and without the program ever seeing it. While
  // the terminal cannot show the page, the other keys are refused, with one
  // beep for each delivery of them. A burst of print keys, with what more
  // the terminal already holds, is printed in one go.
  void take(const std::deque<KeyCode>& delivered);
  // Queues the keys that are not print keys; the number of print keys.
  int sortOut(const std::deque<KeyCode>& delivered);
  void printScreen(int copies);

  Terminal& terminal_;
  Printer& printer_;
  std::deque<KeyCode> keyboard_;
  Wait nextWait_;
  PageNotes notes_;
  unsigned page_ = 0;
  std::string refusal_;
};

// The one PC the platform functions act on, as video memory was global on
// the real machine. The machine that holds it installs it.
Pc& pc();

}  // namespace quellmark
