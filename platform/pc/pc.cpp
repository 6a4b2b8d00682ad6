#include "pc.h"

#include <cassert>

#include "terminal.h"

namespace quellmark {

namespace {
Pc* installed = nullptr;
// The BIOS timer runs at 1193182 / 65536 Hz.
constexpr double kMicrosecondsPerTick = 65536.0 / 1193182.0 * 1e6;
}  // namespace

Pc& pc() {
  assert(installed != nullptr);
  return *installed;
}

void installPc(Pc* machine) {
  installed = machine;
}

KeyCode Pc::readKey() {
  while (keyboard_.empty()) {
    showPage();
    std::deque<KeyCode> typed;
    terminal_.waitForKeys(typed);
    queueTyped(typed);
  }
  const KeyCode key = keyboard_.front();
  keyboard_.pop_front();
  return key;
}

void Pc::showPage() {
  terminal_.present(video, cursor);
}

bool Pc::keyWaiting() {
  if (keyboard_.empty()) {
    std::deque<KeyCode> typed;
    if (terminal_.pollKeys(typed)) queueTyped(typed);
  }
  return !keyboard_.empty();
}

void Pc::queueTyped(const std::deque<KeyCode>& typed) {
  // While the terminal cannot show the page, a key would act on a screen
  // nobody sees: refused, one beep for each burst of them.
  if (!terminal_.showsPage()) {
    if (!typed.empty()) beep();
    return;
  }
  keyboard_.insert(keyboard_.end(), typed.begin(), typed.end());
}

void Pc::discardTypeAhead() {
  while (keyWaiting()) keyboard_.clear();
}

void Pc::beep() {
  terminal_.beep();
}

void Pc::pauseTicks(double fraction) {
  showPage();
  terminal_.sleepFor(std::chrono::microseconds(static_cast<long>(fraction * kMicrosecondsPerTick)));
}

}  // namespace quellmark
