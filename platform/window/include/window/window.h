// The text-window layer: bordered, shadowed and exploding windows that save
// and restore the cells they cover. Rows and columns count from 0, row first;
// positions inside a window count from the interior's top-left cell.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "pc/pc.h"
#include "text/format.h"

namespace quellmark {

struct WINDOW;
using WINDOWPTR = WINDOW*;

// Opening modes.
constexpr int kPlainWindow = 0;
constexpr int kShadowedWindow = 500;
constexpr int kExplodingWindow = 800;
constexpr int kBorderlessWindow = 1000;

// A rectangle of screen cells, bounds inclusive.
struct ScreenRect {
  int top, left, bottom, right;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

struct WINDOW {
  ScreenRect outer;  // with the border, when there is one
  ScreenRect interior;
  unsigned char atrib;
  unsigned char batrib;
  std::vector<Cell> saved;  // what the window covers
  HardwareCursor cursorAtOpen;
  int textRow = 0;  // wn_printf's text cursor
  int textCol = 0;
  std::vector<WINDOWPTR> shadows;
};

// Starts the layer unless it runs: keeps the whole screen and the cursor.
int wn_init();
// Puts back what wn_init kept and stops the layer.
int wn_exit();

WINDOWPTR wn_open(int mode, int row, int col, int width, int height, int atrib, int batrib);
int wn_close(WINDOWPTR window);
int wn_puts(WINDOWPTR window, int row, int col, std::string_view text);
int writeWindowText(WINDOWPTR window, std::string_view text);

template <class... Args>
int wn_printf(WINDOWPTR window, std::string_view formatString, const Args&... args) {
  return writeWindowText(window, format(formatString, args...));
}

// The window layer's own writes inside a window, for menus and forms.
void writeInterior(WINDOWPTR window, int row, int col, std::string_view text, unsigned char attr);
// Ends the program when the handle is not an open window.
void checkWindow(WINDOWPTR window, std::string_view operation);
// Clears the screen, writes the message at the top-left through standard
// output and ends the program with status 1.
[[noreturn]] void failWithMessage(const std::string& message);

void v_cls(int attribute);
void v_locate(int page, int row, int col);
void v_wca(int page, int ch, int attribute, int count);
KeyCode v_getch();

}  // namespace quellmark
