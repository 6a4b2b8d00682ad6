/*
 * Answers questions about a path with stat and realpath, both of which follow links, and trims
 * paths as plain text.
 */
#include "system/file_system.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

namespace quellmark {

bool isFolder(const std::string& path) {
  struct stat status {};
  // A failed stat, as for a missing path, counts as no folder.
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> realPath(const std::string& path) {
  // Allocated by realpath, so that no path is cut at PATH_MAX.
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

// "/home//" becomes "/home", "//" becomes "/", and an empty path stays empty.
std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

}  // namespace quellmark
