/*
 * Answers the launcher's questions about the user's folders from the environment, the password
 * database and the file system, passing over a HOME or XDG_CONFIG_HOME that is not absolute.
 */
#include "system_lookups.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "system/file_system.h"

namespace quellmark::desktop {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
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
  // The path is captured by copy because the lambda outlives this call; the file is read only when
  // the lookup is called.
  return {[config] { return fileText(config + "/user-dirs.dirs"); }, isFolder};
}

}  // namespace quellmark::desktop
