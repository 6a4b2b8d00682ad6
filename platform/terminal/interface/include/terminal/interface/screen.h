// What a presenter shows and brings back: the PC's 80x25 text page of code
// page 437 bytes with attribute bytes, its hardware cursor, and the BIOS key
// codes of its keyboard. Plain types, so that no presenter needs the PC.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace quellmark {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

using VideoPage = std::array<Cell, kScreenRows * kScreenCols>;

// What a page says of itself beside its cells, as the screen that drew it
// tells: a presenter learns it here, never by reading the page's text.
struct PageNotes {
  // The page tells to print it with the DOS program's Shift-PrtSc.
  bool speaksOfPrinting = false;
  bool operator==(const PageNotes&) const = default;
};

// Scan lines of the CGA cursor cell (0 top .. 7 bottom).
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  bool operator==(const CursorShape&) const = default;
};

// The hardware cursor. A position off the page (row 25 or column 80) hides
// it, which is how the window layer parks it.
struct HardwareCursor {
  int row = 0;
  int col = 0;
  CursorShape shape;
  bool onScreen() const { return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols; }
  bool operator==(const HardwareCursor&) const = default;
};

// BIOS key code: scan code * 256 + character code.
using KeyCode = std::uint16_t;

// What the program waits for when it reads a key, as the console and the
// window layer tell the PC: a presenter that cannot show the page may tell
// it instead. Rows and columns are the page's, from 0.
struct Wait {
  enum class Kind : std::uint8_t {
    kKey,    // one key
    kLine,   // a line of standard input, a figure ended by Enter
    kField,  // a field of a form
    kMenu,   // a popup menu's choice
  };
  Kind kind = Kind::kKey;
  // A field: its row, the column where its prompt starts, the column of its
  // first cell and its width in cells. A menu: the highlighted item's row,
  // the column where its text starts and the text's length.
  int row = 0;
  int from = 0;
  int cells = 0;
  int width = 0;
  // A field's label: its rows from labelTop to the field's own, within the
  // columns labelLeft..labelRight-1 of its window.
  int labelTop = 0;
  int labelLeft = 0;
  int labelRight = 0;
  // Counted up at each clear of the screen and each window opened: waits
  // with the same number are on one page.
  unsigned page = 0;
  // Why what was typed last was refused, where the layer that refused it
  // says: told beside the beep.
  std::string refusal{};
  // A menu: the first character of each item a key can choose, in the
  // menu's order; a typed character chooses the item it starts.
  std::string choices{};
  bool operator==(const Wait&) const = default;
};

// The place in a menu's choices of the item a typed character chooses,
// upper-cased as the menu compares it, or npos where it chooses none.
inline std::size_t menuChoice(std::string_view choices, unsigned char ch) {
  if (ch == 0) return std::string_view::npos;
  return choices.find(static_cast<char>(std::toupper(ch)));
}

}  // namespace quellmark
