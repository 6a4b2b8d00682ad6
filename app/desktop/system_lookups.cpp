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
  const auto program = onPath("xdg-user-dir");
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

std::optional<std::string> onPath(const std::string& name) {
  // Without PATH, the search execvp makes, less the current folder.
  const std::string fromEnvironment = variable("PATH");
  std::string_view path = fromEnvironment;
  if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t end = path.find(':');
    const std::string_view folder = path.substr(0, end);
    if (folder.starts_with('/')) {
      const std::string candidate = std::string(folder) + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0 && !isFolder(candidate)) return candidate;
    }
    if (end == std::string_view::npos) return std::nullopt;
    path.remove_prefix(end + 1);
  }
}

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
