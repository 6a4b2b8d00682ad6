#include "pc/pc.h"

#include <utility>

#include "pc/installed.h"
#include "pc/internal/installed_pc.h"
#include "terminal/interface/bios_keys.h"
#include "terminal/interface/printer.h"
#include "terminal/interface/terminal.h"

namespace quellmark {

namespace {
Installed<Pc> installed;
// The BIOS timer runs at 1193182 / 65536 Hz.
constexpr double kMicrosecondsPerTick = 65536.0 / 1193182.0 * 1e6;
// Print keys taken together at most: a paste without end still prints.
constexpr int kMostPrintsAtOnce = 1000;
}  // namespace

Pc& pc() {
  return *installed;
}

void installPc(Pc* machine) {
  installed.install(machine);
}

KeyCode Pc::readKey() {
  // A delivery of print keys alone leaves the queue empty: the wait goes on,
  // the print's notice now shown.
  while (keyboard_.empty()) {
    showPage();
    Wait wait = nextWait_;
    wait.page = page_;
    wait.refusal = std::exchange(refusal_, {});
    std::deque<KeyCode> delivered;
    terminal_.waitForKeys(delivered, wait);
    take(delivered);
  }
  // A refusal is of what was typed before this key.
  refusal_.clear();
  nextWait_ = {};
  notes_ = {};
  const KeyCode key = keyboard_.front();
  keyboard_.pop_front();
  return key;
}

void Pc::showPage() {
  terminal_.present(video, cursor, notes_);
}

void Pc::showLastPage() {
  terminal_.presentLast(video, cursor);
}

bool Pc::keyWaiting() {
  if (keyboard_.empty()) {
    std::deque<KeyCode> delivered;
    if (terminal_.pollKeys(delivered)) take(delivered);
  }
  return !keyboard_.empty();
}

void Pc::take(const std::deque<KeyCode>& delivered) {
  int prints = sortOut(delivered);
  if (prints == 0) return;
  // Keys already waiting came after these prints: they have not acted yet,
  // so their own print keys print this same page.
  std::deque<KeyCode> more;
  while (prints < kMostPrintsAtOnce && terminal_.pollKeys(more)) {
    prints += sortOut(more);
    more.clear();
  }
  printScreen(prints);
}

int Pc::sortOut(const std::deque<KeyCode>& delivered) {
  int prints = 0;
  bool refused = false;
  for (const KeyCode key : delivered) {
    if (key == keys::kPrintScreen || key == keys::kCtrlP) {
      ++prints;
    } else if (!terminal_.showsPage()) {
      // A key would act on a screen nobody sees.
      refused = true;
    } else {
      keyboard_.push_back(key);
    }
  }
  if (refused) beep();
  return prints;
}

void Pc::printScreen(int copies) {
  PrintReport report = printer_.print(video, copies, terminal_.stopWatch());
  if (!report.printed) terminal_.beep();
  terminal_.showNotice(std::move(report.notice));
}

void Pc::discardTypeAhead() {
  while (keyWaiting()) keyboard_.clear();
}

void Pc::beep() {
  terminal_.beep();
}

void Pc::refuse(std::string reason) {
  beep();
  explainRefusal(std::move(reason));
}

void Pc::explainRefusal(std::string reason) {
  refusal_ = std::move(reason);
}

void Pc::pauseTicks(double fraction) {
  showPage();
  terminal_.sleepFor(std::chrono::microseconds(static_cast<long>(fraction * kMicrosecondsPerTick)));
}

}  // namespace quellmark
