#include "paper/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "system/file_size_limit.h"
#include "system/file_system.h"

namespace quellmark {

namespace {

// Beyond this many taken names the folder is taken to be full of them.
constexpr int kMostNumberedNames = 1000;

std::string reasonOf(int error) {
  return std::strerror(error);
}

// Why the file system cannot hold a file of this name in the folder, if it
// cannot: the name, or the whole path, is longer than it takes.
std::optional<std::string> tooLong(const std::string& folder, const std::string& name) {
  const long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) {
    return "the name is longer than its file system takes (" + std::to_string(nameMax) + " bytes)";
  }
  if (folder.size() + 1 + name.size() >= PATH_MAX) {
    return "the path is longer than the system takes (" + std::to_string(PATH_MAX - 1) + " bytes)";
  }
  return std::nullopt;
}

// Writes every byte; false with errno set when it cannot.
bool writeAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

PrintTargetOrWhyNot printTargetFor(const std::optional<std::string>& path) {
  // Without a path, the current directory; should it be gone, every print
  // says so.
  if (!path) return {PrintTarget{realPath(".").value_or("."), std::nullopt}, {}};
  if (path->empty()) return {std::nullopt, "the path is empty"};
  if (isFolder(*path)) {
    auto folder = realPath(*path);
    if (!folder) return {std::nullopt, reasonOf(errno)};
    if (auto whyNot = tooLong(*folder, defaultPrintName(0))) return {std::nullopt, *whyNot};
    return {PrintTarget{*folder, std::nullopt}, {}};
  }
  const std::size_t slash = path->rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path->substr(0, slash + 1);
  const std::string name = path->substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name == "." || name == "..") return {std::nullopt, "no such folder"};
  if (!isFolder(folder)) return {std::nullopt, "its folder does not exist"};
  const auto resolved = realPath(folder);
  if (!resolved) return {std::nullopt, reasonOf(errno)};
  if (auto whyNot = tooLong(*resolved, name)) return {std::nullopt, *whyNot};
  return {PrintTarget{*resolved, name}, {}};
}

std::string defaultPrintName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char name[64];
  std::strftime(name, sizeof name, "quellmark-%Y-%m-%d-%H%M%S.pdf", &local);
  return name;
}

namespace {

// Where the name's extension begins: its size when it has none.
std::size_t extensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // A leading dot begins a hidden name, not an extension.
  return dot == 0 || dot == std::string::npos ? name.size() : dot;
}

// The name with "-" and the tag before its extension.
std::string taggedName(const std::string& name, const std::string& tag) {
  const std::size_t dot = extensionOf(name);
  return name.substr(0, dot) + "-" + tag + name.substr(dot);
}

}  // namespace

std::string numberedName(const std::string& name, int n) {
  return n == 1 ? name : taggedName(name, std::to_string(n));
}

std::optional<std::string> PrintFile::takeName(std::time_t now) {
  const std::string name = target_.name.value_or(defaultPrintName(now));
  for (int n = 1; n <= kMostNumberedNames; ++n) {
    const std::string candidate = target_.folder + "/" + numberedName(name, n);
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      path_ = candidate;
      return std::nullopt;
    }
    if (errno != EEXIST) return reasonOf(errno) + " in " + target_.folder;
  }
  // Names that can be foreseen may all have been taken on purpose, in a
  // folder others write to: one that cannot.
  const auto extension = static_cast<int>(name.size() - extensionOf(name));
  std::string unforeseen = target_.folder + "/" + taggedName(name, "XXXXXX");
  const int fd = mkostemps(unforeseen.data(), extension, O_CLOEXEC);
  if (fd < 0) {
    if (errno == EEXIST) return "every name like " + name + " is taken in " + target_.folder;
    return reasonOf(errno) + " in " + target_.folder;
  }
  close(fd);
  path_ = unforeseen;
  return std::nullopt;
}

bool PrintFile::stillOurs() const {
  struct stat status {};
  return lstat(path_->c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_dev == identity_.st_dev && status.st_ino == identity_.st_ino;
}

std::optional<std::string> PrintFile::write(std::string_view contents, std::time_t now) {
  lostName_.reset();
  if (path_ && !stillOurs()) {
    // Someone else's file, or none, is at the name now: it is left alone.
    lostName_ = path_;
    path_.reset();
  }
  const bool first = !path_;
  if (first) {
    if (auto whyNot = takeName(now)) return whyNot;
  }
  const FileSizeLimitAsError limit;
  std::string temporary = target_.folder + "/.quellmark-print-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  std::optional<std::string> whyNot;
  if (fd < 0) {
    whyNot = reasonOf(errno) + " in " + target_.folder;
  } else {
    struct stat written {};
    const bool whole = writeAllTo(fd, contents) && fsync(fd) == 0 && fstat(fd, &written) == 0;
    const int writeError = errno;
    if (close(fd) != 0 || !whole) {
      whyNot = reasonOf(whole ? errno : writeError) + " writing " + *path_;
    } else if (rename(temporary.c_str(), path_->c_str()) != 0) {
      whyNot = reasonOf(errno) + " writing " + *path_;
    } else {
      identity_ = written;
      syncFolder();
    }
    if (whyNot) unlink(temporary.c_str());
  }
  if (whyNot && first) {
    // The empty file that only held the name.
    unlink(path_->c_str());
    path_.reset();
  }
  return whyNot;
}

void PrintFile::syncFolder() const {
  // So that the rename outlives a crash of the machine right after it.
  const int folder = open(target_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace quellmark
