/*
 * Makes a uniquely named folder on construction, lists its entries on request and removes the
 * whole tree on destruction.
 */
#include "harness/folder/folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quellmark::harness {

namespace fs = std::filesystem;

Folder::Folder() {
  char name[] = "/tmp/quellmark-test-XXXXXX";
  if (mkdtemp(name) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make a folder in /tmp");
  }
  // Where /tmp is itself a link, the name mkdtemp fills in is not the resolved path.
  path_ = fs::canonical(name).string();
}

Folder::~Folder() {
  std::error_code ignored;
  // Taking entries out needs write permission on the folder itself. Failures are dropped, as a
  // destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::vector<std::string> Folder::names() const {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(path_)) {
    found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace quellmark::harness
