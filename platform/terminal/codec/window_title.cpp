/*
 * Tells from a terminal's enter and leave strings whether the window title is saved and restored,
 * and builds the bytes that set one. The check collects the CSI ... t operations of each string,
 * then looks for a push in the first and a pop in the second.
 */
#include "terminal/codec/window_title.h"

#include <vector>

namespace quellmark {

namespace {

constexpr int kPushTitle = 22;
constexpr int kPopTitle = 23;

// The numbers of each CSI ... t in the bytes (an empty number is 0).
std::vector<std::vector<int>> windowOperations(std::string_view bytes) {
  std::vector<std::vector<int>> operations;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::vector<int> numbers{0};
    std::size_t end = at + 2;
    for (; end < bytes.size(); ++end) {
      const char c = bytes[end];
      if (c == ';') {
        numbers.push_back(0);
      } else if (c >= '0' && c <= '9') {
        numbers.back() = numbers.back() * 10 + (c - '0');
        // Stops on a digit, so the test for 't' below fails and the sequence is skipped; the
        // number also stays far from overflowing.
        if (numbers.back() > 9999) break;
      } else {
        break;
      }
    }
    if (end < bytes.size() && bytes[end] == 't') operations.push_back(numbers);
  }
  return operations;
}

bool holdsTitleOperation(std::string_view bytes, int operation) {
  for (const std::vector<int>& numbers : windowOperations(bytes)) {
    // A missing selector counts as 0: CSI 22 t passes, CSI 22 ; 1 t does not.
    const int selector = numbers.size() > 1 ? numbers[1] : 0;
    if (numbers[0] == operation && (selector == 0 || selector == 2)) return true;
  }
  return false;
}

}  // namespace

bool titleStackKept(std::string_view enter, std::string_view leave) {
  return holdsTitleOperation(enter, kPushTitle) && holdsTitleOperation(leave, kPopTitle);
}

std::string titleSetting(std::string_view toTitle, std::string_view title,
                         std::string_view fromTitle) {
  std::string bytes(toTitle);
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, keeping UTF-8 characters whole; an Escape or BEL could end the
    // title early.
    if (byte >= 0x20 && byte != 0x7F) bytes += c;
  }
  bytes += fromTitle;
  return bytes;
}

}  // namespace quellmark
