// The file the printer's paper goes into. It never overwrites a file that
// was there: its name is taken at the first print with O_EXCL, a -2, -3
// ... before the extension when the name is in use, and a name no one can
// foresee when all of those are. Every print brings it up to date through a
// temporary file beside it that is renamed over it, so that it is whole at
// every moment; should another file have come to its name, that one is left
// alone and a new name taken. It holds names and incomes: mode 0600.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quellmark {

// Where prints go: a folder, and the file name the user gave in it, if any.
struct PrintTarget {
  std::string folder;  // absolute
  std::optional<std::string> name;
};

struct PrintTargetOrWhyNot {
  std::optional<PrintTarget> target;
  std::string whyNot;
};

// The target for a path naming a folder, or a file in an existing folder;
// none names the current directory. A folder that does not exist is
// refused, and so is a file in one, or a name longer than the file system
// takes: whyNot says why, without the path.
PrintTargetOrWhyNot printTargetFor(const std::optional<std::string>& path);

// quellmark-YYYY-MM-DD-HHMMSS.pdf, in local time.
std::string defaultPrintName(std::time_t when);

// The name with "-n" before its extension; n 1 is the name itself.
std::string numberedName(const std::string& name, int n);

class PrintFile {
 public:
  explicit PrintFile(PrintTarget target) : target_(std::move(target)) {}

  // Makes the file hold the contents; at the first write, and when the
  // file at its name is no longer this one, it takes a name (the default
  // one from the time given). Nothing, or why it failed, in which case the
  // file holds what it held.
  std::optional<std::string> write(std::string_view contents, std::time_t now);

  // The file's absolute path, once a write has made it.
  const std::optional<std::string>& path() const { return path_; }
  // The path the last write gave up, its file no longer this one.
  const std::optional<std::string>& lostName() const { return lostName_; }
  const std::string& folder() const { return target_.folder; }

 private:
  std::optional<std::string> takeName(std::time_t now);
  bool stillOurs() const;
  void syncFolder() const;

  PrintTarget target_;
  std::optional<std::string> path_;
  struct stat identity_ {};
  std::optional<std::string> lostName_;
};

}  // namespace quellmark
