// The desktop launcher starts only the program no one but the user and root
// can have put beside it: a copy of it in a folder that others can write
// never runs what was planted there.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace quellmark::desktop {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, with a copy of the launcher and a planted
// "quellmark" beside it that leaves a mark when it runs.
class LauncherCopy {
 public:
  explicit LauncherCopy(fs::perms mode) {
    char name[] = "/tmp/quellmark-launcher-test-XXXXXX";
    folder_ = mkdtemp(name);
    fs::copy_file(LAUNCHER, folder_ + "/quellmark-desktop");
    std::ofstream(folder_ + "/quellmark") << "#!/bin/sh\ntouch \"$0.ran\"\n";
    fs::permissions(folder_ + "/quellmark", fs::perms::owner_all);
    fs::permissions(folder_, mode);
  }
  ~LauncherCopy() { fs::remove_all(folder_); }

  // Runs the copy as the terminal window would, its input no terminal.
  int startInWindow() {
    const std::string launcher = folder_ + "/quellmark-desktop";
    const std::string home = "HOME=" + folder_;
    const char* argv[] = {launcher.c_str(), "--in-terminal", nullptr};
    const char* env[] = {home.c_str(), "PATH=/usr/bin:/bin", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder_ + "/said").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, launcher.c_str(), &actions, nullptr,
                                    const_cast<char**>(argv), const_cast<char**>(env));
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool plantedRan() const { return fs::exists(folder_ + "/quellmark.ran"); }
  std::string said() const {
    std::ifstream in(folder_ + "/said");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string folder_;
};

TEST(LauncherCopy, InAFolderOthersCanWriteStartsNothing) {
  LauncherCopy copy(fs::perms::all);
  EXPECT_EQ(copy.startInWindow(), 1);
  EXPECT_FALSE(copy.plantedRan());
  EXPECT_NE(copy.said().find("can be written by others"), std::string::npos) << copy.said();
}

TEST(LauncherCopy, InAFolderOfTheUsersOwnStartsTheProgramBesideIt) {
  LauncherCopy copy(fs::perms::owner_all);
  EXPECT_EQ(copy.startInWindow(), 0) << copy.said();
  EXPECT_TRUE(copy.plantedRan());
}

}  // namespace
}  // namespace quellmark::desktop
