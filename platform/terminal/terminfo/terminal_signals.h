// The signals that matter while the program holds the terminal: the ones
// that ask it to stop or tell of a resize arrive through a pipe that the
// key wait polls, and a crash puts the terminal back before the process dies.
#pragma once

#include <termios.h>

#include <csignal>
#include <string>
#include <string_view>

namespace quellmark {

class SignalWatch {
 public:
  // Catches SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGWINCH until destroyed;
  // those of the first four that were ignored stay ignored.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable when a signal has arrived.
  int fd() const;

  struct Arrived {
    int stop = 0;  // the first signal that asks the program to stop
    bool resized = false;
  };
  // What arrived since the last call; does not block.
  Arrived take();
};

// Writes every byte, retrying after interruptions; safe in a signal handler.
// A terminal that is gone is left to the key wait to find.
void writeAll(int fd, std::string_view bytes);

class SuspendGuard {
 public:
  // On Ctrl-Z (SIGTSTP): writes leave, gives the terminal the shell's modes
  // and stops; going on, it takes the program's modes back, writes enter
  // and tells the SignalWatch of a resize, so that the screen is drawn anew.
  // Where stopping was ignored at start it stays ignored.
  SuspendGuard(int terminalFd, const termios& shellModes, const termios& programModes,
               std::string leave, std::string enter);
  ~SuspendGuard();
  SuspendGuard(const SuspendGuard&) = delete;
  SuspendGuard& operator=(const SuspendGuard&) = delete;
};

class CrashGuard {
 public:
  // On SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT: writes reset to the
  // terminal, gives it back the modes, and lets the signal kill the process.
  CrashGuard(int terminalFd, const termios& modes, std::string reset);
  ~CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;
};

}  // namespace quellmark
