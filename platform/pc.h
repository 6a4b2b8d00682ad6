// The PC the program runs on, held in memory: an 80x25 text video page of
// code page 437 bytes with attribute bytes, the hardware cursor, the BIOS
// keyboard queue, the timer and the speaker. A Terminal shows it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace quellmark {

class Terminal;

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

using VideoPage = std::array<Cell, kScreenRows * kScreenCols>;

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

class Pc {
 public:
  explicit Pc(Terminal& terminal) : terminal_(terminal) {}

  VideoPage video{};
  HardwareCursor cursor;

  Cell& at(int row, int col) { return video[row * kScreenCols + col]; }
  const Cell& at(int row, int col) const { return video[row * kScreenCols + col]; }

  // Waits for a key: the page is shown on the terminal first, since every
  // wait is where the user needs to see the screen as it stands.
  KeyCode readKey();
  // Reports a waiting key without blocking.
  bool keyWaiting();
  // Drops every key already typed ahead.
  void discardTypeAhead();
  void beep();
  // Shows the page and pauses for the given fraction of a tick.
  void pauseTicks(double fraction);

  Terminal& terminal() { return terminal_; }

 private:
  Terminal& terminal_;
  std::deque<KeyCode> keyboard_;
};

// The one PC the platform functions act on, as video memory was global on
// the real machine. The entry point, or a test, installs it.
Pc& pc();
void installPc(Pc* machine);

}  // namespace quellmark
