// How the PC's page reads aloud, a line at a time: the cells' characters
// without what is only drawing (frames, shades, shadows and other cells shown
// in their own background), leaders and a form's fill told as blanks,
// blanks squeezed, and a row with nothing to read in it dropped.
#pragma once

#include <string>
#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark::linear {

// The character a cell shows to a reader: a blank for a cell that is only
// drawing or cannot be seen.
char32_t toldCharacter(Cell cell);

// The text of cells from..to-1 of a row, in UTF-8: empty when no letter or
// digit is left of it.
std::string toldText(const VideoPage& page, int row, int from, int to);

// What a row shows now that it did not show before: the text from the first
// changed cell to the last, widened to the whole of a word cut at either end,
// and the columns from..to-1 it was read from.
struct Changed {
  std::string text;
  int from = 0;
  int to = 0;
};
Changed changedText(const VideoPage& before, const VideoPage& now, int row);

}  // namespace quellmark::linear

namespace quellmark::linear {

// A line made fit to write: each control character, and where the locale is
// not UTF-8 each character beyond ASCII, shown as '?'; bytes that are not
// UTF-8 count as characters beyond ASCII.
std::string forCharset(std::string_view text, bool utf8);

}  // namespace quellmark::linear
