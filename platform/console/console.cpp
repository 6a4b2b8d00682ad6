/*
 * Emulates a text-mode console on the machine's video cells and cursor. Both output channels run
 * through one character loop and differ in the colours they paint with and in what a line feed
 * does. Colours and a half-delivered key live in a state object that has to be installed before
 * the calls that use it. Public columns and rows count from 1, the machine's from 0.
 */
#include "console/console.h"

#include "console/internal/console_state.h"
#include "pc/installed.h"
#include "pc/pc.h"
#include "terminal/interface/bios_keys.h"

namespace quellmark {

namespace {

Installed<ConsoleState> installedState;

ConsoleState& console() {
  return *installedState;
}

void scrollUp(unsigned char blankAttribute) {
  Pc& machine = pc();
  // Top to bottom, so each row is copied up before it is itself overwritten.
  for (int row = 1; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) machine.at(row - 1, col) = machine.at(row, col);
  }
  for (int col = 0; col < kScreenCols; ++col)
    machine.at(kScreenRows - 1, col) = {' ', blankAttribute};
}

// Moves the cursor down a row, scrolling at the bottom.
void lineFeed(unsigned char blankAttribute) {
  HardwareCursor& cursor = pc().cursor;
  // Also catches a cursor below the screen and brings it back to the last row.
  if (cursor.row >= kScreenRows - 1) {
    cursor.row = kScreenRows - 1;
    scrollUp(blankAttribute);
  } else {
    ++cursor.row;
  }
}

// Writes one character at the cursor and moves on, wrapping past column 80.
void putAtCursor(unsigned char ch, int attribute) {
  Pc& machine = pc();
  HardwareCursor& cursor = machine.cursor;
  if (!cursor.onScreen()) return;
  Cell& cell = machine.at(cursor.row, cursor.col);
  cell.ch = ch;
  // A negative attribute leaves the cell's colours as they are.
  if (attribute >= 0) cell.attr = static_cast<unsigned char>(attribute);
  if (++cursor.col >= kScreenCols) {
    cursor.col = 0;
    // The colour goes by value, since a scroll overwrites this very cell when it was on the last
    // row.
    lineFeed(cell.attr);
  }
}

void backspace() {
  HardwareCursor& cursor = pc().cursor;
  if (cursor.col > 0) --cursor.col;
}

}  // namespace

ConsoleState consoleAtStartUp(const Pc& machine) {
  const HardwareCursor& cursor = machine.cursor;
  const unsigned char attr = cursor.onScreen() ? machine.at(cursor.row, cursor.col).attr : 7;
  ConsoleState state;
  // The low four bits are the foreground, the next three the background: 0x9E gives 14 on 1.
  state.foreground = attr & 0x0F;
  state.background = (attr >> 4) & 0x07;
  return state;
}

void installConsoleState(ConsoleState* state) {
  installedState.install(state);
}

unsigned char currentAttribute() {
  return static_cast<unsigned char>(console().background << 4 | console().foreground);
}

void clrscr() {
  Pc& machine = pc();
  machine.video.fill(Cell{' ', currentAttribute()});
  machine.cursor.row = 0;
  machine.cursor.col = 0;
  machine.turnPage();
}

void textcolor(int colour) {
  console().foreground = colour & 0x0F;
}

void textbackground(int colour) {
  console().background = colour & 0x07;
}

void gotoxy(int col, int row) {
  // A position outside the screen is ignored and the cursor stays put.
  if (col < 1 || col > kScreenCols || row < 1 || row > kScreenRows) return;
  pc().cursor.row = row - 1;
  pc().cursor.col = col - 1;
}

namespace {

// Direct output paints in the current colours and a line feed only moves
// down; standard output keeps the cells' colours and ends a line with a
// carriage return too, as the system console does.
enum class Channel { kDirect, kStandard };

void writeConsole(std::string_view text, Channel channel) {
  for (char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    HardwareCursor& cursor = pc().cursor;
    switch (ch) {
      case '\a':
        pc().beep();
        break;
      case '\b':
        backspace();
        break;
      case '\r':
        cursor.col = 0;
        break;
      case '\n':
        if (channel == Channel::kDirect) {
          lineFeed(currentAttribute());
        } else {
          cursor.col = 0;
          // The column is already 0 here, so a row scrolled in takes the colours of the first cell
          // of the row being left.
          lineFeed(cursor.onScreen() ? pc().at(cursor.row, 0).attr : currentAttribute());
        }
        break;
      default:
        putAtCursor(ch, channel == Channel::kDirect ? currentAttribute() : -1);
        break;
    }
  }
}

}  // namespace

void writeDirect(std::string_view text) {
  writeConsole(text, Channel::kDirect);
}

void writeStandard(std::string_view text) {
  writeConsole(text, Channel::kStandard);
}

void pageSpeaksOfPrinting() {
  pc().note({.speaksOfPrinting = true});
}

int getch() {
  // The second half of an extended key goes out before another key is read, and is cleared so that
  // it is returned just once.
  if (console().pendingScan >= 0) {
    const int scan = console().pendingScan;
    console().pendingScan = -1;
    return scan;
  }
  const KeyCode key = pc().readKey();
  const unsigned char ch = keys::characterOf(key);
  if (ch == 0) console().pendingScan = keys::scanOf(key);
  return ch;
}

bool kbhit() {
  // Between the two halves of an extended key this is true even with no further key waiting.
  return console().pendingScan >= 0 || pc().keyWaiting();
}

}  // namespace quellmark
