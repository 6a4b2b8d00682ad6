#include "system_lookups.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "system/child_process.h"
#include "system/file_system.h"
#include "system/program_search.h"

namespace quellmark::desktop {

namespace {

using namespace std::chrono_literals;

// xdg-user-dir reads one small file: a launch waits this long for it at most.
constexpr auto kXdgUserDirDeadline = 5s;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> xdgUserDirAnswer() {
  const auto program = programOnPath("xdg-user-dir");
  if (!program) return std::nullopt;
  const ChildRun run = runChild({*program, "DOCUMENTS"}, "", kXdgUserDirDeadline);
  if (run.status != 0) return std::nullopt;
  std::string answer = run.output;
  if (answer.ends_with('\n')) answer.pop_back();
  return answer;
}

std::optional<std::string> fileText(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string homeFolder() {
  const std::string home = variable("HOME");
  if (home.starts_with('/')) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "/";
}

FolderLookups systemLookups(const std::string& home) {
  const std::string configHome = variable("XDG_CONFIG_HOME");
  const std::string config = configHome.starts_with('/') ? configHome : home + "/.config";
  return {xdgUserDirAnswer, [config] { return fileText(config + "/user-dirs.dirs"); }, isFolder};
}

}  // namespace quellmark::desktop
