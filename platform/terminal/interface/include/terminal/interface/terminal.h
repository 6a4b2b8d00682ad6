// What shows the PC to a user and brings their keys: the terminfo terminal
// or the linear one in the program, a scripted one in tests.
#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "terminal/interface/printer.h"
#include "terminal/interface/screen.h"

namespace quellmark {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the view up to date with the page, the cursor and what the page
  // says of itself.
  virtual void present(const VideoPage& page, const HardwareCursor& cursor,
                       const PageNotes& notes) = 0;
  // The page the program ends on, which says nothing more of itself. A
  // terminal that shows its own screen again once it is given back need not
  // draw it.
  virtual void presentLast(const VideoPage& page, const HardwareCursor& cursor) {
    present(page, cursor, {});
  }
  // False while the view cannot show the page (a terminal too small for
  // it shows a message instead).
  virtual bool showsPage() const = 0;
  // Blocks until at least one key has been appended to the queue; the wait
  // says what the program waits for.
  virtual void waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) = 0;
  // Appends keys already typed, without blocking; true when any came.
  virtual bool pollKeys(std::deque<KeyCode>& queue) = 0;
  virtual void beep() = 0;
  virtual void sleepFor(std::chrono::microseconds duration) = 0;
  // Shows a line of text over the bottom row from the next presentation on,
  // for about two seconds, without touching the page: the row then comes
  // back as the page has it.
  virtual void showNotice(std::string text) = 0;
  // Whether the user has asked the program to stop, for a wait outside the
  // terminal (a print); the terminal acts on the stop at its next wait.
  virtual StopWatch stopWatch() { return {}; }
};

}  // namespace quellmark

namespace quellmark {

// Thrown by a terminal when the program must stop: a signal asked for it
// (signal is its number), or the terminal went away or its input ended
// (signal 0).
struct TerminalGone {
  int signal;
  bool inputEnded = false;
};

}  // namespace quellmark
