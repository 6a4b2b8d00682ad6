// A folder of a test's own under /tmp, taken away with all it holds, even
// where the test left it unwritable.
#pragma once

#include <string>
#include <vector>

namespace quellmark::e2e {

class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  // The names of what it holds, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

}  // namespace quellmark::e2e
