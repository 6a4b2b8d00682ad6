#include "ascii_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace quellmark::desktop {

namespace {

// One link for each path, so that launches again reuse it: FNV-1a.
std::string nameFor(const std::string& path) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  char name[32];
  std::snprintf(name, sizeof name, "desktop-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

// Why the folder is not the user's alone; none when it is.
std::optional<std::string> notPrivate(const std::string& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return folder + ": " + std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return folder + " is not a folder";
  if (status.st_uid != geteuid()) return folder + " belongs to another user";
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return folder + " is open to others";
  return std::nullopt;
}

bool isAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

AsciiPath asciiPathTo(const std::string& path, const std::string& runtimeFolder) {
  if (isAscii(path)) return {path, ""};
  if (!runtimeFolder.starts_with('/') || !isAscii(runtimeFolder)) {
    return {std::nullopt, "XDG_RUNTIME_DIR names no folder with an ASCII path for a link to it"};
  }
  if (auto why = notPrivate(runtimeFolder)) return {std::nullopt, *why};
  const std::string folder = runtimeFolder + "/quellmark";
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return {std::nullopt, folder + ": " + std::strerror(errno)};
  }
  if (auto why = notPrivate(folder)) return {std::nullopt, *why};
  const std::string link = folder + "/" + nameFor(path);
  // Made beside it and renamed over it, so that a launch beside this one
  // always finds a whole link.
  const std::string made = link + "." + std::to_string(getpid());
  unlink(made.c_str());
  if (symlink(path.c_str(), made.c_str()) != 0 || rename(made.c_str(), link.c_str()) != 0) {
    const int error = errno;
    unlink(made.c_str());
    return {std::nullopt, link + ": " + std::strerror(error)};
  }
  return {link, ""};
}

}  // namespace quellmark::desktop
