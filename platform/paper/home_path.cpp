/*
 * Compares the path with the home as spelled, and resolves the home's real path only when that
 * finds no match.
 */
#include "paper/home_path.h"

#include <optional>

#include "system/file_system.h"

namespace quellmark {

namespace {

// The path beneath the folder, from its slash on, or nothing.
std::optional<std::string> beneath(const std::string& path, const std::string& given) {
  const std::string folder = withoutTrailingSlashes(given);
  if (folder.empty() || folder.front() != '/' || folder == "/") return std::nullopt;
  // The slash check keeps /home/a from matching /home/ab/x.pdf; the size check refuses the folder
  // itself, with or without a closing slash.
  if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/') {
    return std::nullopt;
  }
  return path.substr(folder.size());
}

}  // namespace

std::string homeShortened(const std::string& path, const std::string& home) {
  if (home.empty()) return path;
  auto rest = beneath(path, home);
  if (!rest) {
    if (const auto real = realPath(home)) rest = beneath(path, *real);
  }
  return rest ? "~" + *rest : path;
}

}  // namespace quellmark
