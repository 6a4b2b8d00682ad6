/*
 * Runs one program per session on a pseudo-terminal and keeps a libvterm copy of what it has
 * drawn. The constructor opens the terminals and pipes, forks, then sets up the screen, in that
 * order. Nothing is read in the background: output moves only while a waiting method polls, or
 * when a pipe's text is asked for, and a pidfd in the same poll tells of the program's end.
 * Terminal bytes are kept raw, then have their repeats expanded and go to libvterm, which answers
 * the screen queries. Once the exit status is stored, the process has been reaped and waiting
 * stops.
 */
#include "harness/pty/pty_session.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "harness/pty/repeat_expander.h"
#include "text/utf8.h"

namespace quellmark::harness {

const char* const kQuellmark = QUELLMARK_EXECUTABLE;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// ANSI colour index to DOS colour number: red and blue, yellow (brown) and
// cyan trade places; the bright half likewise.
constexpr std::array<int, 16> kDosOfAnsi{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

struct Pty {
  int master;
  int slave;
  std::string slaveName;
};

Pty openPty(int rows, int cols) {
  Pty pty{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), -1, {}};
  if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) {
    fail("posix_openpt");
  }
  pty.slaveName = ptsname(pty.master);
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  if (ioctl(pty.master, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
  pty.slave = open(pty.slaveName.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (pty.slave < 0) fail("open " + pty.slaveName);
  return pty;
}

// The ends of the terminals and pipes that the program is given, by name or
// descriptor, as the child sets them up after fork.
struct ChildEnds {
  // Terminals are passed by name because the child must open its terminal itself, after setsid, to
  // get a controlling terminal; pipes have no name and are inherited.
  std::string terminal;
  std::string input;
  int errorWrite;
  int outputWrite;  // -1 when standard output is the terminal
  // The pipe of Options::stdinText, -1 without one.
  int inputRead = -1;
  int inputWrite = -1;
};

std::chrono::microseconds microseconds(const timeval& time) {
  return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

}  // namespace

struct PtySession::State {
  int master = -1;
  int slave = -1;  // kept open so the modes can be read after the program ends
  // The terminal keys are typed at: the same as master and slave, or the one
  // of stdinOnOtherTerminal.
  int inputMaster = -1;
  int inputSlave = -1;
  int errorPipe = -1;
  int outputPipe = -1;
  // The terminal itself cannot show that the program has ended, since the slave held open above
  // keeps the master from reporting a hang-up; this descriptor does.
  int pidfd = -1;
  pid_t pid = -1;
  std::optional<ExitStatus> exit;
  std::chrono::microseconds cpuUsed{0};
  termios startModes{};
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  bool cursorVisible = true;
  int cursorShape = VTERM_PROP_CURSORSHAPE_BLOCK;
  bool cursorBlinking = true;
  bool altScreen = false;
  int bells = 0;
  std::string output;
  std::string piped;
  std::string errors;
  RepeatExpander repeats;
  // The copies another user runs, kept while the program runs.
  std::optional<ProgramForOtherUser> forOtherUser;

  // Opens the terminal the program runs on, the one it reads its keys from
  // when that is another, and the pipes of the standard outputs that are no
  // terminal; keeps the ends the session reads and writes.
  ChildEnds openEnds(const Options& options);
  // Forks and runs the program on those ends, with the options' environment,
  // folder, user and signal dispositions.
  void startProgram(const Options& options, const ChildEnds& ends);
  // Sets up libvterm to read the program's screen, with the callbacks that
  // note the cursor, the alternate screen and the bells.
  void attachScreen(const Options& options);
  // Reads whatever is ready, waiting at most the timeout; false when
  // nothing came.
  bool pump(std::chrono::milliseconds timeout);
  void readMaster();
  void readErrors();
  void readPiped();
  void reap();
  int colourOf(const VTermColor& colour, bool foreground) const;
};

PtySession::PtySession(const Options& options) : state_(std::make_unique<State>()) {
  const ChildEnds ends = state_->openEnds(options);
  state_->startProgram(options, ends);
  state_->attachScreen(options);
}

ChildEnds PtySession::State::openEnds(const Options& options) {
  const Pty shown = openPty(options.rows, options.cols);
  master = shown.master;
  slave = shown.slave;
  tcgetattr(slave, &startModes);
  ChildEnds ends{shown.slaveName, shown.slaveName, -1, -1};
  if (options.stdinOnOtherTerminal) {
    const Pty input = openPty(options.rows, options.cols);
    inputMaster = input.master;
    inputSlave = input.slave;
    ends.input = input.slaveName;
  } else {
    inputMaster = master;
    inputSlave = slave;
  }
  int errorEnds[2];
  int outputEnds[2] = {-1, -1};
  // The error pipe is made even when standard error is the terminal. Nobody then writes to it, so
  // the first read finds its end and drain() drops it.
  if (pipe2(errorEnds, O_CLOEXEC) != 0) fail("pipe2");
  if (!options.stdoutIsTerminal && pipe2(outputEnds, O_CLOEXEC) != 0) fail("pipe2");
  errorPipe = errorEnds[0];
  outputPipe = outputEnds[0];
  ends.errorWrite = errorEnds[1];
  ends.outputWrite = outputEnds[1];
  int inputEnds[2] = {-1, -1};
  // O_CLOEXEC matters here: were the write end to survive in the program, it would never see the
  // end of its own input.
  if (options.stdinText && pipe2(inputEnds, O_CLOEXEC) != 0) fail("pipe2");
  ends.inputRead = inputEnds[0];
  ends.inputWrite = inputEnds[1];
  return ends;
}

void PtySession::State::startProgram(const Options& options, const ChildEnds& ends) {
  // Everything the child needs, made before fork.
  std::string program = options.program;
  std::string suppressions = kLeakSuppressions;
  if (options.user) {
    forOtherUser.emplace(program);
    program = forOtherUser->program();
    suppressions = forOtherUser->leakSuppressions();
  }
  std::vector<std::string> environment;
  if (options.term) environment.push_back("TERM=" + *options.term);
  environment.push_back("LC_ALL=" + options.locale);
  // For a build with the sanitizers: what ncurses never frees is no leak of ours.
  environment.push_back("LSAN_OPTIONS=suppressions=" + suppressions + ":print_suppressions=0");
  for (const auto& [name, value] : options.environment) environment.push_back(name + "=" + value);
  // These arrays point into the strings of environment and words, so neither vector may change
  // once its pointers are taken.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{program};
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid = fork();
  if (pid < 0) fail("fork");
  if (pid == 0) {
    // Makes the child leader of a new session and process group, whose number is then its pid;
    // signalGroup() relies on that.
    setsid();
    // The first terminal opened becomes the controlling terminal.
    const int terminal = open(ends.terminal.c_str(), O_RDWR);
    int input = terminal;
    if (options.stdinText) {
      input = ends.inputRead;
    } else if (!options.stdinIsTerminal) {
      input = open("/dev/null", O_RDONLY);
    } else if (options.stdinOnOtherTerminal) {
      input = open(ends.input.c_str(), O_RDWR);
    }
    if (terminal < 0 || input < 0) _exit(126);
    if (options.nonBlockingTerminal)
      fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) | O_NONBLOCK);
    // dup2 clears close-on-exec on the copies, so the pipe ends reach the program as its standard
    // streams and under no other number.
    dup2(input, STDIN_FILENO);
    dup2(options.stdoutIsTerminal ? terminal : ends.outputWrite, STDOUT_FILENO);
    dup2(options.stderrIsTerminal ? terminal : ends.errorWrite, STDERR_FILENO);
    // The crash tests kill it with SIGSEGV and the like: no core files.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Done with the test's own ids, since the other user might not be allowed to enter the folder.
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    if (options.user && (setgroups(0, nullptr) != 0 || setgid(options.user->gid) != 0 ||
                         setuid(options.user->uid) != 0)) {
      _exit(126);
    }
    // An ignored signal stays ignored across execve, so whatever the test runner ignores is reset
    // first and only the requested ones are ignored again. The calls for signals that cannot be
    // changed just fail.
    for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
    for (int signal : options.ignoredSignals) std::signal(signal, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // PATH is not searched: the program has to be a path, and a relative one counts from the
    // folder chosen above. Status 126 means the setup failed, 127 that the program could not be
    // started.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // The child has its own copies. If these stayed open, the pipes would never report their end.
  close(ends.errorWrite);
  if (ends.outputWrite >= 0) close(ends.outputWrite);
  if (options.stdinText) {
    close(ends.inputRead);
    for (std::string_view text = *options.stdinText; !text.empty();) {
      const ssize_t written = write(ends.inputWrite, text.data(), text.size());
      if (written < 0 && errno != EINTR) fail("write");
      if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    close(ends.inputWrite);
  }
  // Readable once the program ends; glibc declares pidfd_open without C linkage.
  pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) fail("pidfd_open");
  // The read loops run until a read would block, so without this they would hang once the data is
  // used up. The program's side has file descriptions of its own and is not affected.
  for (int fd : {master, inputMaster, errorPipe, outputPipe}) {
    if (fd >= 0) fcntl(fd, F_SETFL, O_NONBLOCK);
  }
}

void PtySession::State::attachScreen(const Options& options) {
  vt = vterm_new(options.rows, options.cols);
  vterm_set_utf8(vt, 1);
  screen = vterm_obtain_screen(vt);
  // Without this libvterm keeps no second buffer and the switch to the alternate screen is not
  // reported.
  vterm_screen_enable_altscreen(screen, 1);
  static const VTermScreenCallbacks callbacks{
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop =
          [](VTermProp prop, VTermValue* value, void* user) {
            auto& state = *static_cast<State*>(user);
            if (prop == VTERM_PROP_CURSORVISIBLE) state.cursorVisible = value->boolean != 0;
            if (prop == VTERM_PROP_CURSORSHAPE) state.cursorShape = value->number;
            if (prop == VTERM_PROP_CURSORBLINK) state.cursorBlinking = value->boolean != 0;
            if (prop == VTERM_PROP_ALTSCREEN) state.altScreen = value->boolean != 0;
            return 1;
          },
      .bell =
          [](void* user) {
            ++static_cast<State*>(user)->bells;
            return 1;
          },
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  // libvterm keeps both pointers: the table is static for that reason, and State lives on the heap
  // at an address that does not change.
  vterm_screen_set_callbacks(screen, &callbacks, this);
  vterm_screen_reset(screen, 1);
}

PtySession::~PtySession() {
  State& s = *state_;
  // A stored exit means the process is already reaped and its number may belong to another by now.
  // Otherwise the wait after the kill leaves no zombie behind.
  if (!s.exit) {
    kill(s.pid, SIGKILL);
    waitpid(s.pid, nullptr, 0);
  }
  // Without a second terminal these are the same descriptors as master and slave and must not be
  // closed twice.
  if (s.inputMaster != s.master && s.inputMaster >= 0) close(s.inputMaster);
  if (s.inputSlave != s.slave) close(s.inputSlave);
  for (int fd : {s.master, s.slave, s.errorPipe, s.outputPipe, s.pidfd}) {
    if (fd >= 0) close(fd);
  }
  vterm_free(s.vt);
}

void PtySession::State::readMaster() {
  char bytes[8192];
  ssize_t count;
  while (master >= 0 && (count = read(master, bytes, sizeof bytes)) > 0) {
    output.append(bytes, static_cast<std::size_t>(count));
    const std::string shown =
        repeats.expand(std::string_view(bytes, static_cast<std::size_t>(count)));
    vterm_input_write(vt, shown.data(), shown.size());
    // Answers to the program's queries go back as a terminal's would.
    char answer[256];
    std::size_t length;
    while ((length = vterm_output_read(vt, answer, sizeof answer)) > 0) {
      [[maybe_unused]] const ssize_t written = write(master, answer, length);
    }
  }
}

namespace {

// Takes what a pipe holds without waiting; at its end, when the program and
// all it started have closed it, closes it and marks it gone (-1).
void drain(int& pipe, std::string& into) {
  char bytes[4096];
  ssize_t count;
  // At the end of the pipe the count is 0: the append adds nothing and the -1 stops the loop. An
  // empty pipe that is still open gives EAGAIN and is kept.
  while (pipe >= 0 && (count = read(pipe, bytes, sizeof bytes)) >= 0) {
    if (count == 0) {
      close(pipe);
      pipe = -1;
    }
    into.append(bytes, static_cast<std::size_t>(count));
  }
}

}  // namespace

void PtySession::State::readErrors() {
  drain(errorPipe, errors);
}

void PtySession::State::readPiped() {
  drain(outputPipe, piped);
}

void PtySession::State::reap() {
  int status = 0;
  rusage usage{};
  // With WNOHANG an early call returns with nothing stored while the program runs. wait4 also
  // hands over the processor time, which cpuTime() needs once the process is gone.
  if (exit || wait4(pid, &status, WNOHANG, &usage) != pid) return;
  // An exit with status 3 gives {3, 0}, a death by signal 9 gives {-1, 9}.
  exit = WIFEXITED(status) ? ExitStatus{WEXITSTATUS(status), 0} : ExitStatus{-1, WTERMSIG(status)};
  cpuUsed = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
  // What it wrote last is in the pty already.
  readMaster();
  readErrors();
  readPiped();
}

bool PtySession::State::pump(std::chrono::milliseconds timeout) {
  // poll passes over negative descriptors, so streams that are absent or closed need no special
  // case.
  pollfd fds[4] = {
      {master, POLLIN, 0}, {errorPipe, POLLIN, 0}, {outputPipe, POLLIN, 0}, {pidfd, POLLIN, 0}};
  const int ready = poll(fds, 4, static_cast<int>(timeout.count()));
  if (ready <= 0) return false;
  // Any event counts, not only POLLIN: a pipe whose writers are gone may report just POLLHUP, and
  // left unread it would make each later poll return at once.
  if (fds[0].revents != 0) readMaster();
  if (fds[1].revents != 0) readErrors();
  if (fds[2].revents != 0) readPiped();
  if (fds[3].revents != 0) reap();
  return true;
}

void PtySession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(state_->inputMaster, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        // The queue is full: wait up to 100 ms for room, then try the same bytes again, for as
        // long as it takes.
        pollfd fd{state_->inputMaster, POLLOUT, 0};
        poll(&fd, 1, 100);
        continue;
      }
      fail("write to the pty");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtySession::sendEachByteAlone(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    send(bytes.substr(i, 1));
    if (i + 1 == bytes.size()) break;
    // Until the program has taken it from the terminal's input queue.
    const auto end = Clock::now() + kDeadline;
    int waiting = 1;
    while (ioctl(state_->inputSlave, FIONREAD, &waiting) == 0 && waiting > 0 &&
           Clock::now() < end && !state_->exit) {
      // Takes the program's output along the way, so that it does not get stuck on a full terminal
      // and stop reading keys.
      state_->pump(0ms);
      std::this_thread::sleep_for(50us);
    }
  }
}

bool PtySession::waitFor(const std::function<bool()>& condition,
                         std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    // Rounded up, so that a remainder of 0.4 ms is still waited for as 1 ms instead of ending the
    // wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left <= 0ms) return false;
    // Once the program has ended, nothing more will come.
    if (state_->exit) return condition();
    state_->pump(left);
  }
}

bool PtySession::waitForText(std::string_view text, std::chrono::milliseconds deadline) {
  return waitFor([&] { return contains(text); }, deadline);
}

bool PtySession::waitForTextAt(int row, int col, std::string_view text,
                               std::chrono::milliseconds deadline) {
  return waitFor(
      [&] {
        const std::string line = rowText(row);
        // Columns count characters: the text starts at the column's first byte.
        const std::vector<std::string_view> characters = utf8::characters(line);
        const std::size_t column = static_cast<std::size_t>(col);
        // In a row that begins "é1", column 1 is byte 2, as é takes two bytes. Past the last
        // column the offset is the row's end, where only an empty text matches.
        const std::size_t offset =
            column < characters.size()
                ? static_cast<std::size_t>(characters[column].data() - line.data())
                : line.size();
        return line.compare(offset, text.size(), text) == 0;
      },
      deadline);
}

void PtySession::settle(std::chrono::milliseconds quiet) {
  // Each arrival starts the quiet time anew, so output every 60 ms keeps a settle of 100 ms going.
  // The exit is checked first because the pidfd stays readable after the end and pump() would
  // never find quiet.
  while (!state_->exit && state_->pump(quiet)) {
  }
}

std::string PtySession::rowText(int row) const {
  int rows = 0;
  int cols = 0;
  vterm_get_size(state_->vt, &rows, &cols);
  std::string text;
  // One character for each cell, which lets waitForTextAt() use a column as an index into the
  // characters.
  for (int col = 0; col < cols; ++col) utf8::append(text, cell(row, col).glyph);
  return text;
}

std::string PtySession::screenText() const {
  int rows = 0;
  int cols = 0;
  vterm_get_size(state_->vt, &rows, &cols);
  std::string text;
  // The line ends keep contains() from matching a text that wraps from one row to the next.
  for (int row = 0; row < rows; ++row) text += rowText(row) + "\n";
  return text;
}

bool PtySession::contains(std::string_view text) const {
  return screenText().find(text) != std::string::npos;
}

int PtySession::State::colourOf(const VTermColor& colour, bool foreground) const {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return kDefaultColour;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    // Index 9, bright red, becomes DOS 12. Indexes from 16 up have no DOS number and count as the
    // default.
    return colour.indexed.idx < 16 ? kDosOfAnsi[colour.indexed.idx] : kDefaultColour;
  }
  // An RGB colour: the first of the sixteen it matches.
  VTermState* state = vterm_obtain_state(vt);
  for (int index = 0; index < 16; ++index) {
    VTermColor entry;
    vterm_state_get_palette_color(state, index, &entry);
    if (vterm_color_is_equal(&entry, &colour)) return kDosOfAnsi[index];
  }
  return kDefaultColour;
}

CellLook PtySession::cell(int row, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(state_->screen, VTermPos{row, col}, &cell);
  const char32_t glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  return {glyph,
          state_->colourOf(cell.fg, true),
          state_->colourOf(cell.bg, false),
          cell.attrs.bold != 0,
          cell.attrs.reverse != 0,
          cell.attrs.blink != 0};
}

CursorState PtySession::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(state_->vt), &position);
  return {position.row, position.col, state_->cursorVisible, state_->cursorShape,
          state_->cursorBlinking};
}

bool PtySession::alternateScreen() const {
  return state_->altScreen;
}

int PtySession::bells() const {
  return state_->bells;
}

CellLook PtySession::pen() const {
  // The pen belongs to the parser's state, not to a cell, so it can be read before anything is
  // written with it.
  VTermState* state = vterm_obtain_state(state_->vt);
  VTermValue foreground{};
  VTermValue background{};
  VTermValue bold{};
  VTermValue reverse{};
  VTermValue blink{};
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &foreground);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &background);
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &bold);
  vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &reverse);
  vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &blink);
  return {U' ',
          state_->colourOf(foreground.color, true),
          state_->colourOf(background.color, false),
          bold.boolean != 0,
          reverse.boolean != 0,
          blink.boolean != 0};
}

void PtySession::resize(int rows, int cols) {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  // No output is read between the two size changes, so what the program redraws lands on a screen
  // of the new size. A separate input terminal keeps its old size.
  vterm_set_size(state_->vt, rows, cols);
  if (ioctl(state_->master, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

void PtySession::sendSignal(int signal) {
  kill(state_->pid, signal);
}

void PtySession::signalGroup(int signal) {
  kill(-state_->pid, signal);
}

void PtySession::hangUp() {
  // Output not read yet is lost with the master. The -1 makes poll() and readMaster() pass over it
  // from here on, and send() fail if keys were typed there.
  if (state_->inputMaster == state_->master) state_->inputMaster = -1;
  close(state_->master);
  state_->master = -1;
}

void PtySession::closeInput() {
  // Needs stdinOnOtherTerminal; without it the descriptor is the master's own, which master still
  // holds.
  close(state_->inputMaster);
  state_->inputMaster = -1;
}

pid_t PtySession::pid() const {
  return state_->pid;
}

std::optional<ExitStatus> PtySession::waitForExit(std::chrono::milliseconds deadline) {
  waitFor([&] { return state_->exit.has_value(); }, deadline);
  return state_->exit;
}

std::optional<ExitStatus> PtySession::waitForExitUnread(std::chrono::milliseconds deadline) {
  State& s = *state_;
  pollfd ended{s.pidfd, POLLIN, 0};
  // Only the pidfd is polled, so nothing here frees a program that blocks on a full pty. When it
  // does end, reap() reads what it left behind.
  if (!s.exit && poll(&ended, 1, static_cast<int>(deadline.count())) > 0) s.reap();
  return s.exit;
}

std::chrono::microseconds PtySession::cpuTime() const {
  if (state_->exit) return state_->cpuUsed;
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(state_->pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    fail("the program's processor time");
  }
  return std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec));
}

const termios& PtySession::modesAtStart() const {
  return state_->startModes;
}

termios PtySession::modesNow() const {
  termios modes{};
  tcgetattr(state_->slave, &modes);
  return modes;
}

const std::string& PtySession::output() const {
  return state_->output;
}

std::string PtySession::pipedOutput() const {
  // Catches up with the pipe first, so text that no wait has read yet is included; output() holds
  // only what has been read already.
  state_->readPiped();
  return state_->piped;
}

std::string PtySession::errorOutput() const {
  state_->readErrors();
  return state_->errors;
}

bool sameModes(const termios& a, const termios& b) {
  // Compared field by field, as a memcmp of the whole struct would include its padding; c_line is
  // left out.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace quellmark::harness
