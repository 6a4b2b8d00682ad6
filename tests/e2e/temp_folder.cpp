/*
 * Makes a uniquely named directory under /tmp, lists what it holds and deletes the tree when the
 * object goes.
 */
#include "temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace quellmark::e2e {

namespace fs = std::filesystem;

Folder::Folder() {
  char name[] = "/tmp/quellmark-print-e2e-XXXXXX";
  path_ = fs::canonical(mkdtemp(name)).string();
}

Folder::~Folder() {
  // Unlinking entries needs write and search permission on the folder itself, so the owner's bits
  // come back first.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(path_);
}

std::vector<std::string> Folder::names() const {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(path_)) {
    found.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace quellmark::e2e
