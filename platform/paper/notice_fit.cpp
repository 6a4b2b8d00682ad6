#include "paper/notice_fit.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "text/utf8.h"

namespace quellmark {

namespace {

constexpr std::string_view kGap = "...";

// Least of the path kept on each side of the gap, below which shortening
// would hide what the path is.
constexpr std::size_t kLeastKept = 1;

std::string joined(std::span<const std::string_view> pieces) {
  return std::accumulate(pieces.begin(), pieces.end(), std::string(),
                         [](std::string text, std::string_view piece) { return text += piece; });
}

}  // namespace

std::string fittedNotice(std::string_view before, std::string_view path, std::string_view after,
                         std::size_t columns) {
  const std::size_t words = utf8::characters(before).size() + utf8::characters(after).size();
  const std::vector<std::string_view> pathCharacters = utf8::characters(path);
  if (words + pathCharacters.size() <= columns || words + kGap.size() + 2 * kLeastKept > columns) {
    return std::string(before) + std::string(path) + std::string(after);
  }
  const std::size_t room = columns - words - kGap.size();
  // The end of a path names the file, so it keeps the larger part, and the
  // file's name whole from its slash wherever that fits: a name that has
  // lost its first letters reads as another file.
  std::size_t tail = room - std::max(kLeastKept, room / 3);
  const auto slash = std::find(pathCharacters.rbegin(), pathCharacters.rend(), "/");
  const auto named = static_cast<std::size_t>(slash - pathCharacters.rbegin()) + 1;
  if (named + kLeastKept <= room) tail = std::max(tail, named);
  const std::size_t head = room - tail;
  const std::span<const std::string_view> all(pathCharacters);
  return std::string(before) + joined(all.first(head)) + std::string(kGap) +
         joined(all.last(tail)) + std::string(after);
}

}  // namespace quellmark
