/*
 * Runs another program to its end and collects its exit status and outputs. The input is written
 * to a memory file before the start, the child gets that file and two empty ones as its standard
 * streams, and the outputs are read only after the child has been waited for. A watch on the
 * process enforces the deadline, and a child that overruns it is killed and then reaped like any
 * other. Failures at each stage end up as text in the result instead of being thrown.
 */
#include "terminal/paper/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

extern char** environ;

namespace quellmark {

namespace {

// A file in memory: the child's input and outputs need no pipe, so no
// side can block the other and no write can raise SIGPIPE.
class MemoryFile {
 public:
  // Close-on-exec keeps these descriptors out of the child, whose copies made by dup2 stay open.
  MemoryFile() : fd_(memfd_create("quellmark", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }

  bool fill(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The child's descriptor shares this file offset, so without the rewind it would start reading
    // at the end and find no input.
    return lseek(fd_, 0, SEEK_SET) == 0;
  }

  std::string contents() const {
    std::string bytes;
    char block[16384];
    ssize_t count;
    // Reading by explicit position ignores the shared offset, which the child's writes have moved
    // to the end. For 20000 bytes the reads give 16384, 3616 and then 0, which ends the loop. An
    // error keeps what was read so far.
    while ((count = pread(fd_, block, sizeof block, static_cast<off_t>(bytes.size()))) != 0) {
      if (count < 0) {
        if (errno == EINTR) continue;
        break;
      }
      bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int fd_;
};

// Waits for the child to end, at most until the deadline; false when it
// has not.
bool endsInTime(pid_t pid, std::chrono::milliseconds deadline) {
  // glibc declares pidfd_open without C linkage in some versions.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) return true;  // an old kernel: the wait has no deadline
  const auto end = std::chrono::steady_clock::now() + deadline;
  bool ended = false;
  for (;;) {
    // The time left is worked out again on each round, so a poll interrupted by a signal does not
    // extend the deadline. Rounding up matters in the last millisecond: 0.4 ms left would
    // otherwise become 0 and give up early.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{pidfd, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready > 0) {
      ended = true;
      break;
    }
    if (ready < 0 && errno != EINTR) {
      ended = true;  // cannot watch it: wait without a deadline
      break;
    }
  }
  close(pidfd);
  return ended;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, std::string_view input,
                  std::chrono::milliseconds deadline, bool searchPath) {
  ChildRun run;
  const MemoryFile in;
  const MemoryFile out;
  const MemoryFile err;
  if (in.fd() < 0 || out.fd() < 0 || err.fd() < 0 || !in.fill(input)) {
    run.failure = std::string("cannot make its input and output: ") + std::strerror(errno);
    return run;
  }
  // The pointers refer into argv's own strings, which outlive the call. argv must hold at least
  // the program, as its first element is used without a check.
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  // Blocked and ignored signals are inherited across exec, so both are reset for the child. Group
  // 0 means a new group numbered after the child's own pid. None of the three settings takes
  // effect without its flag below.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  pid_t pid = -1;
  const int started =
      searchPath ? posix_spawnp(&pid, words[0], &actions, &attributes, words.data(), environ)
                 : posix_spawn(&pid, words[0], &actions, &attributes, words.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted, and there is no child
  // to wait for.
  if (started != 0) {
    run.failure = "cannot run " + argv[0] + ": " + std::strerror(started);
    return run;
  }
  const bool inTime = endsInTime(pid, deadline);
  // The kill must precede waitpid, which would otherwise block for as long as the child runs. A
  // child that has ended but is not yet reaped keeps its pid, so the signal cannot reach another
  // process.
  if (!inTime) kill(pid, SIGKILL);
  int status = 0;
  pid_t waited;
  do waited = waitpid(pid, &status, 0);
  while (waited < 0 && errno == EINTR);
  // Tested first because a child killed for its deadline would otherwise be reported as killed by
  // signal 9.
  if (!inTime) {
    run.failure = argv[0] + " took too long";
  } else if (waited < 0) {
    run.failure = "cannot learn how " + argv[0] + " ended: " + std::strerror(errno);
  } else if (WIFEXITED(status)) {
    // A nonzero exit is still a status, and failure stays empty.
    run.status = WEXITSTATUS(status);
  } else {
    run.failure = argv[0] + " was killed by signal " + std::to_string(WTERMSIG(status));
  }
  // Read after a timeout or a signal too, so whatever the child wrote before it died is kept.
  run.output = out.contents();
  run.errors = err.contents();
  return run;
}

std::optional<std::string> ownFolder() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::nullopt;
  // readlink adds no terminating null, so the string is built from the returned length. From
  // "/opt/app/bin/tool" the result is "/opt/app/bin/".
  const std::string program(self, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

}  // namespace quellmark
