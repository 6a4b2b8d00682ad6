// What a window too small for the page shows instead: its size, the size
// needed, and how to make it so, laid out for the window itself.
#pragma once

#include <string>
#include <vector>

namespace quellmark {

// The request's lines for a window of rows x cols, at most rows of them and
// none wider than cols. The sizes come first, in fewer words where the
// window has few rows, so that from 20 columns even one row says them;
// from 20 columns no word is cut. The paragraphs are parted by blank rows
// where all of it fits.
std::vector<std::string> roomRequest(int rows, int cols);

}  // namespace quellmark
