/*
 * Turns stop and window-size signals into bytes on a pipe, so that ordinary code can wait on fd()
 * and collect them with take() instead of working inside a handler. Separately, while a CrashGuard
 * lives, a fatal signal first writes the reset text and restores the terminal modes, then kills
 * the process. Both classes save the earlier signal actions when constructed and put them back
 * when destroyed. Their state is global, so two live objects of one class would overwrite each
 * other's.
 */
#include "terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace quellmark {

namespace {

// Handlers can only reach globals; there is one terminal per process.
int pipeEnds[2] = {-1, -1};

constexpr std::array<int, 5> kWatched{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH};
std::array<struct sigaction, kWatched.size()> watchedBefore;

void noteSignal(int signal) {
  // write can change errno, and the interrupted code may be about to read its own value.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds enough to wake the reader.
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

constexpr std::array<int, 5> kCrashes{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kCrashes.size()> crashBefore;

// Everything the crash handler needs, ready before any crash.
int crashFd = -1;
termios crashModes;
std::array<char, 256> crashReset;
std::size_t crashResetLength = 0;

void restoreOnCrash(int signal) {
  // Only write, tcsetattr and raise run here: all three may be called from a signal handler, where
  // allocating or using streams could deadlock.
  [[maybe_unused]] const ssize_t written = write(crashFd, crashReset.data(), crashResetLength);
  tcsetattr(crashFd, TCSAFLUSH, &crashModes);
  // The handler was installed to reset itself: this raise kills.
  raise(signal);
}

}  // namespace

SignalWatch::SignalWatch() {
  // The pipe must exist before the first handler is installed. Non-blocking matters at both ends:
  // the handler must not stall on a full pipe, and take() ends its loop when a read finds nothing
  // left.
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kWatched.size(); ++i) {
    sigaction(kWatched[i], nullptr, &watchedBefore[i]);
    // A stop signal the program was started with ignored, as by nohup,
    // stays ignored.
    if (kWatched[i] != SIGWINCH && watchedBefore[i].sa_handler == SIG_IGN) continue;
    sigaction(kWatched[i], &action, nullptr);
  }
}

SignalWatch::~SignalWatch() {
  // The old actions go back before the pipe closes; otherwise a late signal would write to a
  // closed descriptor, or to another file that got its number.
  for (std::size_t i = 0; i < kWatched.size(); ++i) {
    sigaction(kWatched[i], &watchedBefore[i], nullptr);
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

int SignalWatch::fd() const {
  return pipeEnds[0];
}

SignalWatch::Arrived SignalWatch::take() {
  Arrived arrived;
  unsigned char signals[64];
  ssize_t count;
  while ((count = read(pipeEnds[0], signals, sizeof signals)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (signals[i] == SIGWINCH) {
        arrived.resized = true;
      } else if (arrived.stop == 0) {
        // The first stop signal of a batch wins: SIGINT followed by SIGTERM leaves SIGINT here,
        // and both bytes are consumed.
        arrived.stop = signals[i];
      }
    }
  }
  return arrived;
}

CrashGuard::CrashGuard(int terminalFd, const termios& modes, std::string reset) {
  crashFd = terminalFd;
  crashModes = modes;
  // The text is copied and cut to 256 bytes, so the handler does not depend on the caller's
  // string.
  crashResetLength = std::min(reset.size(), crashReset.size());
  std::memcpy(crashReset.data(), reset.data(), crashResetLength);
  struct sigaction action {};
  action.sa_handler = restoreOnCrash;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND brings back the default action before the handler runs, and SA_NODEFER leaves the
  // signal unblocked, so the raise inside takes effect at once.
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t i = 0; i < kCrashes.size(); ++i) {
    sigaction(kCrashes[i], &action, &crashBefore[i]);
  }
}

CrashGuard::~CrashGuard() {
  for (std::size_t i = 0; i < kCrashes.size(); ++i) {
    sigaction(kCrashes[i], &crashBefore[i], nullptr);
  }
}

}  // namespace quellmark
