// The program as shipped but for one test-only way to crash it: F10, at any
// place it waits for a key, makes the fault of the signal numbered in
// CRASH_SIGNAL from inside the process, or with 0 throws an exception that
// nothing expects. The shipped entry has no such key. It prints into the
// current directory, and tells where the printout is as the shipped entry
// does.
#include <sys/mman.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/printout/printout_ending.h"
#include "app/program_run.h"
#include "paper/pdf_paper.h"
#include "terminal/interface/bios_keys.h"
#include "terminal/io/terminal_signals.h"
#include "terminal/terminfo/terminfo_terminal.h"

namespace {

using namespace quellmark;

constexpr KeyCode kCrashKey = keys::functionKey(10);

// The real fault where one is easily had, else the signal raised.
[[noreturn]] void crash(int signal) {
  if (signal == 0) throw std::runtime_error("the crash key");
  if (signal == SIGSEGV) {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  } else if (signal == SIGILL) {
    __builtin_trap();
  } else if (signal == SIGABRT) {
    std::abort();
  }
  std::raise(signal);
  std::_Exit(99);  // the signal did not kill: the test sees this status
}

// Passes everything on to the real terminal and crashes on the crash key.
class CrashingTerminal : public Terminal {
 public:
  explicit CrashingTerminal(int signal) : signal_(signal) {}

  void present(const VideoPage& page, const HardwareCursor& cursor,
               const PageNotes& notes) override {
    terminal_.present(page, cursor, notes);
  }
  bool showsPage() const override { return terminal_.showsPage(); }
  void waitForKeys(std::deque<KeyCode>& queue, const Wait& wait) override {
    terminal_.waitForKeys(queue, wait);
    check(queue);
  }
  bool pollKeys(std::deque<KeyCode>& queue) override {
    const bool came = terminal_.pollKeys(queue);
    check(queue);
    return came;
  }
  void beep() override { terminal_.beep(); }
  void sleepFor(std::chrono::microseconds duration) override { terminal_.sleepFor(duration); }
  void showNotice(std::string text) override { terminal_.showNotice(std::move(text)); }

 private:
  void check(const std::deque<KeyCode>& queue) const {
    for (KeyCode key : queue) {
      if (key == kCrashKey) crash(signal_);
    }
  }

  TerminfoTerminal terminal_;
  int signal_;
};

}  // namespace

int main() {
  if (TerminfoTerminal::unusableReason()) return kNoTerminalStatus;
  const char* signal = std::getenv("CRASH_SIGNAL");
  if (signal == nullptr) return 98;
  const int crashSignal = std::atoi(signal);
  SignalWatch stopSignals;
  PdfPaper paper(*printTargetFor(std::nullopt).target, PDF_HELPER);
  NotedPaper notedPaper(paper);
  const ProgramOutcome outcome = runProgram(
      [crashSignal] { return std::make_unique<CrashingTerminal>(crashSignal); }, notedPaper);
  if (const auto printout = finishPrintout(paper, HandOver{}, stopSignals)) {
    std::fprintf(stderr, "quellmark: %s\n", printout->c_str());
  }
  return finishProcess(outcome);
}
