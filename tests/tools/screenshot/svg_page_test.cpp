#include "tools/screenshot/svg_page.h"

#include <gtest/gtest.h>

#include <string>

namespace quellmark::screenshot {
namespace {

// Off the page: the window layer's way of hiding the cursor.
constexpr HardwareCursor kHidden{kScreenRows, kScreenCols, {}};

int count(const std::string& text, const std::string& part) {
  int found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

void write(VideoPage& page, int row, int col, const std::string& bytes, std::uint8_t attr) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    page[static_cast<std::size_t>(row * kScreenCols + col) + i] = {
        static_cast<std::uint8_t>(bytes[i]), attr};
  }
}

TEST(SvgPage, BlankPageIsOneBlackRectangleOfEightyByTwentyFiveCells) {
  const std::string svg = svgOf(VideoPage{}, kHidden);
  EXPECT_NE(svg.find("width=\"720\" height=\"400\""), std::string::npos);
  EXPECT_EQ(count(svg, "<rect"), 1);
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"720\" height=\"400\" fill=\"#000000\"/>"),
            std::string::npos);
  EXPECT_EQ(count(svg, "<text"), 0);
}

TEST(SvgPage, RunsTakeTheirCellsColoursFromTheVgaPaletteAndEscapeMarkup) {
  VideoPage page{};
  // Yellow on blue from row 2, column 3; then a light shade block in dark
  // grey on brown, and white on black with a blank in the middle.
  write(page, 2, 3, "A&<", 0x1E);
  write(page, 2, 6, "\xB0", 0x68);
  write(page, 4, 0, "a b", 0x0F);
  const std::string svg = svgOf(page, kHidden);

  EXPECT_NE(svg.find("<rect x=\"27\" y=\"32\" width=\"27\" height=\"16\" fill=\"#0000AA\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"54\" y=\"32\" width=\"9\" height=\"16\" fill=\"#AA5500\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<text x=\"27\" y=\"44\" textLength=\"27\" lengthAdjust=\"spacingAndGlyphs\" "
                     "fill=\"#FFFF55\">A&amp;&lt;</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#555555\">&#x2591;</text>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"0\" y=\"76\" textLength=\"27\" lengthAdjust=\"spacingAndGlyphs\" "
                     "fill=\"#FFFFFF\">a b</text>"),
            std::string::npos);
  // Black on black blanks elsewhere: one background, three runs of text.
  EXPECT_EQ(count(svg, "<rect"), 3);
  EXPECT_EQ(count(svg, "<text"), 3);
  EXPECT_EQ(count(svg, "<animate"), 0);
}

TEST(SvgPage, CursorShowsItsScanLinesAndBlinkingTextBlinks) {
  VideoPage page{};
  write(page, 1, 1, "X", 0x8C);  // blinking light red on black
  const std::string svg = svgOf(page, {1, 1, {4, 7}});
  // Scan lines 4 to 7 of 0 to 7: the lower half of the 16 pixel cell.
  EXPECT_NE(svg.find("<rect x=\"9\" y=\"24\" width=\"9\" height=\"8\" fill=\"#FF5555\"/>"),
            std::string::npos);
  EXPECT_EQ(count(svg, "<animate"), 1);
  EXPECT_EQ(count(svgOf(page, kHidden), "<rect"), 1);
}

}  // namespace
}  // namespace quellmark::screenshot
