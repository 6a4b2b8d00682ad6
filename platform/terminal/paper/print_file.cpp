/*
 * Settles where prints go and writes them there. A path becomes a resolved folder and perhaps a
 * name; the first write claims a free name with an empty file, and every write then fills a
 * temporary file and renames it over the claimed one. Later writes therefore replace the same
 * file. Where an optional string is returned, it holds the reason for a failure, and nothing means
 * success.
 */
#include "terminal/paper/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace quellmark {

namespace {

// Beyond this many taken names the folder is taken to be full of them.
constexpr int kMostNumberedNames = 1000;

std::string reasonOf(int error) {
  return std::strerror(error);
}

// The absolute, resolved path of an existing folder.
std::optional<std::string> resolvedFolder(const std::string& folder) {
  char resolved[PATH_MAX];
  // Callers read errno after a failure, so nothing that may change it can come between.
  if (realpath(folder.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

bool isFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Writes every byte; false with errno set when it cannot.
bool writeAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes; the rest goes in the next round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

PrintTargetOrWhyNot printTargetFor(const std::optional<std::string>& path) {
  // Without a path, the current directory; should it be gone, every print
  // says so.
  if (!path) return {PrintTarget{resolvedFolder(".").value_or("."), std::nullopt}, {}};
  if (path->empty()) return {std::nullopt, "the path is empty"};
  if (isFolder(*path)) {
    if (auto folder = resolvedFolder(*path)) return {PrintTarget{*folder, std::nullopt}, {}};
    return {std::nullopt, reasonOf(errno)};
  }
  const std::size_t slash = path->rfind('/');
  // The slash stays with the folder, so "/a.pdf" gives "/" and not an empty string; "a.pdf" alone
  // gives ".".
  const std::string folder = slash == std::string::npos ? "." : path->substr(0, slash + 1);
  const std::string name = path->substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name == "." || name == "..") return {std::nullopt, "no such folder"};
  if (!isFolder(folder)) return {std::nullopt, "its folder does not exist"};
  if (auto resolved = resolvedFolder(folder)) return {PrintTarget{*resolved, name}, {}};
  return {std::nullopt, reasonOf(errno)};
}

std::string defaultPrintName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char name[64];
  std::strftime(name, sizeof name, "quellmark-%Y-%m-%d-%H%M%S.pdf", &local);
  return name;
}

// For n = 2, "a.pdf" becomes "a-2.pdf" and ".hidden" becomes ".hidden-2".
std::string numberedName(const std::string& name, int n) {
  if (n == 1) return name;
  std::size_t dot = name.rfind('.');
  // A leading dot begins a hidden name, not an extension.
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  return name.substr(0, dot) + "-" + std::to_string(n) + name.substr(dot);
}

std::optional<std::string> PrintFile::takeName(std::time_t now) {
  const std::string name = target_.name.value_or(defaultPrintName(now));
  for (int n = 1; n <= kMostNumberedNames; ++n) {
    const std::string candidate = target_.folder + "/" + numberedName(name, n);
    // O_EXCL makes the check and the creation one step: a name already taken fails with EEXIST and
    // the next number is tried, so no existing file is opened.
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      path_ = candidate;
      return std::nullopt;
    }
    if (errno != EEXIST) return reasonOf(errno) + " in " + target_.folder;
  }
  return "every name like " + name + " is taken in " + target_.folder;
}

std::optional<std::string> PrintFile::write(std::string_view contents, std::time_t now) {
  // Noted before takeName sets path_, since the cleanup below depends on it.
  const bool first = !path_;
  if (first) {
    if (auto whyNot = takeName(now)) return whyNot;
  }
  // In the target's own folder, because rename cannot cross file systems; mkostemp fills in the
  // X's in place.
  std::string temporary = target_.folder + "/.quellmark-print-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  std::optional<std::string> whyNot;
  if (fd < 0) {
    whyNot = reasonOf(errno) + " in " + target_.folder;
  } else {
    const bool written = writeAllTo(fd, contents) && fsync(fd) == 0;
    // Saved because close may overwrite errno.
    const int writeError = errno;
    // close stands first in the condition so that it runs even after a failed write.
    if (close(fd) != 0 || !written) {
      whyNot = reasonOf(written ? errno : writeError) + " writing " + *path_;
    } else if (rename(temporary.c_str(), path_->c_str()) != 0) {
      whyNot = reasonOf(errno) + " writing " + *path_;
    }
    if (whyNot) unlink(temporary.c_str());
  }
  // A failed first write gives the name up, so the next one chooses again; after a later failure
  // the name stays claimed.
  if (whyNot && first) {
    // The empty file that only held the name.
    unlink(path_->c_str());
    path_.reset();
  }
  return whyNot;
}

}  // namespace quellmark
