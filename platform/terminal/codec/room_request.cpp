#include "terminal/codec/room_request.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark {

namespace {

std::string sizeOf(int rows, int cols) {
  return std::to_string(cols) + "x" + std::to_string(rows);
}

// The sizes, from the fullest words to the fewest: the first that fits the
// window's rows is said.
std::vector<std::string> sizesSaid(int rows, int cols) {
  const std::string now = sizeOf(rows, cols);
  const std::string needed = sizeOf(kScreenRows, kScreenCols);
  return {"The window is " + now + "; QUELLMARK needs at least " + needed + " (columns x rows).",
          "Window: " + now + ". Needed: " + needed + ".", now + "; needs " + needed};
}

// How to make it so, and what comes of it.
std::vector<std::string> advice() {
  return {
      "To make it larger, drag a corner of the window, or use the terminal's own size setting.",
      "In tmux, \"set status off\" gives the " + std::to_string(kScreenRows) + "th row.",
      "The screen comes back as soon as it fits.",
  };
}

// The words of a paragraph, parted by single blanks, in lines of at most
// width; a word longer than that is cut where the line ends.
std::vector<std::string> wrapped(std::string_view paragraph, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  while (!paragraph.empty()) {
    const std::size_t blank = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, blank);
    paragraph.remove_prefix(blank == std::string_view::npos ? paragraph.size() : blank + 1);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> roomRequest(int rows, int cols) {
  if (rows <= 0 || cols <= 0) return {};
  const auto width = static_cast<std::size_t>(cols);
  const auto height = static_cast<std::size_t>(rows);
  std::vector<std::vector<std::string>> laidOut;
  for (const std::string& sizes : sizesSaid(rows, cols)) {
    laidOut.assign(1, wrapped(sizes, width));
    if (laidOut.front().size() <= height) break;
  }
  std::size_t lines = laidOut.front().size();
  for (const std::string& paragraph : advice()) {
    laidOut.push_back(wrapped(paragraph, width));
    lines += laidOut.back().size();
  }
  const bool parted = lines + laidOut.size() - 1 <= height;
  std::vector<std::string> request;
  for (const auto& paragraph : laidOut) {
    if (parted && !request.empty()) request.emplace_back();
    request.insert(request.end(), paragraph.begin(), paragraph.end());
  }
  request.resize(std::min(request.size(), height));
  return request;
}

}  // namespace quellmark
