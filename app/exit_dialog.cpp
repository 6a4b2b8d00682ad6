/*
 * Waits for a key on the screen that is up, then asks its question in two windows, and either ends
 * the program or closes them and returns to the main loop.
 */
#include "app/exit_dialog.h"

#include <cctype>

#include "console/console.h"
#include "console/program_exit.h"
#include "window/window.h"

namespace quellmark::m6 {

void exitDialog() {
  getch();
  int watrib = 112;
  int batrib = 23;
  WINDOWPTR w3 = wn_open(kPlainWindow, 3, 15, 47, 17, watrib, batrib);
  if (w3 == nullptr) exitProgram(1);
  wn_puts(w3, 11, 4, "DO YOU WANT TO RETURN TO THE MAIN MENU?");
  wn_puts(w3, 13, 11, "If no, type the <N> key.");
  wn_puts(w3, 14, 10, "Any other key to continue.");
  WINDOWPTR w4 = wn_open(kPlainWindow, 5, 19, 40, 6, 30, 7);
  if (w4 == nullptr) exitProgram(1);
  wn_puts(w4, 1, 4, "QUELLMARK");
  wn_puts(w4, 2, 10, "v. 3.20");
  // Drops one key that is already waiting, so that it is not taken for the answer.
  if (kbhit()) getch();
  if (std::toupper(getch()) == 'N') {
    clrscr();
    wn_exit();
    clrscr();
    exitProgram(0);
  }
  wn_close(w4);
  wn_close(w3);
  wn_exit();
  clrscr();
}

}  // namespace quellmark::m6
