/*
 * Tries a bare program name in each absolute folder of a colon-separated list, from left to right,
 * and returns the first executable regular file.
 */
#include "system/program_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace quellmark {

namespace {

// The C library's own default path, as confstr gives it.
std::string systemDefaultPath() {
  const std::size_t size = confstr(_CS_PATH, nullptr, 0);
  if (size == 0) return "/bin:/usr/bin";
  std::string path(size, '\0');
  confstr(_CS_PATH, path.data(), size);
  // confstr counts the closing null: "/bin:/usr/bin" gives size 14 and is cut to 13.
  path.resize(size - 1);
  return path;
}

bool isExecutableFile(const std::string& path) {
  struct stat status {};
  // Folders usually have execute bits too, so only regular files pass; AT_EACCESS checks the
  // effective user, not the real one.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::optional<std::string> programIn(std::string_view name, const char* path) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  // Only a null path brings in the default; an empty one is a single empty entry and finds
  // nothing.
  const std::string folders = path != nullptr ? path : systemDefaultPath();
  std::string_view left = folders;
  for (;;) {
    const std::size_t end = left.find(':');
    const std::string_view folder = left.substr(0, end);
    if (folder.starts_with('/')) {
      std::string candidate(folder);
      if (!candidate.ends_with('/')) candidate += '/';
      candidate += name;
      if (isExecutableFile(candidate)) return candidate;
    }
    if (end == std::string_view::npos) return std::nullopt;
    left.remove_prefix(end + 1);
  }
}

std::optional<std::string> programOnPath(std::string_view name) {
  return programIn(name, std::getenv("PATH"));
}

}  // namespace quellmark
