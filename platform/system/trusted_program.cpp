#include "system/trusted_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/file_system.h"

namespace quellmark {

namespace {

bool isTrustedOwner(uid_t owner) {
  return owner == 0 || owner == geteuid();
}

// Why the entry at this path, a folder on the way or the program itself,
// lets someone else change what runs; none when it does not.
std::optional<std::string> untrusted(const std::string& path, bool isProgram) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0) return path + ": " + std::strerror(errno);
  if (isProgram ? !S_ISREG(entry.st_mode) : !S_ISDIR(entry.st_mode)) {
    return path + (isProgram ? " is not a program file" : " is not a folder");
  }
  if (!isTrustedOwner(entry.st_uid)) return path + " belongs to another user";
  const bool othersMayWrite = (entry.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  if (othersMayWrite && (isProgram || (entry.st_mode & S_ISVTX) == 0)) {
    return path + " can be written by others";
  }
  return std::nullopt;
}

}  // namespace

TrustedProgram trustedProgram(const std::string& path) {
  if (!path.starts_with('/')) return {std::nullopt, path + " is not an absolute path"};
  const std::optional<std::string> resolved = realPath(path);
  if (!resolved) return {std::nullopt, path + ": " + std::strerror(errno)};
  const std::string& program = *resolved;
  // Each folder from the root down, then the program.
  for (std::size_t end = 0; end != std::string::npos;) {
    const std::size_t next = program.find('/', end + 1);
    const std::string folder = end == 0 ? "/" : program.substr(0, end);
    if (auto why = untrusted(folder, false)) return {std::nullopt, *why};
    end = next;
  }
  if (auto why = untrusted(program, true)) return {std::nullopt, *why};
  return {program, ""};
}

}  // namespace quellmark
