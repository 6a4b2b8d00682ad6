/*
 * Sets up a folder with the real launcher and a planted script, runs the launcher there as a child
 * process and reports what happened. The constructor lays out the files and sets the folder's mode
 * last; run() then starts the copy and waits for it. The evidence stays on disk: plantedRan()
 * looks for the script's mark and said() reads the child's standard error.
 */
#include "launcher_copy.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace quellmark::desktop {

namespace fs = std::filesystem;

LauncherCopy::LauncherCopy(fs::perms mode, const std::string& inner)
    : folder_(inner.empty() ? root_.path() : root_ / inner) {
  fs::create_directories(folder_);
  fs::copy_file(LAUNCHER, launcher());
  // $0 is the path the script was started by, so its mark lands beside it as quellmark.ran.
  std::ofstream(folder_ + "/quellmark") << "#!/bin/sh\ntouch \"$0.ran\"\n";
  fs::permissions(folder_ + "/quellmark", fs::perms::owner_all);
  fs::permissions(folder_, mode);
}

// The folder's own mode given back, for the root's fixture to take it away.
LauncherCopy::~LauncherCopy() {
  // A destructor must not throw, so a failure here is dropped.
  std::error_code ignored;
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
}

int LauncherCopy::run(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
  const std::string program = launcher();
  // posix_spawn wants char* but leaves the strings alone; they outlive the call.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Truncated at each start, so said() holds the last run only.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (root_ / "said").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait while the child still runs.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int LauncherCopy::startInWindow() {
  return run({"--in-terminal"}, {"HOME=" + root_.path(), "PATH=/usr/bin:/bin"});
}

bool LauncherCopy::plantedRan() const {
  return fs::exists(folder_ + "/quellmark.ran");
}

std::string LauncherCopy::said() const {
  std::ifstream in(root_ / "said");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace quellmark::desktop
