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
  if (keyboard_.empty()) {
    terminal_.present(video, cursor);
    terminal_.waitForKeys(keyboard_);
  }
  const KeyCode key = keyboard_.front();
  keyboard_.pop_front();
  return key;
}

bool Pc::keyWaiting() {
  return !keyboard_.empty() || terminal_.pollKeys(keyboard_);
}

void Pc::discardTypeAhead() {
  while (keyWaiting()) keyboard_.clear();
}

void Pc::beep() {
  terminal_.beep();
}

void Pc::pauseTicks(double fraction) {
  terminal_.present(video, cursor);
  terminal_.sleepFor(std::chrono::microseconds(static_cast<long>(fraction * kMicrosecondsPerTick)));
}

}  // namespace quellmark
