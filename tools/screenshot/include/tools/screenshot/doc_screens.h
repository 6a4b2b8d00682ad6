// The screenshots of doc/screens, each drawn from a golden screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quellmark::screenshot {

struct DocScreen {
  std::string_view image;   // doc/screens/IMAGE.svg
  std::string_view golden;  // tests/screens/golden/GOLDEN.txt
};

std::span<const DocScreen> docScreens();

// The SVG image of a golden screen's text (see golden_page.h).
std::string svgOfGolden(std::string_view goldenText);

}  // namespace quellmark::screenshot
