/*
 * Plays scripted groups of keys to the program and records what it shows. The typing methods
 * append groups, each wait takes one from the front, and a copy of the latest presented frame is
 * kept for that wait.
 */
#include "terminal/scripted/scripted_terminal.h"

#include <stdexcept>

#include "terminal/interface/bios_keys.h"

namespace quellmark {

void ScriptedTerminal::press(KeyCode key) {
  script_.push_back({{key}});
}

void ScriptedTerminal::press(std::initializer_list<KeyCode> keys) {
  for (KeyCode key : keys) press(key);
}

std::vector<KeyCode> keysTyping(std::string_view text) {
  std::vector<KeyCode> typed;
  for (char ch : text) {
    const auto key = keys::keyForCharacter(static_cast<unsigned char>(ch));
    if (!key) throw std::invalid_argument("no key types this character");
    typed.push_back(*key);
  }
  return typed;
}

void ScriptedTerminal::type(std::string_view text) {
  // The whole text is translated before the first press, so a character without a key throws and
  // leaves the script unchanged.
  for (KeyCode key : keysTyping(text)) press(key);
}

void ScriptedTerminal::typeAhead(std::initializer_list<KeyCode> keys) {
  script_.push_back({keys});
}

void ScriptedTerminal::typeWhileTooSmall(std::initializer_list<KeyCode> keys) {
  script_.push_back({keys, true});
}

void ScriptedTerminal::present(const VideoPage& page, const HardwareCursor& cursor,
                               const PageNotes& notes) {
  frames_.push_back({page, cursor, notes, {}});
}

void ScriptedTerminal::waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) {
  // The PC shows its page before it waits.
  waits_.push_back(frames_.empty() ? Frame{} : frames_.back());
  waits_.back().wait = wait;
  // Thrown only after the wait is recorded, so the final page can still be checked.
  if (script_.empty()) throw ScriptEnded{};
  const Delivery& delivery = script_.front();
  tooSmall_ = delivery.tooSmall;
  queue.insert(queue.end(), delivery.keys.begin(), delivery.keys.end());
  script_.pop_front();
  ++taken_;
}

// Scripted keys arrive only through waitForKeys; polling leaves the script untouched.
bool ScriptedTerminal::pollKeys(std::deque<KeyCode>&) {
  return false;
}

// Adds the time up without sleeping, so tests do not slow down.
void ScriptedTerminal::sleepFor(std::chrono::microseconds duration) {
  ++pauses_;
  pausedFor_ += duration;
}

}  // namespace quellmark
