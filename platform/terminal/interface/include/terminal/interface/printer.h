// The PC's printer as the PC sees it: a page goes in, and what became of it
// comes back, to be told to the user.
#pragma once

#include <functional>
#include <string>

#include "terminal/interface/screen.h"

namespace quellmark {

struct PrintReport {
  bool printed = false;
  // One line for the user: where the print went, or why it failed.
  std::string notice;
};

// Whether the user has asked the program to stop, for a print that waits on
// another program and must give up at once then: fd becomes readable when a
// stop may have come, and asked() says whether one has, emptying fd of what
// woke the wait.
struct StopWatch {
  int fd = -1;
  std::function<bool()> asked = [] { return false; };
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Prints the characters of the page's 25 rows, no colours, as a printer
  // of the time did: as many times as the print-screen key was pressed
  // over this page, each copy a print of its own. Gives up when the stop
  // watch says so.
  virtual PrintReport print(const VideoPage& page, int copies, const StopWatch& stop) = 0;
};

}  // namespace quellmark
