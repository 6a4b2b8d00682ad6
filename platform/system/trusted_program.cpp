#include "system/trusted_program.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "system/file_system.h"

namespace quellmark {

namespace {

bool isTrustedOwner(uid_t owner) {
  return owner == 0 || owner == geteuid();
}

std::string userName(uid_t uid) {
  const passwd* entry = getpwuid(uid);
  return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

// Every user whose primary group it is, from the whole user database, as
// Debian's OpenSSH counts them.
GroupMembers membersOf(gid_t gid) {
  GroupMembers members{std::to_string(gid), {}, {}};
  if (const group* entry = getgrgid(gid)) {
    members.name = entry->gr_name;
    for (char** name = entry->gr_mem; *name != nullptr; ++name) members.listed.push_back(*name);
  }
  setpwent();
  while (const passwd* user = getpwent()) {
    if (user->pw_gid == gid) members.primaryOf.push_back(user->pw_name);
  }
  endpwent();
  return members;
}

// Why the entry at this path, a folder on the way or the program itself,
// lets someone else change what runs (after the path); none when it does
// not.
std::optional<std::string> untrusted(const std::string& path, bool isProgram) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0) return std::string(": ") + std::strerror(errno);
  if (isProgram ? !S_ISREG(entry.st_mode) : !S_ISDIR(entry.st_mode)) {
    return isProgram ? " is not a program file" : " is not a folder";
  }
  if (!isTrustedOwner(entry.st_uid)) return " belongs to another user";
  if (!isProgram && (entry.st_mode & S_ISVTX) != 0) return std::nullopt;
  if (auto who = whoElseCanWrite(entry.st_mode, userName(entry.st_uid),
                                 [&entry] { return membersOf(entry.st_gid); })) {
    return " can be written by " + *who;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> whoElseCanWrite(mode_t mode, const std::string& owner,
                                           const std::function<GroupMembers()>& group) {
  if ((mode & S_IWOTH) != 0) return "others";
  if ((mode & S_IWGRP) == 0) return std::nullopt;
  const GroupMembers members = group();
  std::set<std::string> everyone(members.primaryOf.begin(), members.primaryOf.end());
  everyone.insert(members.listed.begin(), members.listed.end());
  if (everyone == std::set<std::string>{owner}) return std::nullopt;
  return "the group " + members.name;
}

TrustedProgram trustedProgram(const std::string& path) {
  if (!path.starts_with('/')) return {std::nullopt, path, " is not an absolute path"};
  const std::optional<std::string> resolved = realPath(path);
  if (!resolved) return {std::nullopt, path, std::string(": ") + std::strerror(errno)};
  const std::string& program = *resolved;
  // Each folder from the root down, then the program.
  for (std::size_t end = 0; end != std::string::npos;) {
    const std::size_t next = program.find('/', end + 1);
    const std::string folder = end == 0 ? "/" : program.substr(0, end);
    if (auto why = untrusted(folder, false)) return {std::nullopt, folder, *why};
    end = next;
  }
  if (auto why = untrusted(program, true)) return {std::nullopt, program, *why};
  return {program, "", ""};
}

}  // namespace quellmark
