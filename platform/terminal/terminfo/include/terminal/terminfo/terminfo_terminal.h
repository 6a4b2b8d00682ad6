// The real terminal, from its terminfo entry (through ncursesw): shows the PC's page in the
// top-left 80x25 cells and turns the terminal's key sequences into BIOS key codes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/interface/terminal.h"

namespace quellmark {

class TerminfoTerminal : public Terminal {
 public:
  struct Unusable {
    std::string reason;
    // Standard input and output are a terminal of a known type that cannot
    // address the cursor: one that a line at a time serves.
    bool takesLines = false;
  };
  // Why this process cannot run on its standard input and output, if it
  // cannot: not a terminal, TERM unset, unknown or too limited. Where it
  // can, the terminal's entry stays loaded for the TerminfoTerminal made
  // next, which then reads it no more.
  static std::optional<Unusable> unusableReason();

  // Takes over the terminal; the destructor gives it back as it was. The
  // window gets the title where the terminal gives its own back on leaving.
  explicit TerminfoTerminal(std::string_view windowTitle = {});
  ~TerminfoTerminal() override;
  TerminfoTerminal(const TerminfoTerminal&) = delete;
  TerminfoTerminal& operator=(const TerminfoTerminal&) = delete;

  void present(const VideoPage& page, const HardwareCursor& cursor,
               const PageNotes& notes) override;
  void presentLast(const VideoPage& page, const HardwareCursor& cursor) override;
  bool showsPage() const override;
  void waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) override;
  bool pollKeys(std::deque<KeyCode>& queue) override;
  void beep() override;
  void sleepFor(std::chrono::microseconds duration) override;
  void showNotice(std::string text) override;
  StopWatch stopWatch() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quellmark
