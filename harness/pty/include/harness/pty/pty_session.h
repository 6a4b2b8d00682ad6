// Runs the built program in a pseudo-terminal, types at it as a terminal
// would and reads its screen back through libvterm, as a user would see it.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/pty/other_user.h"

namespace quellmark::harness {

using namespace std::chrono_literals;

// Long enough for a loaded machine; a passing wait returns much sooner.
constexpr std::chrono::milliseconds kDeadline = 5s;

// The program under test, build/quellmark.
extern const char* const kQuellmark;

struct Options {
  // The program to run, and its arguments.
  std::string program = kQuellmark;
  std::vector<std::string> arguments;
  int rows = 25;
  int cols = 80;
  // TERM for the program; nullopt leaves it unset.
  std::optional<std::string> term = "xterm-256color";
  // LC_ALL for the program.
  std::string locale = "C.UTF-8";
  // More of the environment, e.g. {"NO_COLOR", "1"}. Nothing else of the
  // test's environment is passed on, but LSAN_OPTIONS for sanitizer builds.
  std::vector<std::pair<std::string, std::string>> environment;
  // False: standard input is /dev/null instead of the terminal.
  bool stdinIsTerminal = true;
  // Set: standard input is a pipe that holds this text (no more than a
  // pipe holds, 64 KiB) and then ends, instead of the terminal.
  std::optional<std::string> stdinText;
  // True: standard input is a terminal of its own, which closeInput() takes
  // away while standard output stays on the terminal that is read back.
  bool stdinOnOtherTerminal = false;
  // False: standard output is a pipe, read into pipedOutput().
  bool stdoutIsTerminal = true;
  // True: standard error is the terminal too, as for an interactive shell,
  // which writes its prompt there; errorOutput() is then empty.
  bool stderrIsTerminal = false;
  // Signals the program inherits as ignored, as from nohup.
  std::vector<int> ignoredSignals;
  // True: the terminal's file description is left non-blocking (O_NONBLOCK),
  // as another program may have left it.
  bool nonBlockingTerminal = false;
  // The program's working directory; empty: the test's.
  std::string directory;
  // The user and group the program runs as, for a test run by root that
  // needs the rights of another user; none: the test's. The program then
  // runs from a copy that user can reach (other_user.h).
  std::optional<User> user;
};

// A colour of the terminal's own default, not one of the sixteen.
constexpr int kDefaultColour = -1;

struct CellLook {
  char32_t glyph;  // U' ' for a cell never written
  // DOS colour numbers (0 black, 1 blue, ..., 6 brown, 7 light grey, 8 to
  // 15 the bright ones) of the ANSI colour the cell shows, or kDefaultColour.
  int foreground;
  int background;
  bool bold;
  bool reverse;
  bool blink;
};

struct CursorState {
  int row;
  int col;
  bool visible;
  // libvterm's VTERM_PROP_CURSORSHAPE_*: 1 block, 2 underline, 3 bar.
  int shape;
  bool blinking;
};

struct ExitStatus {
  int code = -1;   // the exit status, or -1 when killed by a signal
  int signal = 0;  // the signal that killed it, or 0
};

class PtySession {
 public:
  // Starts the program; its window is options.rows x options.cols.
  explicit PtySession(const Options& options = {});
  // Kills the program if it still runs.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The program's process, e.g. to read its figures in /proc.
  pid_t pid() const;

  // Types bytes as the terminal would send them (e.g. "\x1b[A" for Up).
  void send(std::string_view bytes);
  // Types them one at a time, each sent once the program has read the one
  // before: every byte comes to it in a read of its own.
  void sendEachByteAlone(std::string_view bytes);

  // Reads the program's output until the condition holds, or the deadline
  // passes (false). Sleeps in poll() between reads; never spins.
  bool waitFor(const std::function<bool()>& condition,
               std::chrono::milliseconds deadline = kDeadline);
  bool waitForText(std::string_view text, std::chrono::milliseconds deadline = kDeadline);
  bool waitForTextAt(int row, int col, std::string_view text,
                     std::chrono::milliseconds deadline = kDeadline);
  // Reads output until none has come for the given time.
  void settle(std::chrono::milliseconds quiet = 100ms);

  // The screen as the terminal shows it now. Rows and columns from 0.
  std::string rowText(int row) const;  // UTF-8, one character per cell
  std::string screenText() const;      // all rows, each ended by '\n'
  bool contains(std::string_view text) const;
  CellLook cell(int row, int col) const;
  CursorState cursor() const;
  bool alternateScreen() const;
  int bells() const;
  // The colours and attributes the terminal would give the next character
  // written to it, e.g. by the shell once the program has ended.
  CellLook pen() const;

  // Resizes the terminal: the kernel tells the program with SIGWINCH.
  void resize(int rows, int cols);
  void sendSignal(int signal);
  // Sends it to the whole process group the program leads, the session's
  // first, as a window's closing does to all that runs in it.
  void signalGroup(int signal);
  // Closes the terminal's side of the pty, as when a terminal window closes.
  void hangUp();
  // Closes the terminal of standard input (stdinOnOtherTerminal): the
  // program reads the end of its input while its screen stays.
  void closeInput();

  // Waits for the program to end, reading its output meanwhile.
  std::optional<ExitStatus> waitForExit(std::chrono::milliseconds deadline = kDeadline);
  // The same without reading, as a terminal that has stopped taking output:
  // what the program writes meanwhile stays in the pty until it fills.
  std::optional<ExitStatus> waitForExitUnread(std::chrono::milliseconds deadline = kDeadline);
  // The processor time, user and system, the program has used so far; once
  // it has ended, all it used.
  std::chrono::microseconds cpuTime() const;

  // The pty's terminal modes when the program started, and now.
  const termios& modesAtStart() const;
  termios modesNow() const;

  // Everything the program wrote to the terminal, to standard output where
  // that is a pipe, and to standard error.
  const std::string& output() const;
  std::string pipedOutput() const;
  std::string errorOutput() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// True when two sets of terminal modes are the same, as `stty -g` shows them.
bool sameModes(const termios& a, const termios& b);

}  // namespace quellmark::harness
