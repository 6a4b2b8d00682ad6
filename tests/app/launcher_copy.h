// A copy of the desktop launcher in a folder of a test's own, with a
// planted "quellmark" beside it that leaves a mark when it runs, started as
// the desktop or its window would start it: its input no terminal, its
// standard error kept.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/folder/folder.h"

namespace quellmark::desktop {

class LauncherCopy {
 public:
  // The copy goes into `inner` under a new folder (a name that may hold
  // any byte), which is then given the mode.
  explicit LauncherCopy(std::filesystem::perms mode, const std::string& inner = "");
  ~LauncherCopy();
  LauncherCopy(const LauncherCopy&) = delete;
  LauncherCopy& operator=(const LauncherCopy&) = delete;

  // Runs the copy with the arguments and only the environment given: its
  // exit status, or -1 when it did not end by itself.
  int run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
  // Runs the copy as the terminal window would, with HOME the folder.
  int startInWindow();

  const std::string& root() const { return root_.path(); }
  std::string launcher() const { return folder_ + "/quellmark-desktop"; }
  bool plantedRan() const;
  std::string said() const;

 private:
  harness::Folder root_;
  std::string folder_;
};

}  // namespace quellmark::desktop
