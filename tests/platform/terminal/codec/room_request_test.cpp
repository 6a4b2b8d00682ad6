// The request for a larger window: the sizes first, then how to make it so,
// laid out to fit whatever window shows it.
#include "terminal/codec/room_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace quellmark {
namespace {

std::vector<std::string> wordsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

std::string sizeOf(int rows, int cols) {
  return std::to_string(cols) + "x" + std::to_string(rows);
}

// The whole request, with each of the ways it says the sizes.
std::vector<std::vector<std::string>> wholeRequests(int rows, int cols) {
  const std::string now = sizeOf(rows, cols);
  const std::string advice =
      "To make it larger, drag a corner of the window, or use the terminal's own size setting. "
      "In tmux, \"set status off\" gives the 25th row. "
      "The screen comes back as soon as it fits.";
  std::vector<std::vector<std::string>> requests;
  for (const std::string& sizes :
       {"The window is " + now + "; QUELLMARK needs at least 80x25 (columns x rows).",
        "Window: " + now + ". Needed: 80x25.", now + "; needs 80x25"}) {
    requests.push_back(wordsOf({sizes, advice}));
  }
  return requests;
}

bool startsWith(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

TEST(RoomRequest, AWindowARowShortShowsAllOfItInParagraphs) {
  const std::vector<std::string> expected{
      "The window is 79x24; QUELLMARK needs at least 80x25 (columns x rows).",
      "",
      "To make it larger, drag a corner of the window, or use the terminal's own size",
      "setting.",
      "",
      "In tmux, \"set status off\" gives the 25th row.",
      "",
      "The screen comes back as soon as it fits.",
  };
  EXPECT_EQ(roomRequest(24, 79), expected);
}

// Every size a window can be too small in: nothing beyond its edges; from
// 20 columns on, the sizes on every window, and whole words in the order of
// one whole request, as far as the rows go; all of it, in its fullest
// words, from 15 rows.
TEST(RoomRequest, FitsEveryWindowAndCutsNoWordFromTwentyColumns) {
  for (int rows = 1; rows <= 30; ++rows) {
    for (int cols = 1; cols <= 120; ++cols) {
      if (rows >= 25 && cols >= 80) continue;
      const std::vector<std::string> lines = roomRequest(rows, cols);
      ASSERT_LE(lines.size(), static_cast<std::size_t>(rows)) << rows << "x" << cols;
      for (const std::string& line : lines) ASSERT_LE(line.size(), cols) << line;
      if (cols < 20) continue;
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      EXPECT_NE(text.find(sizeOf(rows, cols)), std::string::npos) << text;
      EXPECT_NE(text.find("80x25"), std::string::npos) << text;
      const std::vector<std::string> words = wordsOf(lines);
      const auto requests = wholeRequests(rows, cols);
      EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                              [&](const auto& whole) { return startsWith(whole, words); }))
          << rows << "x" << cols << ": " << ::testing::PrintToString(lines);
      if (rows >= 15) {
        EXPECT_EQ(words, requests.front()) << "all of it, " << rows << "x" << cols;
      }
    }
  }
}

TEST(RoomRequest, TheFewestRowsSayTheSizesFirst) {
  EXPECT_EQ(roomRequest(3, 20),
            (std::vector<std::string>{"Window: 20x3.", "Needed: 80x25.", "To make it larger,"}));
  EXPECT_EQ(roomRequest(1, 40), std::vector<std::string>{"Window: 40x1. Needed: 80x25."});
  EXPECT_EQ(roomRequest(1, 20), std::vector<std::string>{"20x1; needs 80x25"});
  EXPECT_EQ(roomRequest(2, 5), (std::vector<std::string>{"5x2;", "needs"}));
  EXPECT_TRUE(roomRequest(0, 80).empty());
}

}  // namespace
}  // namespace quellmark
