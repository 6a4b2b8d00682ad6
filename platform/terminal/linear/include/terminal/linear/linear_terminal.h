// The terminal told a line at a time, for screen readers, braille displays
// and terminals that cannot address the cursor: what changed on the page is
// told as plain lines at every wait, with the prompt and what the wait
// takes, and the user answers with lines typed in the terminal's own line
// editing. Standard input and output may be pipes.
#pragma once

#include <memory>

#include "terminal/interface/terminal.h"

namespace quellmark {

class LinearTerminal : public Terminal {
 public:
  // Tells the opening line. The terminal's modes are left as they are.
  LinearTerminal();
  // Tells what the program left on the page since the last wait.
  ~LinearTerminal() override;
  LinearTerminal(const LinearTerminal&) = delete;
  LinearTerminal& operator=(const LinearTerminal&) = delete;

  void present(const VideoPage& page, const HardwareCursor& cursor,
               const PageNotes& notes) override;
  bool showsPage() const override { return true; }
  void waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) override;
  // Lines are taken only where the program waits: none is typed ahead.
  bool pollKeys(std::deque<KeyCode>& queue) override;
  void beep() override;
  // No frame between two waits is told, so none is waited for.
  void sleepFor(std::chrono::microseconds duration) override;
  void showNotice(std::string text) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quellmark
