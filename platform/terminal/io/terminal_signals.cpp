#include "terminal/io/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace quellmark {

namespace {

// Handlers can only reach globals; there is one terminal per process.
int pipeEnds[2] = {-1, -1};
std::atomic<int> firstStop{0};
std::atomic<bool> resized{false};
std::atomic<bool> suspended{false};
std::atomic<int> interruptCount{0};
std::atomic<bool> continued{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "flags a signal handler may set");
// Watches alive: the first one catches the signals, the last one lets go.
int watches = 0;

std::array<struct sigaction, NSIG> watchedBefore;
std::vector<int> watched;

// Every signal whose default action ends the process, but the faults.
std::vector<int> stopSignals() {
  std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1,
                           SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
                           SIGXCPU, SIGXFSZ, SIGPWR,  SIGIO,     SIGSTKFLT};
  for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) signals.push_back(realTime);
  return signals;
}

void noteSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGWINCH) {
    resized = true;
  } else if (signal == SIGTSTP) {
    suspended = true;
  } else if (signal == SIGCONT) {
    continued = true;
  } else {
    int none = 0;
    firstStop.compare_exchange_strong(none, signal);
    if (signal == SIGINT || signal == SIGTERM) ++interruptCount;
  }
  // A full pipe wakes the reader as well as one more byte would.
  const char wake = 0;
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &wake, 1);
  errno = savedErrno;
}

void watch(int signal) {
  sigaction(signal, nullptr, &watchedBefore[signal]);
  // A signal the program was started with ignored, as by nohup, stays
  // ignored; a resize and a going on always matter.
  const bool alwaysMatters = signal == SIGWINCH || signal == SIGCONT;
  if (!alwaysMatters && watchedBefore[signal].sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
  watched.push_back(signal);
}

// Bytes kept for a handler, which cannot allocate.
template <std::size_t kCapacity>
struct HeldBytes {
  std::array<char, kCapacity> bytes;
  std::size_t length = 0;
  void hold(std::string_view text) {
    length = std::min(text.size(), bytes.size());
    std::memcpy(bytes.data(), text.data(), length);
  }
  std::string_view view() const { return {bytes.data(), length}; }
};

constexpr std::array<int, 7> kFaults{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
std::array<struct sigaction, kFaults.size()> faultBefore;

// Everything the fault handler needs, ready before any fault.
int crashFd = -1;
termios crashModes;
HeldBytes<256> crashReset;
// The note for standard error in two halves: one is filled while the
// handler may read the other.
std::array<HeldBytes<PATH_MAX + 512>, 2> faultNotes;
std::atomic<int> faultNoteShown{0};

void restoreOnFault(int signal) {
  letOutputFlow(crashFd);
  writeWithoutWaiting(crashFd, crashReset.view());
  tcsetattr(crashFd, TCSANOW, &crashModes);
  const std::string_view note = faultNotes[faultNoteShown].view();
  if (!note.empty()) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, note.data(), note.size());
  }
  // The handler was installed to reset itself: this raise kills.
  raise(signal);
}

}  // namespace

void writeWithoutWaiting(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // Even where the descriptor blocks, a terminal that takes output now
    // takes at least some of it.
    pollfd terminal{fd, POLLOUT, 0};
    if (poll(&terminal, 1, 0) < 0 && errno == EINTR) continue;
    if ((terminal.revents & POLLOUT) == 0) return;
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void letOutputFlow(int fd) {
  // TCOON alone restarts only output that tcflow stopped, not Ctrl-S's;
  // after TCOOFF it restarts either.
  tcflow(fd, TCOOFF);
  tcflow(fd, TCOON);
}

void holdFaultNote(std::string_view note) {
  const int spare = 1 - faultNoteShown;
  faultNotes[spare].hold(note);
  faultNoteShown = spare;
}

SignalWatch::SignalWatch() {
  if (watches > 0) {
    ++watches;
    return;
  }
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  ++watches;
  firstStop = 0;
  interruptCount = 0;
  resized = false;
  suspended = false;
  continued = false;
  for (int signal : stopSignals()) watch(signal);
  watch(SIGWINCH);
  watch(SIGTSTP);
  watch(SIGCONT);
}

SignalWatch::~SignalWatch() {
  if (--watches > 0) return;
  for (int signal : watched) sigaction(signal, &watchedBefore[signal], nullptr);
  watched.clear();
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

int SignalWatch::fd() const {
  return pipeEnds[0];
}

void SignalWatch::drainWakeUps() {
  char wakes[256];
  while (read(pipeEnds[0], wakes, sizeof wakes) > 0) {
  }
}

SignalWatch::Arrived SignalWatch::take() {
  return {firstStop, resized.exchange(false), suspended.exchange(false), continued.exchange(false)};
}

int SignalWatch::stopAsked() const {
  return firstStop;
}

int SignalWatch::interrupts() const {
  return interruptCount;
}

bool SignalWatch::suspendAsked() const {
  return suspended;
}

int SignalWatch::stopAfterHangUp() {
  // Long enough for a loaded machine to finish the hang-up it has begun,
  // short enough not to be noticed where none comes.
  constexpr auto kHangUpOnItsWay = std::chrono::milliseconds(50);
  if (std::find(watched.begin(), watched.end(), SIGHUP) == watched.end()) return firstStop;
  const auto until = std::chrono::steady_clock::now() + kHangUpOnItsWay;
  while (firstStop == 0) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd wakeUp{pipeEnds[0], POLLIN, 0};
    if (poll(&wakeUp, 1, static_cast<int>(left.count())) > 0) drainWakeUps();
  }
  return firstStop;
}

void SignalWatch::stopUntilContinued() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction noted {};
  sigaction(SIGTSTP, &stop, &noted);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &noted, nullptr);
  // The SIGCONT that ended this stop was handled before raise returned.
  continued = false;
}

CrashGuard::CrashGuard(int terminalFd, const termios& modes, std::string reset) {
  crashFd = terminalFd;
  crashModes = modes;
  crashReset.hold(reset);
  struct sigaction action {};
  action.sa_handler = restoreOnFault;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t i = 0; i < kFaults.size(); ++i) {
    sigaction(kFaults[i], &action, &faultBefore[i]);
  }
}

CrashGuard::~CrashGuard() {
  for (std::size_t i = 0; i < kFaults.size(); ++i) {
    sigaction(kFaults[i], &faultBefore[i], nullptr);
  }
}

}  // namespace quellmark
