// Pages written by hand for the linear presenter's tests.
#pragma once

#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark::linear {

// Writes the text from (row, col) in the attribute, as code page 437 bytes.
inline void put(VideoPage& page, int row, int col, std::string_view text,
                std::uint8_t attr = 0x07) {
  for (const char ch : text) {
    page[static_cast<std::size_t>(row * kScreenCols + col++)] = {static_cast<std::uint8_t>(ch),
                                                                 attr};
  }
}

// A double-line frame from (top, left) to (bottom, right), its inside blank.
inline void frame(VideoPage& page, int top, int left, int bottom, int right,
                  std::uint8_t attr = 0x70) {
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      const bool edgeRow = row == top || row == bottom;
      const bool edgeCol = col == left || col == right;
      std::uint8_t ch = ' ';
      if (edgeRow && edgeCol) {
        ch = row == top ? (col == left ? 201 : 187) : (col == left ? 200 : 188);
      } else if (edgeRow) {
        ch = 205;
      } else if (edgeCol) {
        ch = 186;
      }
      page[static_cast<std::size_t>(row * kScreenCols + col)] = {ch, attr};
    }
  }
}

}  // namespace quellmark::linear
