#include "terminal/io/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "terminal/interface/terminal.h"

namespace quellmark {

namespace {

// A description of its own: O_NONBLOCK on standard output's would reach the
// shell and every other program that shares it. A pipe is opened anew
// through /proc, so that a reader that stalls cannot hold a stop up; a file
// keeps the description it has, with its offset.
int openNonBlocking() {
  constexpr int kFlags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  std::array<char, 256> name{};
  if (ttyname_r(STDOUT_FILENO, name.data(), name.size()) == 0) return open(name.data(), kFlags);
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISFIFO(status.st_mode)) return -1;
  return open("/proc/self/fd/1", kFlags);
}

}  // namespace

TerminalOutput::TerminalOutput(SignalWatch& signals) : signals_(signals), fd_(openNonBlocking()) {
  if (fd_ < 0) fd_ = STDOUT_FILENO;
}

TerminalOutput::~TerminalOutput() {
  // The fallback descriptor was not opened here, so it stays open.
  if (fd_ != STDOUT_FILENO) close(fd_);
}

bool TerminalOutput::write(std::string_view bytes, bool yieldToSuspend) {
  return send(bytes, yieldToSuspend);
}

// Shortens the caller's view as bytes go out, so that after a throw writeLastWords goes on from
// the first unsent byte.
bool TerminalOutput::send(std::string_view& bytes, bool yieldToSuspend) {
  while (!bytes.empty()) {
    if (const int stop = signals_.stopAsked()) throw TerminalGone{stop};
    if (yieldToSuspend && signals_.suspendAsked()) return false;
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || errno == EAGAIN) {
      waitUntilWritable();
    } else if (errno != EINTR) {
      throw TerminalGone{0};
    }
  }
  return true;
}

void TerminalOutput::waitUntilWritable() {
  pollfd fds[2] = {{fd_, POLLOUT, 0}, {signals_.fd(), POLLIN, 0}};
  if (poll(fds, 2, -1) < 0) return;  // interrupted: the caller looks again
  // Left full, the pipe would make the next poll return at once. The flags stay set for send to
  // read.
  if (fds[1].revents != 0) signals_.drainWakeUps();
}

void TerminalOutput::writeLastWords(std::string_view bytes) noexcept {
  letOutputFlow(fd_);
  try {
    send(bytes, false);
  } catch (const TerminalGone&) {
    writeWithoutWaiting(fd_, bytes);
  }
}

}  // namespace quellmark
