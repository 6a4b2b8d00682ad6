// A terminal for tests: keys come from a script, and every time the program
// waits for a key the page is kept as a frame to be checked.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/interface/terminal.h"

namespace quellmark {

// Thrown when the program waits for a key after the script has run out.
struct ScriptEnded {};

// The keys a US keyboard sends to type the text.
std::vector<KeyCode> keysTyping(std::string_view text);

struct Frame {
  VideoPage video;
  HardwareCursor cursor;
  PageNotes notes;
  // What the program waited for, in the frames of waits().
  Wait wait;
};

class ScriptedTerminal : public Terminal {
 public:
  // Each key is typed while the program waits, one at a time.
  void press(KeyCode key);
  void press(std::initializer_list<KeyCode> keys);
  // Each character as the key a US keyboard types it.
  void type(std::string_view text);
  // Keys that arrive together, so the program finds the later ones waiting.
  void typeAhead(std::initializer_list<KeyCode> keys);
  // Keys that arrive together while the terminal is too small to show the
  // page; it is large enough again from the next delivery on.
  void typeWhileTooSmall(std::initializer_list<KeyCode> keys);

  void present(const VideoPage& page, const HardwareCursor& cursor,
               const PageNotes& notes) override;
  bool showsPage() const override { return !tooSmall_; }
  void waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) override;
  bool pollKeys(std::deque<KeyCode>& queue) override;
  void beep() override { ++beeps_; }
  void sleepFor(std::chrono::microseconds duration) override;
  void showNotice(std::string text) override { notices_.push_back(std::move(text)); }

  // Every page presented: at each wait for keys, at each pause of the
  // animation, and wherever else the program shows its page.
  const std::vector<Frame>& frames() const { return frames_; }
  // The page at each wait for keys, the last one included: wait n takes the
  // n-th group of the script, so waits()[scripted()] is the page at the
  // first wait after the keys scripted so far.
  const std::vector<Frame>& waits() const { return waits_; }
  std::size_t scripted() const { return taken_ + script_.size(); }
  const std::vector<std::string>& notices() const { return notices_; }
  int beeps() const { return beeps_; }
  int pauses() const { return pauses_; }
  std::chrono::microseconds pausedFor() const { return pausedFor_; }
  bool scriptDone() const { return script_.empty(); }

 private:
  struct Delivery {
    std::vector<KeyCode> keys;
    bool tooSmall = false;
  };

  std::deque<Delivery> script_;
  bool tooSmall_ = false;
  std::size_t taken_ = 0;
  std::vector<Frame> frames_;
  std::vector<Frame> waits_;
  std::vector<std::string> notices_;
  int beeps_ = 0;
  int pauses_ = 0;
  std::chrono::microseconds pausedFor_{0};
};

}  // namespace quellmark
