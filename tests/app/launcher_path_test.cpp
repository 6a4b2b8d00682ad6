// The launcher under a path that is not ASCII, or not UTF-8, opened in
// sakura, whose one string GLib refuses to read then: sakura is given an
// ASCII link to it in the session's runtime folder; where no link can be
// made, the launcher says why, on standard error and in the system log, and
// ends with a failure's status instead of a window that never opens.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "launcher_copy.h"
#include "system/child_process.h"

namespace quellmark::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contentsOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// sakura played by a script on the PATH, which notes its arguments.
class StandInSakura {
 public:
  explicit StandInSakura(const LauncherCopy& copy) : bin_(copy.root() + "/bin") {
    fs::create_directory(bin_);
    std::ofstream(bin_ + "/sakura")
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << arguments() << "'\n";
    fs::permissions(bin_ + "/sakura", fs::perms(0755));
  }

  std::string path() const { return "PATH=" + bin_; }
  std::string arguments() const { return bin_ + "/arguments"; }
  bool ran() const { return fs::exists(arguments()); }
  std::vector<std::string> given() const {
    std::ifstream in(arguments());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::string bin_;
};

struct Place {
  const char* name;
  const char* folder;  // under the test's folder
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.name;
}

class LauncherPath : public ::testing::TestWithParam<Place> {};

TEST_P(LauncherPath, ReachesSakuraThroughAnAsciiLinkOfItsOwn) {
  LauncherCopy copy(fs::perms::owner_all, GetParam().folder);
  StandInSakura sakura(copy);
  const std::string runtime = copy.root() + "/runtime";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  const std::vector<std::string> environment{"HOME=" + copy.root(), sakura.path(),
                                             "XDG_RUNTIME_DIR=" + runtime, "LANG=C"};
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    ASSERT_EQ(copy.run({}, environment), 0) << copy.said();
    const std::vector<std::string> given = sakura.given();
    ASSERT_EQ(given.size(), 6u);
    EXPECT_EQ(std::vector(given.begin(), given.begin() + 5),
              (std::vector<std::string>{"-c", "80", "-r", "25", "-x"}));
    // One string of the link and the one word, each in single quotes.
    const std::string& command = given[5];
    ASSERT_TRUE(command.starts_with('\'') && command.ends_with("' '--in-terminal'")) << command;
    const std::string link = command.substr(1, command.find('\'', 1) - 1);
    for (const char c : command) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << command;
    EXPECT_TRUE(link.starts_with(runtime + "/quellmark/")) << link;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::canonical(link), fs::canonical(copy.launcher()));
    struct stat folder {};
    ASSERT_EQ(stat((runtime + "/quellmark").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
  }
  EXPECT_EQ(fs::directory_iterator(runtime + "/quellmark")->path().filename().string().substr(0, 8),
            "desktop-");
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime + "/quellmark"), {}), 1)
      << "a launch again reuses its link";
}

TEST_P(LauncherPath, WithoutARuntimeFolderSaysWhyAndFails) {
  LauncherCopy copy(fs::perms::owner_all, GetParam().folder);
  StandInSakura sakura(copy);
  const std::string open = copy.root() + "/open";
  fs::create_directory(open);
  fs::permissions(open, fs::perms(0755));
  for (const std::string& runtime :
       std::vector<std::string>{"", "XDG_RUNTIME_DIR=runtime", "XDG_RUNTIME_DIR=" + open}) {
    SCOPED_TRACE(runtime);
    std::vector<std::string> environment{"HOME=" + copy.root(), sakura.path(), "LANG=C"};
    if (!runtime.empty()) environment.push_back(runtime);
    EXPECT_EQ(copy.run({}, environment), 1);
    EXPECT_FALSE(sakura.ran()) << "a window that never opens";
    EXPECT_TRUE(copy.said().starts_with("quellmark-desktop: no terminal can take the path " +
                                        copy.launcher() + ": "))
        << copy.said();
  }
}

// The system log, played by a socket of the test's own at /dev/log, which
// a mount namespace of its own puts there for the launcher alone.
constexpr const char* kWithALogOfItsOwn = R"(set -e
root=$1; shift
mkdir "$root/dev"; mount --bind /dev "$root/dev"
mount -t tmpfs none /dev
touch /dev/null; mount --bind "$root/dev/null" /dev/null
python3 -c 'import socket, sys
log = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
log.bind("/dev/log")
log.settimeout(10)
open(sys.argv[1], "wb").write(log.recv(4096))' "$root/logged" &
while [ ! -S /dev/log ]; do sleep 0.01; done
set +e
"$@"
echo $? > "$root/status"
wait
)";

TEST_P(LauncherPath, WithoutARuntimeFolderSaysWhyInTheSystemLog) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can put a log of the test's own at /dev/log";
  LauncherCopy copy(fs::perms::owner_all, GetParam().folder);
  StandInSakura sakura(copy);
  const ChildRun run = runChild(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c", kWithALogOfItsOwn, "sh", copy.root(),
       "/usr/bin/env", "-i", "HOME=" + copy.root(), sakura.path(), "LANG=C", copy.launcher()},
      {}, 30s);
  if (run.status != 0) GTEST_SKIP() << "no mount namespace here: " << run.failure << run.errors;
  EXPECT_EQ(contentsOf(copy.root() + "/status"), "1\n");
  const std::string logged = contentsOf(copy.root() + "/logged");
  // <11>: the user's facility, an error.
  EXPECT_TRUE(logged.starts_with("<11>")) << logged;
  EXPECT_NE(logged.find(" quellmark-desktop["), std::string::npos) << logged;
  EXPECT_NE(logged.find("]: no terminal can take the path " + copy.launcher() + ": "),
            std::string::npos)
      << logged;
  EXPECT_FALSE(sakura.ran());
}

INSTANTIATE_TEST_SUITE_P(Paths, LauncherPath,
                         ::testing::Values(Place{"Utf8", "caf\xc3\xa9"},
                                           Place{"Latin1", "caf\xe9"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LauncherPath, AnAsciiPathGoesToSakuraAsItIs) {
  LauncherCopy copy(fs::perms::owner_all, "court's tools");
  StandInSakura sakura(copy);
  ASSERT_EQ(copy.run({}, {"HOME=" + copy.root(), sakura.path(), "LANG=C"}), 0) << copy.said();
  ASSERT_EQ(sakura.given().size(), 6u);
  EXPECT_EQ(sakura.given()[5],
            "'" + copy.root() + "/court'\\''s tools/quellmark-desktop' '--in-terminal'");
}

}  // namespace
}  // namespace quellmark::desktop
