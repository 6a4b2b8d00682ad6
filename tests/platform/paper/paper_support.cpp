#include "paper_support.h"

#include <dirent.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quellmark::paper_test {

Folder::Folder() {
  char name[] = "/tmp/quellmark-paper-test-XXXXXX";
  path_ = std::filesystem::canonical(mkdtemp(name)).string();
}

Folder::~Folder() {
  std::filesystem::remove_all(path_);
}

std::set<std::string> Folder::names() const {
  std::set<std::string> found;
  if (DIR* dir = opendir(path_.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") found.insert(name);
    }
    closedir(dir);
  }
  return found;
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

VideoPage pageSaying(const std::string& text) {
  VideoPage page{};
  for (Cell& cell : page) cell = {' ', 0x07};
  for (std::size_t col = 0; col < text.size(); ++col) {
    page[col].ch = static_cast<std::uint8_t>(text[col]);
  }
  return page;
}

}  // namespace quellmark::paper_test
