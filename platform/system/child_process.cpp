#include "system/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "system/file_size_limit.h"

extern char** environ;

namespace quellmark {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Without a process descriptor to wait on, how often the child is looked at.
constexpr auto kLookAgain = 20ms;

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The child's input, given as it reads: through a socket, so that a child
// that ends without reading it all gives an error, never SIGPIPE, which the
// program would take for a stop; and not through a file, which a file-size
// limit would cut short.
class Input {
 public:
  explicit Input(std::string_view bytes) : left_(bytes) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    ours_.reset(ends[0]);
    child_.reset(ends[1]);
    fcntl(ours_.get(), F_SETFL, O_NONBLOCK);
  }

  bool ready() const { return ours_.get() >= 0; }
  int childEnd() const { return child_.get(); }
  void childStarted() {
    child_.reset();
    if (left_.empty()) ours_.reset();
  }
  // The socket to wait on while input is left; -1 when all is given.
  int socket() const { return ours_.get(); }

  // Gives what the child takes now; the end of the input once all is given,
  // or once the child takes no more.
  void give() {
    for (;;) {
      const ssize_t sent = send(ours_.get(), left_.data(), left_.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && errno == EAGAIN) return;
      if (sent > 0) left_.remove_prefix(static_cast<std::size_t>(sent));
      if (sent <= 0 || left_.empty()) {
        ours_.reset();
        return;
      }
    }
  }

 private:
  std::string_view left_;
  Descriptor ours_;
  Descriptor child_;
};

std::string contentsOf(int fd) {
  std::string bytes;
  char block[16384];
  ssize_t count;
  while ((count = pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()))) != 0) {
    if (count < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bytes.append(block, static_cast<std::size_t>(count));
  }
  return bytes;
}

// One output of the child: a file in memory read at the end, or a pipe read
// as it comes, of which the first lines are kept.
class Output {
 public:
  explicit Output(const std::optional<KeptLines>& keep) : keep_(keep) {
    if (!keep_) {
      read_.reset(memfd_create("quellmark", MFD_CLOEXEC));
      return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    read_.reset(ends[0]);
    write_.reset(ends[1]);
    fcntl(read_.get(), F_SETFL, O_NONBLOCK);
  }

  bool ready() const { return read_.get() >= 0; }
  // What the child writes to.
  int childEnd() const { return keep_ ? write_.get() : read_.get(); }
  // The pipe to wait on, once the child has its end; -1 when done.
  int pipe() const { return keep_ && !ended_ ? read_.get() : -1; }
  void childStarted() { write_.reset(); }

  // Reads what the pipe holds now.
  void drain() {
    char block[4096];
    for (;;) {
      const ssize_t count = read(read_.get(), block, sizeof block);
      if (count < 0 && errno == EINTR) continue;
      if (count == 0) ended_ = true;
      if (count <= 0) return;
      keep(std::string_view(block, static_cast<std::size_t>(count)));
    }
  }

  std::string text() const { return keep_ ? kept_ : contentsOf(read_.get()); }

 private:
  void keep(std::string_view bytes) {
    for (const char byte : bytes) {
      if (lines_ == keep_->lines) return;
      if (byte == '\n') {
        kept_ += byte;
        ++lines_;
        lineBytes_ = 0;
      } else if (lineBytes_ < keep_->bytes) {
        kept_ += byte;
        ++lineBytes_;
      }
    }
  }

  std::optional<KeptLines> keep_;
  Descriptor read_;
  Descriptor write_;
  bool ended_ = false;
  std::string kept_;
  int lines_ = 0;
  std::size_t lineBytes_ = 0;
};

std::string endOf(const std::string& name, int status) {
  if (WIFEXITED(status)) return {};
  if (WTERMSIG(status) == SIGXFSZ) return kFileSizeLimitReached;
  return name + " was killed by signal " + std::to_string(WTERMSIG(status));
}

// Whether the child has ended, its status then kept; lost when its end can
// no longer be learned, which says nothing of how it went.
bool hasEnded(pid_t pid, int& status, bool& lost) {
  pid_t waited;
  do waited = waitpid(pid, &status, WNOHANG);
  while (waited < 0 && errno == EINTR);
  lost = waited < 0;
  return waited != 0;
}

// Waits for the child to end, its status then kept.
void reap(pid_t pid, int& status, bool& lost) {
  pid_t waited;
  do waited = waitpid(pid, &status, 0);
  while (waited < 0 && errno == EINTR);
  lost = waited < 0;
}

void killGroup(pid_t pid) {
  kill(-pid, SIGKILL);
  int status;
  bool lost;
  reap(pid, status, lost);
}

// A SIGCHLD ignored by whoever started the program would have the kernel
// reap every child at once, so that no exit status could be learned.
void learnChildrensEnds() {
  struct sigaction action {};
  if (sigaction(SIGCHLD, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
    action.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &action, nullptr);
  }
}

pid_t spawn(const std::vector<std::string>& argv, int in, const Output& out, const Output& err,
            const ChildOptions& options, std::string& failure) {
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.childEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.childEnd(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attributes, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (options.ownSession) {
    // A hang-up sent to our group in the moment before the child has left
    // it for its own session would wait in the child and kill it as it
    // starts; a child of its own session is there to outlive the terminal,
    // so it starts with hang-ups held back.
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &hangUp);
    flags |= POSIX_SPAWN_SETSID;
  } else {
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  posix_spawnattr_setflags(&attributes, flags);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, words[0], &actions, &attributes, words.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    failure = "cannot run " + argv[0] + ": " + std::strerror(started);
    return -1;
  }
  return pid;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  const ChildOptions& options) {
  ChildRun run;
  Input in(input);
  Output out(options.keep);
  Output err(options.keep);
  if (!in.ready() || !out.ready() || !err.ready()) {
    run.failure = std::string("cannot make its input and output: ") + std::strerror(errno);
    return run;
  }
  learnChildrensEnds();
  const pid_t pid = spawn(argv, in.childEnd(), out, err, options, run.failure);
  if (pid < 0) return run;
  in.childStarted();
  out.childStarted();
  err.childStarted();
  // glibc declares pidfd_open without C linkage in some versions.
  const Descriptor ended(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));

  const auto start = Clock::now();
  const auto end = start + options.deadline;
  bool slowSaid = !options.slowAfter;
  int status = 0;
  bool lost = false;
  while (!hasEnded(pid, status, lost)) {
    const auto now = Clock::now();
    if (now >= end) {
      killGroup(pid);
      run.failure = argv[0] + " took too long";
      return run;
    }
    if (!slowSaid && now >= start + *options.slowAfter) {
      slowSaid = true;
      options.onSlow();
    }
    auto wake = end;
    if (!slowSaid) wake = std::min(wake, start + *options.slowAfter);
    if (ended.get() < 0) wake = std::min(wake, now + kLookAgain);
    pollfd fds[5] = {{ended.get(), POLLIN, 0},
                     {options.stop.fd, POLLIN, 0},
                     {out.pipe(), POLLIN, 0},
                     {err.pipe(), POLLIN, 0},
                     {in.socket(), POLLOUT, 0}};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
    if (poll(fds, 5, static_cast<int>(left.count())) < 0 && errno != EINTR) {
      // Cannot watch it: wait for it without a deadline.
      reap(pid, status, lost);
      break;
    }
    if (fds[1].revents != 0 && options.stop.asked()) {
      killGroup(pid);
      run.stopped = true;
      run.failure = argv[0] + " was stopped";
      return run;
    }
    if (fds[2].revents != 0) out.drain();
    if (fds[3].revents != 0) err.drain();
    if (fds[4].revents != 0) in.give();
  }
  // What it wrote last; a pipe a child of its own still holds is not waited
  // for.
  if (out.pipe() >= 0) out.drain();
  if (err.pipe() >= 0) err.drain();
  run.output = out.text();
  run.errors = err.text();
  if (lost) {
    run.failure = argv[0] + "'s end could not be learned";
  } else if (WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  } else {
    run.failure = endOf(argv[0], status);
  }
  return run;
}

ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  std::chrono::milliseconds deadline) {
  ChildOptions options;
  options.deadline = deadline;
  return runChild(argv, input, options);
}

std::optional<std::string> ownFolder() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::nullopt;
  const std::string program(self, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

}  // namespace quellmark
