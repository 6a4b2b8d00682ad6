// What the start reads: the terminal's terminfo entry once, seen by strace
// as the program runs from its start to its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "harness/folder/folder.h"
#include "harness/pty/pty_session.h"
#include "waiting_places.h"

namespace quellmark::e2e {
namespace {

using harness::Folder;

std::optional<std::string> onPath(const std::string& name) {
  for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
    const std::string candidate = std::string(folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

TEST(StartUp, TheTerminfoEntryIsOpenedOnce) {
  const auto strace = onPath("strace");
  if (!strace) GTEST_SKIP() << "skipped: strace is missing";
  const Folder folder;
  const std::string trace = folder.path() + "/trace";

  Options options;
  options.program = *strace;
  options.arguments = {"-f", "-qq", "-e", "trace=open,openat,openat2", "-o", trace, kQuellmark};
  // The leak checker of a sanitizer build cannot work under ptrace.
  options.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}};
  {
    PtySession session(options);
    if (!session.waitForTextAt(22, 33, " HIT ANY KEY")) {
      GTEST_SKIP() << "skipped: the program does not start under strace here (ptrace refused?)\n"
                   << session.errorOutput();
    }
    EXPECT_TRUE(reach(session, Waiting::kMainMenu));
    EXPECT_TRUE(leaveFrom(session, Waiting::kMainMenu));
  }
  std::ifstream file(trace);
  std::ostringstream lines;
  int opened = 0;
  for (std::string line; std::getline(file, line);) {
    // Each open that found the entry, in whatever folder of terminfo.
    const bool entry = line.find("/xterm-256color\"") != std::string::npos;
    if (entry && line.find("= -1 ") == std::string::npos) ++opened;
    if (line.find("terminfo") != std::string::npos) lines << line << "\n";
  }
  EXPECT_EQ(opened, 1) << lines.str();
}

}  // namespace
}  // namespace quellmark::e2e
