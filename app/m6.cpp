/*
 * Draws two opening windows, waits for a key and lets the popup menu choose the branch, pass after
 * pass until exitProgram is reached. The windows of a pass are handed to the quick calculation or
 * closed here. The quantities are declared outside the loop, so the same object serves every pass.
 */
#include "m6.h"

#include "console.h"
#include "exit_dialog.h"
#include "main_menu.h"
#include "program_exit.h"
#include "quick_calculation.h"
#include "window.h"

namespace quellmark::m6 {

namespace {

constexpr int kLightShade = 176;

void drawBackdrop(int attribute) {
  for (int i = 0; i < kScreenRows; ++i) {
    v_locate(0, i, 0);
    v_wca(0, kLightShade, attribute, kScreenCols);
  }
}

struct OpeningWindows {
  WINDOWPTR w1;
  WINDOWPTR w2;
};

// Both pointers are non-null on return: a window that does not open ends the program, with status
// 1 for w1 and 2 for w2.
OpeningWindows drawOpeningScreen() {
  drawBackdrop(7);
  WINDOWPTR w1 = wn_open(kPlainWindow, 1, 9, 60, 21, 112, 7);
  if (w1 == nullptr) exitProgram(1);
  wn_puts(w1, 10, 7, "          ");
  wn_puts(w1, 11, 7, "");
  wn_puts(w1, 12, 7, "   ");
  wn_puts(w1, 13, 7, "                  ");
  wn_puts(w1, 15, 7, "     ");
  wn_puts(w1, 16, 7, "  ");
  wn_puts(w1, 17, 7, "");
  wn_puts(w1, 18, 7, "");
  wn_puts(w1, 20, 23, " HIT ANY KEY");
  WINDOWPTR w2 = wn_open(kShadowedWindow, 3, 17, 46, 6, 30, 30);
  if (w2 == nullptr) exitProgram(2);
  wn_printf(w2, "\n  QUELLMARK  ");
  wn_printf(w2, "\n                  v. 3.20         ");
  return {w1, w2};
}

void closeOpeningWindows(const OpeningWindows& windows) {
  wn_close(windows.w1);
  wn_close(windows.w2);
}

}  // namespace

void main() {
  screens::QuickQuantities quantities;
  for (;;) {
    wn_init();
    const OpeningWindows opening = drawOpeningScreen();
    getch();
    int wat = 14;
    int bat = 7;
    const int rv = wn_popup(kPlainWindow, 3, 14, 51, 17, wat, bat, &intelc, 1);
    switch (rv) {
      case 1:
        screens::quickCalculation(opening.w1, opening.w2, quantities);
        exitDialog();
        break;
      case 2:
      case 3:
        closeOpeningWindows(opening);
        break;
      // Any result other than 1 to 3 leaves at once, without exitDialog's question.
      default:
        wn_exit();
        clrscr();
        exitProgram(0);
    }
  }
}

}  // namespace quellmark::m6
