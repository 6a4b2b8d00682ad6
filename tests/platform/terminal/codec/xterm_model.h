// xterm-256color's control strings, as its terminfo entry gives them, and a
// small model of the screen such a terminal shows after some bytes: for the
// frame writer's tests that look at what a frame draws rather than at its
// bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/codec/frame_writer.h"

namespace quellmark::xterm {

std::string cup(int row, int col);
std::string hpa(int col);
std::string setaf(int colour);
std::string setab(int colour);
inline const std::string kSgr0 = "\x1b(B\x1b[m";
inline const std::string kClear = "\x1b[H\x1b[2J";
inline const std::string kCivis = "\x1b[?25l";
inline const std::string kCnorm = "\x1b[?12l\x1b[?25h";
inline const std::string kCvvis = "\x1b[?12;25h";
inline const std::string kSmacs = "\x1b(0";
inline const std::string kRmacs = "\x1b(B";
inline const std::string kBlockCursor = "\x1b[1 q";
inline const std::string kUnderlineCursor = "\x1b[3 q";

TerminalStrings strings(ColourMode colours = ColourMode::kSixteen, bool utf8 = true);

struct ShownCell {
  std::string glyph = " ";  // the UTF-8 bytes of the character shown
  int foreground = -1;      // ANSI colour numbers; -1 the terminal's own
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
};

enum class Shape { kDefault, kBlock, kUnderline };

// What the terminal shows. A sequence the model does not know throws
// std::invalid_argument, so that a test never passes on bytes it ignored.
class Screen {
 public:
  // The terminal the strings describe: bce and the scrolling last cell.
  Screen(int rows, int cols, const TerminalStrings& described);

  void write(std::string_view bytes);

  const ShownCell& at(int row, int col) const;
  // The glyphs of cells [col, col + count) of a row.
  std::string glyphs(int row, int col, int count) const;
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  bool cursorVisible() const { return visible_; }
  bool cursorVeryVisible() const { return veryVisible_; }
  // Mode 12 and the cursor styles set it: the styles' odd numbers blink.
  bool cursorBlinking() const { return blinking_; }
  Shape cursorShape() const { return shape_; }

 private:
  void control(std::string_view sequence);
  void print(std::string glyph);

  int rows_, cols_;
  bool clearKeepsColour_, lastCellScrolls_;
  std::vector<ShownCell> cells_;
  ShownCell pen_;
  bool lineDrawing_ = false;
  int row_ = 0, col_ = 0;
  bool pendingWrap_ = false;
  bool visible_ = true, veryVisible_ = false, blinking_ = true;
  Shape shape_ = Shape::kDefault;
};

}  // namespace quellmark::xterm
