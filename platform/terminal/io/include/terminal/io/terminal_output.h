// Writes to the terminal through a file description of its own that never
// blocks: the terminal is waited for together with the signal watch, so no
// byte is dropped however slowly it takes them, and a signal that asks the
// program to stop ends even a write it has stopped taking (Ctrl-S, a stalled
// link, a reader that pauses).
#pragma once

#include <string_view>

#include "terminal/io/terminal_signals.h"

namespace quellmark {

class TerminalOutput {
 public:
  // Opens standard output's terminal or pipe anew, non-blocking; where it
  // cannot, writes to standard output itself.
  explicit TerminalOutput(SignalWatch& signals);
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

  int fd() const { return fd_; }

  // Writes every byte, waiting as long as the terminal takes none. Throws
  // TerminalGone when a signal asks the program to stop (the rest given up)
  // or the terminal has gone. With yieldToSuspend, returns false as soon as
  // Ctrl-Z has come, the rest unwritten.
  bool write(std::string_view bytes, bool yieldToSuspend = false);
  // The last bytes before the terminal is given back: output held back by
  // Ctrl-S flows again, and the terminal is waited for unless a signal asks
  // the program to stop; then what it takes at once is all that goes.
  void writeLastWords(std::string_view bytes) noexcept;

 private:
  bool send(std::string_view& bytes, bool yieldToSuspend);
  void waitUntilWritable();

  SignalWatch& signals_;
  int fd_;
};

}  // namespace quellmark
