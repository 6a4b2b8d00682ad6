/*
 * Runs a program in a pseudo-terminal session and takes its figures in one pass: start, way to the
 * menu, one Down, an idle spell, Escape. Arrivals notes when the output last grew, so that a time
 * ends at the last byte and not at the end of the silence that follows it. The order matters: the
 * later byte counts are differences from a size taken just before, and the process figures are
 * read ahead of Escape, while there is still a process to ask.
 */
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "harness/pty/process_status.h"
#include "harness/pty/pty_session.h"

namespace quellmark::bench {

namespace {

using Clock = std::chrono::steady_clock;
using harness::contextSwitches;
using harness::cpuNanoseconds;
using harness::PtySession;
using harness::statusField;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Reads the session's output and notes when its last byte came.
class Arrivals {
 public:
  explicit Arrivals(PtySession& session) : session_(session), seen_(session.output().size()) {}

  // Noting comes before the condition is tested, so the output that fulfils the condition has its
  // time taken too.
  bool waitFor(const std::function<bool()>& condition) {
    return session_.waitFor([&] {
      note();
      return condition();
    });
  }

  // Reads until the output has paused for kQuietMs; the time its last byte
  // came, or `since` when none came after it.
  Clock::time_point lastByteBeforeQuiet(Clock::time_point since) {
    // Each growth of the output starts the quiet period afresh. Bytes at 5 and 60 ms, then
    // silence, end the loop at about 160 ms, but the time returned is the one near 60.
    const auto quiet = std::chrono::milliseconds(kQuietMs);
    while (session_.waitFor([&] { return session_.output().size() != seen_; }, quiet)) note();
    // last_ may still be the clock's epoch or belong to an earlier step; the maximum keeps an
    // interval from coming out negative.
    return std::max(last_, since);
  }

 private:
  void note() {
    // A wake-up that brought no output must not move last_.
    if (session_.output().size() == seen_) return;
    seen_ = session_.output().size();
    last_ = Clock::now();
  }

  PtySession& session_;
  std::size_t seen_;
  Clock::time_point last_{};
};

// The Down key as a terminal sends it: in application cursor mode when the
// program has asked for it (DECCKM).
std::string downKey(const std::string& output) {
  // The later switch wins: on at 10 and off at 40 means normal mode. A missing off is npos, the
  // largest value, and so needs a test of its own.
  const std::size_t on = output.rfind("\x1b[?1h");
  const std::size_t off = output.rfind("\x1b[?1l");
  const bool application = on != std::string::npos && (off == std::string::npos || off < on);
  return application ? "\x1bOB" : "\x1b[B";
}

void expect(bool shown, const Contender& contender, const std::string& what,
            const PtySession& session) {
  if (!shown) {
    throw std::runtime_error(contender.name + ": " + what + " did not show:\n" +
                             session.screenText());
  }
}

}  // namespace

Figures measure(const Contender& contender) {
  Figures figures;
  harness::Options options;
  options.program = contender.program;
  options.arguments = contender.arguments;

  const auto spawned = Clock::now();
  PtySession session(options);
  Arrivals arrivals(session);
  expect(arrivals.waitFor([&] { return session.contains(contender.firstFrameText); }), contender,
         "the first frame", session);
  // This reads the rest of the frame, so it has to come before the size is taken for
  // firstFrameBytes.
  figures.firstFrameMs = millisecondsBetween(spawned, arrivals.lastByteBeforeQuiet(spawned));
  figures.firstFrameBytes = static_cast<double>(session.output().size());

  if (contender.keyForMenu) {
    session.send(*contender.keyForMenu);
    expect(session.waitForText(contender.menuText), contender, "the menu", session);
    // The time is not used; the call lets the menu finish drawing, so that its late bytes are not
    // taken for the answer to Down.
    arrivals.lastByteBeforeQuiet(Clock::now());
  }

  std::size_t before = session.output().size();
  const auto pressed = Clock::now();
  session.send(downKey(session.output()));
  expect(arrivals.waitFor([&] { return session.output().size() != before; }), contender,
         "an answer to Down", session);
  figures.moveMs = millisecondsBetween(pressed, arrivals.lastByteBeforeQuiet(pressed));
  figures.moveBytes = static_cast<double>(session.output().size() - before);

  const pid_t pid = session.pid();
  before = session.output().size();
  const double cpuBefore = cpuNanoseconds(pid);
  const double switchesBefore = contextSwitches(pid);
  // A condition that never holds makes the wait last the whole of kIdleMs.
  session.waitFor([] { return false; }, std::chrono::milliseconds(kIdleMs));
  figures.idleCpuMs = (cpuNanoseconds(pid) - cpuBefore) / 1e6;
  figures.idleWakeups = contextSwitches(pid) - switchesBefore;
  figures.idleBytes = static_cast<double>(session.output().size() - before);
  // The high-water mark of the program's own image: wait4's ru_maxrss
  // would also count the copy of this process that fork made.
  figures.peakResidentKiB = statusField(pid, "VmHWM");

  const auto escaped = Clock::now();
  session.send("\x1b");
  const auto exit = session.waitForExit();
  expect(exit.has_value(), contender, "the end after Escape", session);
  figures.escapeToExitMs = millisecondsBetween(escaped, Clock::now());
  // An empty exit has already thrown in expect, so it can be dereferenced here.
  figures.exitStatus = exit->code;
  return figures;
}

}  // namespace quellmark::bench
