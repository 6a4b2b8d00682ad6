// The PC's printer as the PC sees it: a page goes in, and what became of it
// comes back, to be told to the user.
#pragma once

#include <string>

#include "system/stop_watch.h"
#include "terminal/interface/screen.h"

namespace quellmark {

struct PrintReport {
  bool printed = false;
  // One line for the user: where the print went, or why it failed.
  std::string notice;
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
