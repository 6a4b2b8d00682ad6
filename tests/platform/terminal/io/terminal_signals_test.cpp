// The signal watch sees every signal that asks the program to stop, however
// many resizes came before it, and leaves alone what was ignored at start.
#include "terminal/io/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <csignal>

namespace quellmark {
namespace {

TEST(SignalWatch, AStopAfterResizesEnoughToFillItsPipeIsSeen) {
  SignalWatch watch;
  const int capacity = fcntl(watch.fd(), F_GETPIPE_SZ);
  ASSERT_GT(capacity, 0);
  for (int resize = 0; resize <= capacity; ++resize) std::raise(SIGWINCH);
  std::raise(SIGTERM);
  const SignalWatch::Arrived arrived = watch.take();
  EXPECT_EQ(arrived.stop, SIGTERM);
  EXPECT_TRUE(arrived.resized);
}

// Every signal whose default ends the process, but the faults the crash
// handler takes.
TEST(SignalWatch, EverySignalThatWouldEndTheProcessIsAStop) {
  for (int signal :
       {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
        SIGXCPU, SIGXFSZ, SIGPWR, SIGIO, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
    SignalWatch watch;
    std::raise(signal);
    EXPECT_EQ(watch.take().stop, signal) << sigdescr_np(signal);
  }
}

TEST(SignalWatch, TheFirstStopIsTheOneReported) {
  SignalWatch watch;
  std::raise(SIGUSR2);
  std::raise(SIGTERM);
  EXPECT_EQ(watch.take().stop, SIGUSR2);
}

// Ignores the signal as a program started with it ignored; returns the
// action it had.
struct sigaction ignoreAtStart(int signal) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  sigaction(signal, &ignore, &before);
  return before;
}

TEST(SignalWatch, AStopIgnoredAtStartStaysIgnored) {
  const struct sigaction before = ignoreAtStart(SIGUSR1);
  {
    SignalWatch watch;
    std::raise(SIGUSR1);
    EXPECT_EQ(watch.take().stop, 0);
  }
  struct sigaction after {};
  sigaction(SIGUSR1, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN) << "not put back as it was";
}

// Going on after a stop is seen even where the program was started with
// SIGCONT ignored: the terminal must be taken again either way.
TEST(SignalWatch, AGoingOnIsAlwaysSeen) {
  const struct sigaction before = ignoreAtStart(SIGCONT);
  {
    SignalWatch watch;
    std::raise(SIGCONT);
    const SignalWatch::Arrived arrived = watch.take();
    EXPECT_TRUE(arrived.continued);
    EXPECT_EQ(arrived.stop, 0);
    EXPECT_FALSE(watch.take().continued) << "taken once";
  }
  sigaction(SIGCONT, &before, nullptr);
}

}  // namespace
}  // namespace quellmark
