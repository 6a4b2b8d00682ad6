// What the paper's tests share: a folder of a test's own, a file's bytes,
// and a screen that says a line.
#pragma once

#include <set>
#include <string>

#include "terminal/interface/screen.h"

namespace quellmark::paper_test {

// A folder under /tmp by its resolved path, as the paper names its files,
// taken away with all it holds.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::set<std::string> names() const;

 private:
  std::string path_;
};

std::string contentsOf(const std::string& path);

// A blank screen with the text at the start of its top row.
VideoPage pageSaying(const std::string& text);

}  // namespace quellmark::paper_test
