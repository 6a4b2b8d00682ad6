// Frames for a real terminal: the bytes that bring its screen from the page
// last written to the next one, from the terminal's own control strings.
// Only changed cells go out, and the pen is never reset at the end of a
// frame: nothing else writes to the terminal while the program runs.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "terminal/codec/colour_map.h"
#include "terminal/codec/cursor_style.h"
#include "terminal/interface/screen.h"

namespace quellmark {

// A terminal's control strings (padding dropped; empty where it has none)
// and what else a frame depends on.
struct TerminalStrings {
  std::function<std::string(int row, int col)> moveTo;  // cup
  std::function<std::string(int col)> moveToColumn;     // hpa; none, or empty strings, without
  std::string clear;
  bool clearKeepsColour = false;  // bce: a clear fills with the pen's background
  bool lastCellScrolls = false;   // am without xenl: the bottom-right cell scrolls
  ColourMode colours = ColourMode::kMonochrome;
  std::array<std::string, 16> foregrounds;   // setaf of each colour the mode uses
  std::array<std::string, 8> backgrounds;    // setab
  std::string bold, reverse, blink, normal;  // bold, rev, blink, sgr0
  bool utf8 = false;
  // Code page 437 bytes whose Unicode glyph takes exactly one cell here.
  std::array<bool, 256> narrow{};
  std::string alternateOn, alternateOff, alternateChars;   // smacs, rmacs, acsc
  std::string hideCursor, showCursor, showCursorBrightly;  // civis, cnorm, cvvis
  std::string blockCursor, underlineCursor;                // Ss with 1 and 3, or none
};

// A row of cells as wide as the page.
using PageRow = std::array<Cell, kScreenCols>;

class FrameWriter {
 public:
  explicit FrameWriter(TerminalStrings strings);

  // The page with the cursor, on a screen of at least 80x25, and on one of
  // more rows the row below it where given: the first frame, the first
  // after forget() and the first without the row below clear the screen.
  std::string frame(const VideoPage& page, const HardwareCursor& cursor,
                    const PageRow* below = nullptr);
  // The request for a larger screen, with its size now and the size
  // needed, on one of rows x cols, cursor hidden; written again only for
  // another size or after forget().
  std::string tooSmall(int rows, int cols);
  // Nothing of the terminal is known any more, as after a resize or when
  // coming back from the shell: its screen, pen, cursor and cursor shape.
  void forget();

 private:
  // The pen: the look the next glyph is written in, and whether the
  // alternate character set is on; unknown until the first clear.
  struct Pen {
    TerminalLook look;
    bool alternate = false;
  };

  void clearScreen(std::string& out);
  void writeCell(std::string& out, int row, int col, const Cell& cell);
  void moveTo(std::string& out, int row, int col);
  void setLook(std::string& out, const TerminalLook& look);
  void setAlternate(std::string& out, bool on);
  void setVisibility(std::string& out, int visibility);

  TerminalStrings strings_;
  std::array<char, 128> alternates_{};  // acsc: the terminal's byte for each letter
  std::optional<VideoPage> drawn_;
  // The row below the page as drawn, when one is.
  std::optional<PageRow> belowDrawn_;
  // The size the request for a larger screen was written for, since the
  // last clear.
  std::optional<std::pair<int, int>> messageShownFor_;
  std::optional<Pen> pen_;
  // Where the terminal's cursor is, when known.
  std::optional<std::pair<int, int>> at_;
  int visibility_ = -1;  // 0 hidden, 1 normal, 2 very visible; -1 unknown
  std::optional<CursorStyle> style_;
};

}  // namespace quellmark
