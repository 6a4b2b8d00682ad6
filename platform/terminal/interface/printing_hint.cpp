/*
 * Recognises two help screens by comparing fixed texts at fixed positions of the page. The closing
 * line is checked first, then one screen's whole set of texts must match too.
 */
#include "terminal/interface/printing_hint.h"

#include <algorithm>
#include <initializer_list>

namespace quellmark {

namespace {

struct Text {
  int row;
  int col;
  std::string_view text;
};

bool shows(const VideoPage& page, const Text& at) {
  // Past column 80 the cells would run on into the next row. At column 49, a text of 22 characters
  // ends at 71 and fits.
  if (at.row < 0 || at.row >= kScreenRows || at.col < 0 ||
      at.col + static_cast<int>(at.text.size()) > kScreenCols) {
    return false;
  }
  const Cell* cells = &page[at.row * kScreenCols + at.col];
  return std::equal(at.text.begin(), at.text.end(), cells, [](char ch, const Cell& cell) {
    return cell.ch == static_cast<unsigned char>(ch);
  });
}

bool showsAll(const VideoPage& page, std::initializer_list<Text> texts) {
  return std::all_of(texts.begin(), texts.end(), [&](const Text& at) { return shows(page, at); });
}

// Rows and columns from 0.
constexpr Text kHelpScreenEnd{23, 21, "TO RETURN TO PROGRAM INFORMATION MENU"};

}  // namespace

bool pageSpeaksOfPrinting(const VideoPage& page) {
  if (!shows(page, kHelpScreenEnd)) return false;
  const bool quickCalculation = showsAll(page, {{1, 27, "QUICK CALCULATION SCREEN"},
                                                {12, 0, "the DOS <shift><print screen> command."}});
  // The command wraps on this screen, so its two parts are looked for separately, on rows 8 and 9.
  const bool courtWorksheet = showsAll(page, {{3, 26, "CREATE A WORKSHEET FOR COURT"},
                                              {8, 49, "the DOS <shift><print "},
                                              {9, 0, "screen> command."}});
  return quickCalculation || courtWorksheet;
}

}  // namespace quellmark
