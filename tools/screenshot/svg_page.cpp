#include "tools/screenshot/svg_page.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "terminal/codec/cp437.h"

namespace quellmark::screenshot {

namespace {

constexpr std::array<const char*, 16> kVgaPalette{
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// The scan lines of the PC's cursor cell, 0 to 7, over a cell's pixels.
constexpr int kPixelsPerScanLine = kCellHeight / 8;
// The size at which a monospace font's advance, 0.6 em, is one cell wide,
// and where the baseline lies in a cell. Each run is also stretched to its
// cells exactly, for fonts of other widths.
constexpr int kFontSize = 15;
constexpr int kBaseline = 12;

int foregroundOf(const Cell& cell) {
  return cell.attr & 0x0F;
}
int backgroundOf(const Cell& cell) {
  return (cell.attr >> 4) & 0x07;
}
bool blinks(const Cell& cell) {
  return (cell.attr & 0x80) != 0;
}

const Cell& cellAt(const VideoPage& page, int row, int col) {
  return page[static_cast<std::size_t>(row * kScreenCols + col)];
}

bool isBlank(std::uint8_t ch) {
  return cp437::toUnicode(ch) == U' ' || cp437::toUnicode(ch) == U'\u00A0';
}

// A glyph as XML text: ASCII as itself, markup characters and the rest as
// character references.
void appendGlyph(std::string& svg, std::uint8_t ch) {
  const char32_t glyph = cp437::toUnicode(ch);
  if (glyph == U'&') {
    svg += "&amp;";
  } else if (glyph == U'<') {
    svg += "&lt;";
  } else if (glyph == U'>') {
    svg += "&gt;";
  } else if (glyph >= 0x20 && glyph < 0x7F) {
    svg += static_cast<char>(glyph);
  } else {
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(glyph));
    svg += reference;
  }
}

void appendRect(std::string& svg, int x, int y, int width, int height, const char* colour) {
  char rect[128];
  std::snprintf(rect, sizeof rect,
                "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", x, y, width,
                height, colour);
  svg += rect;
}

// The background most cells have, painted once under everything.
int commonBackground(const VideoPage& page) {
  std::array<int, 8> counts{};
  for (const Cell& cell : page) ++counts[static_cast<std::size_t>(backgroundOf(cell))];
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

void appendBackgrounds(std::string& svg, const VideoPage& page) {
  const int common = commonBackground(page);
  appendRect(svg, 0, 0, kScreenCols * kCellWidth, kScreenRows * kCellHeight, kVgaPalette[common]);
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols;) {
      const int background = backgroundOf(cellAt(page, row, col));
      int end = col + 1;
      while (end < kScreenCols && backgroundOf(cellAt(page, row, end)) == background) ++end;
      if (background != common) {
        appendRect(svg, col * kCellWidth, row * kCellHeight, (end - col) * kCellWidth, kCellHeight,
                   kVgaPalette[background]);
      }
      col = end;
    }
  }
}

// Each run of cells with one foreground colour, from its first glyph to its
// last, stretched over exactly its cells.
void appendText(std::string& svg, const VideoPage& page) {
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols;) {
      const Cell& first = cellAt(page, row, col);
      int end = col + 1;
      while (end < kScreenCols && foregroundOf(cellAt(page, row, end)) == foregroundOf(first) &&
             blinks(cellAt(page, row, end)) == blinks(first)) {
        ++end;
      }
      int from = col;
      int to = end;
      while (from < to && isBlank(cellAt(page, row, from).ch)) ++from;
      while (to > from && isBlank(cellAt(page, row, to - 1).ch)) --to;
      if (from < to) {
        char open[192];
        std::snprintf(open, sizeof open,
                      "<text x=\"%d\" y=\"%d\" textLength=\"%d\" lengthAdjust=\"spacingAndGlyphs\" "
                      "fill=\"%s\">",
                      from * kCellWidth, row * kCellHeight + kBaseline, (to - from) * kCellWidth,
                      kVgaPalette[foregroundOf(first)]);
        svg += open;
        for (int c = from; c < to; ++c) appendGlyph(svg, cellAt(page, row, c).ch);
        if (blinks(first)) {
          svg +=
              "<animate attributeName=\"visibility\" values=\"visible;hidden\" dur=\"0.5s\" "
              "calcMode=\"discrete\" repeatCount=\"indefinite\"/>";
        }
        svg += "</text>\n";
      }
      col = end;
    }
  }
}

// The cursor's scan lines in the foreground colour of the cell under it.
void appendCursor(std::string& svg, const VideoPage& page, const HardwareCursor& cursor) {
  if (!cursor.onScreen() || cursor.shape.start > cursor.shape.end || cursor.shape.end > 7) return;
  appendRect(svg, cursor.col * kCellWidth,
             cursor.row * kCellHeight + cursor.shape.start * kPixelsPerScanLine, kCellWidth,
             (cursor.shape.end - cursor.shape.start + 1) * kPixelsPerScanLine,
             kVgaPalette[foregroundOf(cellAt(page, cursor.row, cursor.col))]);
}

}  // namespace

std::string svgOf(const VideoPage& page, const HardwareCursor& cursor) {
  char header[512];
  std::snprintf(header, sizeof header,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"0 0 %d %d\">\n"
                "<g font-family=\"'DejaVu Sans Mono', Menlo, Consolas, monospace\" "
                "font-size=\"%d\" xml:space=\"preserve\">\n",
                kScreenCols * kCellWidth, kScreenRows * kCellHeight, kScreenCols * kCellWidth,
                kScreenRows * kCellHeight, kFontSize);
  std::string svg = header;
  appendBackgrounds(svg, page);
  appendText(svg, page);
  appendCursor(svg, page, cursor);
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace quellmark::screenshot
