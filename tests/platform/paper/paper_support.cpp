/*
 * Reads a whole file as raw bytes, and builds a page of blank cells with one byte of text in each
 * cell from the first on.
 */
#include "paper_support.h"

#include <fstream>
#include <sstream>

namespace quellmark::paper_test {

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
