// The signals that matter while the program holds the terminal. Those that
// ask it to stop, tell of a resize or of Ctrl-Z each set a flag of their
// own, so none is ever lost, and wake the key wait through a pipe; a fault
// puts the terminal back before the process dies.
#pragma once

#include <termios.h>

#include <csignal>
#include <string>
#include <string_view>

namespace quellmark {

class SignalWatch {
 public:
  // Catches, until destroyed, every signal whose default ends the process
  // (but the faults, CrashGuard's), SIGWINCH, SIGTSTP and SIGCONT; those
  // that were ignored at start stay ignored, but a resize and a going on.
  // Watches nest: one made while another lives shares its flags, and the
  // signals stay caught until the last one is destroyed.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable once a signal has arrived: only a wake-up, the flags say
  // which. Whoever waits on it empties it when it wakes them.
  int fd() const;
  void drainWakeUps();

  struct Arrived {
    int stop = 0;  // the first signal that asked the program to stop
    bool resized = false;
    bool suspended = false;  // Ctrl-Z
    // Going on after a stop from outside (SIGSTOP, or SIGTSTP where the
    // watch did not see it), with the terminal as others left it.
    bool continued = false;
  };
  // What arrived since the last call, and the stop ever since it came.
  Arrived take();
  // The same without taking anything.
  int stopAsked() const;
  bool suspendAsked() const;
  // How many times Ctrl-C (SIGINT) or SIGTERM has come, every one counted.
  int interrupts() const;

  // Where a terminal's read says it has gone: the kernel wakes the reader
  // before it sends the hang-up, which may reach the process a moment
  // later. Waits for a stop a short bounded while, woken only by signals,
  // and returns it, or 0 where none came (at once where hang-ups are
  // ignored). Not for a pipe's end: no signal comes with that.
  int stopAfterHangUp();

  // Stops the process as Ctrl-Z does without the watch, and returns once
  // it goes on (fg), its going on taken. Where it cannot stop (an orphaned
  // process group), it goes on at once.
  void stopUntilContinued();
};

// Writes what the terminal takes now, without waiting for more: for the
// last words before a stop or a fault. Safe in a signal handler.
void writeWithoutWaiting(int fd, std::string_view bytes);
// Lets output held back by Ctrl-S (or tcflow) flow again. Safe in a signal
// handler.
void letOutputFlow(int fd);

// The line a fault leaves on standard error after the terminal is given
// back (none when empty), replaced whole by each call.
void holdFaultNote(std::string_view note);

class CrashGuard {
 public:
  // On a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS):
  // lets held-back output flow, writes what it can of reset to the
  // terminal, gives it back the modes, writes the fault note, and lets the
  // signal kill the process.
  CrashGuard(int terminalFd, const termios& modes, std::string reset);
  ~CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;
};

}  // namespace quellmark
