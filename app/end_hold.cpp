#include "app/end_hold.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quellmark {

bool canHoldEndLine(const ProgramOutcome& outcome) {
  return outcome.signal == 0 && !outcome.terminalGone;
}

void holdUntilKey() {
  termios cooked{};
  if (tcgetattr(STDIN_FILENO, &cooked) != 0) return;
  std::fputs("Press any key to close this window.", stderr);
  std::fflush(stderr);
  // One key as it comes, unechoed; Ctrl-C and Ctrl-Z are keys too, since a
  // window without a shell could not resume a stopped program. What was
  // typed before the question does not answer it.
  termios raw = cooked;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  // The descriptor may have been left non-blocking: poll, then read.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  for (;;) {
    if (poll(&input, 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if ((input.revents & POLLIN) == 0) break;  // hung up
    // A key's whole sequence at once, so none of it is left for a shell.
    char key[64];
    if (read(STDIN_FILENO, key, sizeof key) >= 0 || (errno != EINTR && errno != EAGAIN)) break;
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &cooked);
  std::fputc('\n', stderr);
}

}  // namespace quellmark
