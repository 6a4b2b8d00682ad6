/*
 * Keeps the work done inside signal handlers small. Stop and resize signals become bytes in a
 * pipe, which take() drains in ordinary code; the suspend and crash handlers use strings and modes
 * copied into globals beforehand. Each class saves the earlier signal actions and puts them back
 * in its destructor. Because that state is global, only one object of each class can be in use at
 * a time.
 */
#include "terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
  // The interrupted code may be about to read errno, so the handler leaves it as found.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds enough to wake the reader.
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

// Terminal strings kept for a handler, which cannot allocate.
struct HeldBytes {
  std::array<char, 256> bytes;
  std::size_t length = 0;
  void hold(const std::string& text) {
    length = std::min(text.size(), bytes.size());
    std::memcpy(bytes.data(), text.data(), length);
  }
  std::string_view view() const { return {bytes.data(), length}; }
};

int suspendFd = -1;
termios shellModes;
termios programModes;
HeldBytes suspendLeave;
HeldBytes suspendEnter;
struct sigaction suspendBefore;

void suspend(int signal) {
  const int savedErrno = errno;
  writeAll(suspendFd, suspendLeave.view());
  // TCSADRAIN lets the leave string go out before the modes change.
  tcsetattr(suspendFd, TCSADRAIN, &shellModes);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction handler {};
  // Only the default action makes raise stop the process; the handler's own action is kept for
  // afterwards.
  sigaction(signal, &stop, &handler);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // A signal is blocked while its handler runs, so raise alone would leave it pending. Unblocked,
  // the process stops here and goes on from this point when continued.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  // Going on.
  sigprocmask(SIG_BLOCK, &only, nullptr);
  // Put back while the signal is blocked, so a new Ctrl-Z waits until the screen has been taken
  // again.
  sigaction(signal, &handler, nullptr);
  tcsetattr(suspendFd, TCSADRAIN, &programModes);
  writeAll(suspendFd, suspendEnter.view());
  noteSignal(SIGWINCH);
  errno = savedErrno;
}

constexpr std::array<int, 5> kCrashes{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kCrashes.size()> crashBefore;

// Everything the crash handler needs, ready before any crash.
int crashFd = -1;
termios crashModes;
HeldBytes crashReset;

void restoreOnCrash(int signal) {
  writeAll(crashFd, crashReset.view());
  tcsetattr(crashFd, TCSAFLUSH, &crashModes);
  // The handler was installed to reset itself: this raise kills.
  raise(signal);
}

}  // namespace

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

SignalWatch::SignalWatch() {
  // Non-blocking, so that a handler cannot hang on a full pipe and take() returns once the pipe is
  // empty.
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
  // The earlier actions return before the pipe closes, so noteSignal is not left installed without
  // its pipe.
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
        // The first stop wins: SIGTERM followed by SIGINT gives SIGTERM, and the later byte is
        // still drained.
        arrived.stop = signals[i];
      }
    }
  }
  return arrived;
}

SuspendGuard::SuspendGuard(int terminalFd, const termios& shell, const termios& program,
                           std::string leave, std::string enter) {
  suspendFd = terminalFd;
  shellModes = shell;
  programModes = program;
  suspendLeave.hold(leave);
  suspendEnter.hold(enter);
  sigaction(SIGTSTP, nullptr, &suspendBefore);
  if (suspendBefore.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = suspend;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, once the strings and modes the handler reads are in place.
  sigaction(SIGTSTP, &action, nullptr);
}

SuspendGuard::~SuspendGuard() {
  sigaction(SIGTSTP, &suspendBefore, nullptr);
}

CrashGuard::CrashGuard(int terminalFd, const termios& modes, std::string reset) {
  crashFd = terminalFd;
  crashModes = modes;
  crashReset.hold(reset);
  struct sigaction action {};
  action.sa_handler = restoreOnCrash;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND brings back the default action on entry and SA_NODEFER leaves the signal
  // unblocked, so the raise in restoreOnCrash takes effect at once.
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
