/*
 * Runs the program pass by pass: each draws the opening screen, waits for a key and switches on
 * the popup menu's result. Choices 1 to 3 are given that pass's two windows, while the worksheet
 * and the quantities are declared outside the loop and so are the same objects in every pass.
 * menuRecords stands apart from the loop and pairs two menus with their images at load.
 */
#include "app/main_loop.h"

#include "app/exit_dialog.h"
#include "app/main_menu.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "screens/backdrop.h"
#include "screens/info_menu.h"
#include "screens/program_information.h"
#include "screens/quick_calculation.h"
#include "screens/worksheet.h"
#include "window/window.h"

namespace quellmark::m6 {

namespace {

struct OpeningWindows {
  WINDOWPTR w1;
  WINDOWPTR w2;
};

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

}  // namespace

std::array<MenuRecord, 2> menuRecords() {
  // The outer braces are the std::array's, the next pair its inner array's, and the innermost hold
  // one record each.
  return {{{&intelc, &intelcAsLoaded}, {&info, &infoAsLoaded}}};
}

void main() {
  Worksheet sheet;
  QuickQuantities quantities;
  for (;;) {
    // Needed in every pass, since exitDialog calls wn_exit before it returns here.
    wn_init();
    const OpeningWindows opening = drawOpeningScreen();
    getch();
    int wat = 14;
    int bat = 7;
    const int rv = wn_popup(kPlainWindow, 3, 14, 51, 17, wat, bat, &intelc, 1);
    switch (rv) {
      case 1:
        quickCalculation(opening.w1, opening.w2, quantities);
        exitDialog();
        break;
      case 2:
        courtWorksheet(opening.w1, opening.w2, sheet);
        break;
      case 3:
        programInformation(opening.w1, opening.w2);
        break;
      default:
        wn_exit();
        clrscr();
        exitProgram(0);
    }
  }
}

}  // namespace quellmark::m6
