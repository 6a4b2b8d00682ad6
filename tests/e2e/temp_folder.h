// A folder of its own for a test's files, removed with everything in it.
#pragma once

#include <string>
#include <vector>

namespace quellmark::e2e {

class Folder {
 public:
  Folder();
  // Removes it, and what a test made unwritable in it too.
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  // The names in it, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

}  // namespace quellmark::e2e
