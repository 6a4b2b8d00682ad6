// A folder of a test's own under /tmp by its resolved path, as the printer
// names its files, taken away with all it holds, even where the test left
// it unwritable.
#pragma once

#include <string>
#include <vector>

namespace quellmark::harness {

class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // The names of what it holds, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

}  // namespace quellmark::harness
