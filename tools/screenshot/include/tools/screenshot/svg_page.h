// A video page as an SVG image: 80x25 cells of 9x16 pixels, each glyph in
// its foreground colour on its background, in the VGA palette, and the
// hardware cursor where it shows.
#pragma once

#include <string>

#include "terminal/interface/screen.h"

namespace quellmark::screenshot {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;

std::string svgOf(const VideoPage& page, const HardwareCursor& cursor);

}  // namespace quellmark::screenshot
